#include "framework/tween/tween_action.h"

#include <stdexcept>
#include <string>

#include "framework/tween/tweener.h"
#include "platform/math/mathf.h"
#include "platform/math/vector2.h"
#include "platform/time.h"

namespace Tolm {

using platform::Routine;

// Each start routine keeps its action alive while it waits: a replaced action is no longer in the
// engine's list, and its routine must still finish on valid memory.

Routine TweenAction::SetStartPos() {
    const auto keep = weak_from_this().lock();
    co_yield platform::WaitForSeconds{tweenDelay};
    hasBeenInit = true;
    if (theObject) startPos = theObject->Position();
}

Routine TweenAction::SetStartLocalPos() {
    const auto keep = weak_from_this().lock();
    co_yield platform::WaitForSeconds{tweenDelay};
    hasBeenInit = true;
    if (theObject) startPos = theObject->LocalPosition();
}

Routine TweenAction::SetStartRot() {
    const auto keep = weak_from_this().lock();
    co_yield platform::WaitForSeconds{tweenDelay};
    hasBeenInit = true;
    if (theObject) startRot = theObject->Rotation();
}

Routine TweenAction::SetStartScale(bool isIgnoreTimeScale) {
    const auto keep = weak_from_this().lock();
    if (isIgnoreTimeScale) {
        co_yield platform::WaitForSecondsRealtime{tweenDelay};
    } else {
        co_yield platform::WaitForSeconds{tweenDelay};
    }
    hasBeenInit = true;
    if (theObject) startPos = theObject->LocalScale();
}

Routine TweenAction::SetStartColor() {
    const auto keep = weak_from_this().lock();
    co_yield platform::WaitForSeconds{tweenDelay};
    hasBeenInit = true;
    if (sprite) startColor = sprite->GetColor();
    if (uiImage) startColor = uiImage->GetColor();
}

Routine TweenAction::SetBodyStartPos() {
    const auto keep = weak_from_this().lock();
    co_yield platform::WaitForSeconds{tweenDelay};
    hasBeenInit = true;
    if (body) {
        const platform::Vector2 position = body->Position();
        startPos = platform::Vector3(position.x, position.y, 0.0f);
    }
}

Routine TweenAction::SetBodyStartRot() {
    const auto keep = weak_from_this().lock();
    co_yield platform::WaitForSeconds{tweenDelay};
    hasBeenInit = true;
    if (body) startRot = body->transform().Rotation();
}

bool TweenAction::Process() {
    if (!theObject && !body) return true;
    if (!hasBeenInit) return false;

    // Scaled game time even for an ignore-time-scale scale tween: that flag only affects the delay.
    // A duration of 0 (or less) has no progress step of its own; it goes straight to the end.
    if (tweenDuration > 0.0f) {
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
    return tweenPos >= 1.0f;
}

float TweenAction::DoEase() const {
    if (customEasing < 0) return easeFunction ? easeFunction(tweenPos) : tweenPos;
    Tweener* engine = Tweener::Instance();
    if (!engine) {
        throw std::logic_error("TweenAction: a curve-shaped tween needs a Tolm::Tweener in the scene");
    }
    if (static_cast<std::size_t>(customEasing) >= engine->customEasings.size()) {
        throw std::out_of_range("TweenAction: curve index " + std::to_string(customEasing) +
                                " names none of the Tweener's customEasings");
    }
    return engine->customEasings[static_cast<std::size_t>(customEasing)].Evaluate(tweenPos);
}

platform::Vector3 TweenAction::Lerp(platform::Vector3 from, platform::Vector3 to, float t) const {
    return customEasing < 0 ? platform::Vector3::Lerp(from, to, t) : platform::Vector3::LerpUnclamped(from, to, t);
}

platform::Quaternion TweenAction::Lerp(platform::Quaternion from, platform::Quaternion to, float t) const {
    return customEasing < 0 ? platform::Quaternion::Lerp(from, to, t)
                            : platform::Quaternion::LerpUnclamped(from, to, t);
}

platform::Color TweenAction::Lerp(platform::Color from, platform::Color to, float t) const {
    return customEasing < 0 ? platform::Color::Lerp(from, to, t) : platform::Color::LerpUnclamped(from, to, t);
}

}  // namespace Tolm
