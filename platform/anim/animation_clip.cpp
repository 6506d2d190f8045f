/*
 * Stores keys per transform path and channel, and writes the blended local values to the
 * transforms under a root. The setters sort their keys, and sampling depends on that order for its
 * binary search. Channels without keys are left alone, so a clip changes only what it keys.
 */
#include "platform/anim/animation_clip.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/transform.h"

namespace platform {
namespace {

template <class T>
void Sort(std::vector<PoseKey<T>>& keys) {
    // Stable, so keys that share a time keep the order they were given in.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

// The value at `time`: held outside the keys, `blend`ed between the two around it.
template <class T, class Blend>
T Evaluate(const std::vector<PoseKey<T>>& keys, float time, Blend blend) {
    // The keys must not be empty, which SampleAnimation checks before each call. Past these two
    // returns the time lies between the first and last key, so next is a real key and has one
    // before it.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const auto& k) { return t < k.time; });
    auto prev = std::prev(next);
    const float span = next->time - prev->time;
    // With keys at 1 and 3 seconds, a time of 1.5 blends at 0.25.
    return blend(prev->value, next->value, span > 0 ? (time - prev->time) / span : 1.f);
}

}  // namespace

void AnimationClip::SetPositionKeys(const std::string& path, std::vector<PoseKey<Vector3>> keys) {
    Sort(keys);
    tracks_[path].position = std::move(keys);
}

void AnimationClip::SetRotationKeys(const std::string& path, std::vector<PoseKey<Quaternion>> keys) {
    Sort(keys);
    tracks_[path].rotation = std::move(keys);
}

void AnimationClip::SetScaleKeys(const std::string& path, std::vector<PoseKey<Vector3>> keys) {
    Sort(keys);
    tracks_[path].scale = std::move(keys);
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const {
    // The inner max keeps the bounds in order for a negative length, as clamp is undefined when
    // the low bound exceeds the high one.
    time = std::clamp(time, 0.f, std::max(length, 0.f));
    for (const auto& [path, track] : tracks_) {
        // Paths are looked up at each sample, so changes to the hierarchy take effect at the next
        // one.
        Transform* target = path.empty() ? &root.transform() : root.transform().Find(path);
        if (!target) continue;
        if (!track.position.empty())
            target->SetLocalPosition(Evaluate(track.position, time, [](Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }));
        if (!track.rotation.empty())
            target->SetLocalRotation(Evaluate(track.rotation, time, [](Quaternion a, Quaternion b, float t) { return Quaternion::Slerp(a, b, t); }));
        if (!track.scale.empty())
            target->SetLocalScale(Evaluate(track.scale, time, [](Vector3 a, Vector3 b, float t) { return Vector3::LerpUnclamped(a, b, t); }));
    }
}

}  // namespace platform
