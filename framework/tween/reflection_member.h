// Tolm::ReflectionMember<T>: a reference to one field or property of one scene object (its target),
// named in the scene, that can read and write it. The reflection tweens drive such members.
//
//     Tolm::ReflectionMember<float> alpha(group, "alpha", &Fader::alpha);          // a field
//     Tolm::ReflectionMember<float> fill(bar, "fillAmount",
//         [](const Image& i) { return i.FillAmount(); },
//         [](Image& i, float v) { i.SetFillAmount(v); });                           // a property
//
// The platform has no run-time reflection, so the scene (or a template builder) hands over the
// accessors of the member by name along with its target; the target is held weakly, and a member
// whose target is gone neither reads nor writes. Each accessor receives the target it was made
// for, or that target's copy in a clone (Remap).
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/clone_map.h"
#include "platform/object.h"

namespace Tolm {

template <class T>
class ReflectionMember {
public:
    ReflectionMember() = default;

    // A member reached through a getter and a setter of `Owner`.
    template <class Owner>
    ReflectionMember(Owner* target, std::string name, std::function<T(const Owner&)> get,
                     std::function<void(Owner&, T)> set)
        : target_(target), name_(std::move(name)) {
        if (get) get_ = [get](const platform::Object& o) { return get(static_cast<const Owner&>(o)); };
        if (set) set_ = [set](platform::Object& o, T v) { set(static_cast<Owner&>(o), std::move(v)); };
    }

    // A plain field of `Owner`.
    template <class Owner>
    ReflectionMember(Owner* target, std::string name, T Owner::*field)
        : ReflectionMember(
              target, std::move(name), std::function<T(const Owner&)>([field](const Owner& o) { return o.*field; }),
              std::function<void(Owner&, T)>([field](Owner& o, T v) { o.*field = std::move(v); })) {}

    // The target is set and still exists.
    bool TargetExists() const { return static_cast<bool>(target_); }
    // The member's value; T{} when the target is gone or the member cannot be read.
    T Get() const { return TargetExists() && get_ ? get_(*target_.Get()) : T{}; }
    // Writes the member; nothing when the target is gone or the member cannot be written.
    void Set(T value) const {
        if (TargetExists() && set_) set_(*target_.Get(), std::move(value));
    }

    platform::Object* Target() const { return target_.Get(); }
    const std::string& MemberName() const { return name_; }

    // After cloning: a target inside the cloned hierarchy becomes its copy.
    void Remap(const platform::CloneMap& map) { map.Remap(target_); }

private:
    platform::Ref<platform::Object> target_;
    std::string name_;
    std::function<T(const platform::Object&)> get_;
    std::function<void(platform::Object&, T)> set_;
};

}  // namespace Tolm
