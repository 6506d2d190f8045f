/*
 * Start stores each follower's place relative to joint1 and Update reads it by index, so
 * reordering otherJoints in between mixes them up.
 */
#include "framework/components/joint_follower.h"

void JointFollower::Start() {
    initialOffsets.clear();
    if (!joint1) return;
    // A null joint still gets a zero entry, keeping both lists aligned by index.
    for (const auto& joint : otherJoints) initialOffsets.push_back(joint ? joint->Position() - joint1->Position() : platform::Vector3());
}

void JointFollower::Update() {
    if (!joint1) return;
    // Joints appended after Start have no offset and stay put.
    for (std::size_t i = 0; i < otherJoints.size() && i < initialOffsets.size(); ++i) {
        if (!otherJoints[i]) continue;
        platform::Transform& follower = *otherJoints[i];
        // With delay 0.1 and a still leader, a gap of 10 shrinks to 9, then 8.1.
        follower.SetPosition(platform::Vector3::Lerp(follower.Position(), joint1->Position() + initialOffsets[i], delay));
    }
}

void JointFollowerWithRotation::Start() {
    initialOffsets.clear();
    initialRotations.clear();
    if (!joint1) return;
    for (const auto& joint : otherJoints) {
        initialOffsets.push_back(joint ? joint->Position() - joint1->Position() : platform::Vector3());
        // Multiplying joint1's rotation by this in Update, in that order, gives back the starting
        // rotation while the leader is unturned.
        initialRotations.push_back(joint ? platform::Quaternion::Inverse(joint1->Rotation()) * joint->Rotation() : platform::Quaternion::identity);
    }
}

void JointFollowerWithRotation::Update() {
    if (!joint1) return;
    for (std::size_t i = 0; i < otherJoints.size() && i < initialOffsets.size(); ++i) {
        if (!otherJoints[i]) continue;
        platform::Transform& follower = *otherJoints[i];
        follower.SetPosition(platform::Vector3::Lerp(follower.Position(), joint1->Position() + initialOffsets[i], positionDelay));
        follower.SetRotation(platform::Quaternion::Slerp(follower.Rotation(), joint1->Rotation() * initialRotations[i], rotationDelay));
    }
}
