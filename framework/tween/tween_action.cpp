/*
 * Advances one tween per Process call and writes the eased value to a transform, 2D body, sprite
 * or image. One of the start routines has to finish first: it waits out the delay, captures the
 * start value and sets hasBeenInit, and until then Process changes nothing. Progress runs from 0
 * to 1 in tweenPos, is shaped by an easing function or by a curve of the Tweener, and then blends
 * start and target. Process returns true once the end is reached or the target is gone.
 */
#include "framework/tween/tween_action.h"

#include <stdexcept>
#include <string>

#include "framework/tween/tweener.h"
#include "platform/math/mathf.h"
#include "platform/math/vector2.h"
#include "platform/time.h"

namespace Tolm {

using platform::Routine;

namespace {

using Record = void (*)(TweenAction&);

// Waits the action's delay (at least one frame), marks it started and records its start value.
// `keep` holds the action while it waits: a replaced action is no longer in the engine's list, and
// its routine must still finish on valid memory.
Routine StartAfterDelay(std::shared_ptr<TweenAction> keep, TweenAction* action, bool realtime, Record record) {
    (void)keep;
    // The two waits differ when game time is slowed or paused: at time scale 0 the scaled wait
    // does not end, while the real-time one does.
    if (realtime) {
        co_yield platform::WaitForSecondsRealtime{action->tweenDelay};
    } else {
        co_yield platform::WaitForSeconds{action->tweenDelay};
    }
    action->hasBeenInit = true;
    // The start is read after the delay, so a target moved during the wait tweens from where it is
    // now. No yield separates this from the flag, so Process cannot run in between.
    record(*action);
}

}  // namespace

Routine TweenAction::SetStartPos() {
    // The lock gives shared ownership for the length of the wait. The lambda captures nothing, so
    // it converts to a plain function pointer and carries no reference across the suspension.
    return StartAfterDelay(weak_from_this().lock(), this, false, [](TweenAction& a) {
        if (a.theObject) a.startPos = a.theObject->Position();
    });
}

Routine TweenAction::SetStartLocalPos() {
    return StartAfterDelay(weak_from_this().lock(), this, false, [](TweenAction& a) {
        if (a.theObject) a.startPos = a.theObject->LocalPosition();
    });
}

Routine TweenAction::SetStartRot() {
    return StartAfterDelay(weak_from_this().lock(), this, false, [](TweenAction& a) {
        if (a.theObject) a.startRot = a.theObject->Rotation();
    });
}

Routine TweenAction::SetStartScale(bool isIgnoreTimeScale) {
    return StartAfterDelay(weak_from_this().lock(), this, isIgnoreTimeScale, [](TweenAction& a) {
        // Scale shares startPos with the position tweens; an action has one type, so the uses do
        // not collide.
        if (a.theObject) a.startPos = a.theObject->LocalScale();
    });
}

Routine TweenAction::SetStartColor() {
    return StartAfterDelay(weak_from_this().lock(), this, false, [](TweenAction& a) {
        if (a.sprite) a.startColor = a.sprite->GetColor();
        // When both are set, the image's colour overrides the sprite's as the start.
        if (a.uiImage) a.startColor = a.uiImage->GetColor();
    });
}

Routine TweenAction::SetBodyStartPos() {
    return StartAfterDelay(weak_from_this().lock(), this, false, [](TweenAction& a) {
        if (!a.body) return;
        const platform::Vector2 position = a.body->Position();
        // The z of 0 is only padding; Process drops it again before moving the body.
        a.startPos = platform::Vector3(position.x, position.y, 0.0f);
    });
}

Routine TweenAction::SetBodyStartRot() {
    return StartAfterDelay(weak_from_this().lock(), this, false, [](TweenAction& a) {
        if (a.body) a.startRot = a.body->transform().Rotation();
    });
}

bool TweenAction::Process() {
    // Sprite and image are not looked at here, so a colour tween also ends when both theObject and
    // body are gone.
    if (!theObject && !body) return true;
    if (!hasBeenInit) return false;

    // Scaled game time even for an ignore-time-scale scale tween: that flag only affects the delay.
    // A duration of 0 (or less) has no progress step of its own; it goes straight to the end.
    if (tweenDuration > 0.0f) {
        // A 0.02 s frame of a 0.5 s tween adds 0.04. The last step may pass 1, for example 0.98 to
        // 1.02.
        tweenPos += platform::Time::DeltaTime() / tweenDuration;
    } else {
        tweenPos = 1.0f;
    }
    const float t = DoEase();

    switch (type) {
        case Type::Position:
            if (theObject) theObject->SetPosition(Lerp(startPos, targetPos, t));
            break;
        case Type::LocalPosition:
            if (theObject) theObject->SetLocalPosition(Lerp(startPos, targetPos, t));
            break;
        case Type::Scale:
            if (theObject) theObject->SetLocalScale(Lerp(startPos, targetPos, t));
            break;
        case Type::Rotation:
            if (theObject) theObject->SetRotation(Lerp(startRot, targetRot, t));
            break;
        case Type::BodyPosition:
            if (body) {
                const platform::Vector3 position = Lerp(startPos, targetPos, t);
                body->MovePosition(platform::Vector2(position.x, position.y));
            }
            break;
        case Type::BodyRotation:
            // The 2D body turns about z only.
            if (body) body->MoveRotation(Lerp(startRot, targetRot, t).eulerAngles().z);
            break;
        case Type::Color: {
            const platform::Color color = Lerp(startColor, targetColor, t);
            if (sprite) sprite->SetColor(color);
            if (uiImage) uiImage->SetColor(color);
            break;
        }
    }
    // Tested after the write, so the final value is applied in the same call that reports the end.
    return tweenPos >= 1.0f;
}

float TweenAction::DoEase() const {
    // A negative customEasing selects the function, and without a function progress stays linear.
    if (customEasing < 0) return easeFunction ? easeFunction(tweenPos) : tweenPos;
    Tweener* engine = Tweener::Instance();
    if (!engine) {
        throw std::logic_error("TweenAction: a curve-shaped tween needs a Tolm::Tweener in the scene");
    }
    // Negative values have already returned, so the cast cannot wrap. With three curves, 0 to 2
    // are valid.
    if (static_cast<std::size_t>(customEasing) >= engine->customEasings.size()) {
        throw std::out_of_range("TweenAction: curve index " + std::to_string(customEasing) +
                                " names none of the Tweener's customEasings");
    }
    return engine->customEasings[static_cast<std::size_t>(customEasing)].Evaluate(tweenPos);
}

platform::Vector3 TweenAction::Lerp(platform::Vector3 from, platform::Vector3 to, float t) const {
    // Curves may overshoot on purpose: from 0 to 10, an eased value of 1.2 gives 12 with a curve,
    // but is held at 10 with an easing function.
    return customEasing < 0 ? platform::Vector3::Lerp(from, to, t) : platform::Vector3::LerpUnclamped(from, to, t);
}

platform::Quaternion TweenAction::Lerp(platform::Quaternion from, platform::Quaternion to, float t) const {
    return customEasing < 0 ? platform::Quaternion::Lerp(from, to, t)
                            : platform::Quaternion::LerpUnclamped(from, to, t);
}

platform::Color TweenAction::Lerp(platform::Color from, platform::Color to, float t) const {
    // With a curve, components can leave the range between the two colours.
    return customEasing < 0 ? platform::Color::Lerp(from, to, t) : platform::Color::LerpUnclamped(from, to, t);
}

}  // namespace Tolm
