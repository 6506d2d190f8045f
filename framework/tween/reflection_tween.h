// Tolm::ReflectionTween<T>: the common base of the reflection tweens (FloatReflectionTween,
// Vector2ReflectionTween, Vector3ReflectionTween, ColorReflectionTween): a step of the platform's
// tween player (platform/tween/tween_player.h) that tweens one member of any scene object, named
// through a ReflectionMember, and copies every value it writes to further members (extraValue).
//
//     auto* step = panel->AddComponent<FloatReflectionTween>();
//     step->valueFloat = Tolm::ReflectionMember<float>(fader, "alpha", &Fader::alpha);
//     step->extraValue.push_back(Tolm::ReflectionMember<float>(shadow, "alpha", &Fader::alpha));
//     step->from = 0; step->to = 1;
//     player->AddStep(*step);
//
// The value read is the main member's, or zero when its target is gone; a write goes to the main
// member when its target exists, then to each extra member whose target exists. Interpolate writes
// start + (end - start) * factor, unclamped, where the player's step base supplies start and end
// (relative mode offsets them with Addictive).
#pragma once

#include <vector>

#include "framework/tween/reflection_member.h"
#include "platform/clone_map.h"
#include "platform/tween/from_to_step.h"
#include "platform/tween/tween_values.h"

namespace Tolm {

template <class T>
class ReflectionTween : public platform::FromToStep<T> {
public:
    // Members that receive every value written to the main member.
    std::vector<ReflectionMember<T>> extraValue;

    // a + b, component-wise; the relative mode offsets with it.
    virtual T Addictive(T a, T b) const { return platform::TweenValue<T>::Add(a, b); }

    T Current() const override {
        const ReflectionMember<T>& main = Main();
        return main.TargetExists() ? main.Get() : T{};
    }
    void SetCurrent(T value) override {
        const ReflectionMember<T>& main = Main();
        if (main.TargetExists()) main.Set(value);
        for (const ReflectionMember<T>& extra : extraValue)
            if (extra.TargetExists()) extra.Set(value);
    }
    T Add(T a, T b) const override { return Addictive(a, b); }
    void Interpolate(float factor) override {
        SetCurrent(platform::TweenValue<T>::Mix(this->StartValue(), this->EndValue(), factor));
    }

    void RemapReferences(const platform::CloneMap& map) override {
        platform::FromToStep<T>::RemapReferences(map);
        Main().Remap(map);
        for (ReflectionMember<T>& extra : extraValue) extra.Remap(map);
    }

protected:
    ReflectionTween() = default;
    ReflectionTween(const ReflectionTween&) = default;

    // The main member (each derived tween names its own field).
    virtual ReflectionMember<T>& Main() = 0;
    virtual const ReflectionMember<T>& Main() const = 0;
};

}  // namespace Tolm
