// ColorReflectionTween: a reflection tween (reflection_tween.h) of one platform::Color member.
#pragma once

#include <array>

#include "framework/tween/reflection_member.h"
#include "framework/tween/reflection_tween.h"
#include "platform/math/color.h"

class ColorReflectionTween : public Tolm::ReflectionTween<platform::Color> {
public:
    // The tweened member.
    Tolm::ReflectionMember<platform::Color> valueColor;
    // Per-component switches set in the scene; Interpolate writes every component regardless.
    std::array<bool, 2> toggle{};

    ColorReflectionTween() = default;
    ColorReflectionTween(const ColorReflectionTween& other) = default;

protected:
    Tolm::ReflectionMember<platform::Color>& Main() override { return valueColor; }
    const Tolm::ReflectionMember<platform::Color>& Main() const override { return valueColor; }
};
