// Vector2ReflectionTween: a reflection tween (reflection_tween.h) of one platform::Vector2 member.
#pragma once

#include <array>

#include "framework/tween/reflection_member.h"
#include "framework/tween/reflection_tween.h"
#include "platform/math/vector2.h"

class Vector2ReflectionTween : public Tolm::ReflectionTween<platform::Vector2> {
public:
    // The tweened member.
    Tolm::ReflectionMember<platform::Vector2> valueVector2;
    // Per-component switches set in the scene; Interpolate writes every component regardless.
    std::array<bool, 2> toggle{};

    Vector2ReflectionTween() = default;
    Vector2ReflectionTween(const Vector2ReflectionTween& other) = default;

protected:
    Tolm::ReflectionMember<platform::Vector2>& Main() override { return valueVector2; }
    const Tolm::ReflectionMember<platform::Vector2>& Main() const override { return valueVector2; }
};
