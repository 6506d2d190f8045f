// BoneTest: keeps a bone's bind pose (taken when it first runs) and its current pose, each the
// bone's world-to-local matrix times this object's local-to-world matrix.
#pragma once

#include "platform/component.h"
#include "platform/math/matrix4x4.h"
#include "platform/object.h"
#include "platform/transform.h"

class BoneTest : public platform::Component {
public:
    platform::Ref<platform::Transform> bone;
    platform::Matrix4x4 bindPose;
    platform::Matrix4x4 pose;

    void Start() override {
        if (bone) bindPose = bone->WorldToLocalMatrix() * transform().LocalToWorldMatrix();
    }
    void Update() override {
        if (bone) pose = bone->WorldToLocalMatrix() * transform().LocalToWorldMatrix();
    }
};
