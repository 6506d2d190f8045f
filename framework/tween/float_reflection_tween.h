// FloatReflectionTween: a reflection tween (reflection_tween.h) of one float member.
#pragma once

#include "framework/tween/reflection_member.h"
#include "framework/tween/reflection_tween.h"

class FloatReflectionTween : public Tolm::ReflectionTween<float> {
public:
    // The tweened member.
    Tolm::ReflectionMember<float> valueFloat;

    FloatReflectionTween() = default;
    FloatReflectionTween(const FloatReflectionTween& other) = default;

protected:
    Tolm::ReflectionMember<float>& Main() override { return valueFloat; }
    const Tolm::ReflectionMember<float>& Main() const override { return valueFloat; }
};
