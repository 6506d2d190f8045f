#pragma once
// AnimationClip: keyed poses of an object and its descendants over `length` seconds. Each track
// names a transform by its path of child names below the object it is sampled on ("" the object
// itself, "Hips/Knee" a descendant) and keys its local position, rotation and scale. Between keys
// values are interpolated linearly (rotations spherically); before the first key and after the
// last they hold.
//
//     auto clip = std::make_shared<AnimationClip>("wave", 1.0f);
//     clip->SetRotationKeys("Arm", {{0, Quaternion::identity}, {1, Quaternion::Euler(0, 0, 90)}});
//     clip->SampleAnimation(character, 0.5f);   // the arm at 45 degrees

#include <map>
#include <string>
#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

namespace platform {

class GameObject;

template <class T>
struct PoseKey {
    float time = 0;
    T value{};
};

class AnimationClip {
public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length) : name(std::move(name)), length(length) {}

    std::string name;
    float length = 0;  // seconds
    bool loop = false;

    // Keys of one transform (sorted by time here); an empty list removes that channel.
    void SetPositionKeys(const std::string& path, std::vector<PoseKey<Vector3>> keys);
    void SetRotationKeys(const std::string& path, std::vector<PoseKey<Quaternion>> keys);
    void SetScaleKeys(const std::string& path, std::vector<PoseKey<Vector3>> keys);

    // Puts each keyed transform below `root` at its pose at `time` (clamped to 0..length); a path
    // with no transform there is skipped.
    void SampleAnimation(GameObject& root, float time) const;

private:
    struct Track {
        std::vector<PoseKey<Vector3>> position;
        std::vector<PoseKey<Quaternion>> rotation;
        std::vector<PoseKey<Vector3>> scale;
    };
    std::map<std::string, Track> tracks_;
};

}  // namespace platform
