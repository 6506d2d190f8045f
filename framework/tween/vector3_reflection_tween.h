// Vector3ReflectionTween: a reflection tween (reflection_tween.h) of one platform::Vector3 member.
#pragma once

#include <array>

#include "framework/tween/reflection_member.h"
#include "framework/tween/reflection_tween.h"
#include "platform/math/vector3.h"

class Vector3ReflectionTween : public Tolm::ReflectionTween<platform::Vector3> {
public:
    // The tweened member.
    Tolm::ReflectionMember<platform::Vector3> valueVector3;
    // Per-component switches set in the scene; Interpolate writes every component regardless.
    std::array<bool, 3> toggle{};

    Vector3ReflectionTween() = default;
    Vector3ReflectionTween(const Vector3ReflectionTween& other) = default;

protected:
    Tolm::ReflectionMember<platform::Vector3>& Main() override { return valueVector3; }
    const Tolm::ReflectionMember<platform::Vector3>& Main() const override { return valueVector3; }
};
