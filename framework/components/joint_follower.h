// JointFollower / JointFollowerWithRotation: joints that trail a leading joint. When they first
// run they keep each follower's offset from the leader (in world axes, so it does not turn with
// it) and, with rotation, its rotation relative to the leader; every frame each follower moves
// that fraction of the way back to its place (the trailing depends on the frame rate).
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/object.h"
#include "platform/transform.h"

class JointFollower : public platform::Component {
public:
    platform::Ref<platform::Transform> joint1;
    std::vector<platform::Ref<platform::Transform>> otherJoints;
    float delay = 0.1f;
    std::vector<platform::Vector3> initialOffsets;

    void Start() override;
    void Update() override;
};

class JointFollowerWithRotation : public platform::Component {
public:
    platform::Ref<platform::Transform> joint1;
    std::vector<platform::Ref<platform::Transform>> otherJoints;
    float positionDelay = 0.1f;
    float rotationDelay = 0.1f;
    std::vector<platform::Vector3> initialOffsets;
    std::vector<platform::Quaternion> initialRotations;

    void Start() override;
    void Update() override;
};
