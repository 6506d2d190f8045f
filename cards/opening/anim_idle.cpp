/*
 * Eases the pack toward a target each frame, while a named timer that renews itself flips the
 * target and the turn until Action(false) cancels it.
 */
#include "cards/opening/anim_idle.h"

#include <algorithm>

#include "platform/time.h"
#include "platform/transform.h"

namespace {
constexpr const char* kSwitch = "AnimIdleSwitch";
}  // namespace

void AnimIdle::Action(bool isChangeTarget) {
    SetEnabled(isChangeTarget);
    if (isChangeTarget) {
        ChangeTarget();
    } else {
        CancelInvoke(kSwitch);
    }
}

void AnimIdle::ChangeTarget() {
    // From the starting y of 0 the first target is -0.4.
    posTarget = posTarget.y < 0 ? platform::Vector3(0, 0.4f, 0) : platform::Vector3(0, -0.4f, 0);
    rotTarget = -rotTarget;
    CancelInvoke(kSwitch);
    Invoke(kSwitch, kSwitchSeconds, [this] { ChangeTarget(); });
}

void AnimIdle::Update() {
    const float dt = platform::Time::DeltaTime();
    platform::Transform& t = transform();
    // The clamp makes a frame longer than a second land on the target, not beyond it.
    const float k = std::clamp(dt, 0.0f, 1.0f);
    t.SetLocalPosition(t.LocalPosition() + (posTarget - t.LocalPosition()) * k);
    t.Rotate({0, dt * static_cast<float>(rotTarget), 0});
}
