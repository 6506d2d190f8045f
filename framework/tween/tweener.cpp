/*
 * Runs tweens from one list: a To operation builds an action through AddTween, Register checks it
 * and lets it displace an older one, and a start routine then makes it ready to move. Update steps
 * the listed actions and drops those that report they are finished. The static shortcuts find the
 * engine registered by Awake and forward to its To operations with fixed options. The list is the
 * only link between registering and updating, so taking an action out of it is all that stopping a
 * tween requires.
 */
#include "framework/tween/tweener.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/game_object.h"

namespace Tolm {

namespace {

// Takes an untyped pointer so that transforms, bodies and renderers share one check. The To
// operations call it before AddTween does, so the exception names the operation the caller used.
void RequireTarget(const void* target, const char* operation) {
    if (!target) throw std::invalid_argument(std::string("Tweener::") + operation + ": no target given");
}

}  // namespace

void Tweener::Awake() {
    if (instance && instance.Get() != this) {
        // Destroys the whole game object, not just this component, so anything else on that object
        // goes with it. The return leaves the registered engine and its running actions untouched.
        platform::Destroy(&gameObject());
        return;
    }
    instance = this;
    actions.clear();
}

// When two listed actions drive the same value, as is possible with removeOld off, the older one
// is applied last and its value stands for that frame.
void Tweener::Update() {
    // Last to first, so removing the finished action at its index leaves the rest of the walk intact.
    for (std::size_t i = actions.size(); i-- > 0;) {
        const ActionPtr action = actions[i];  // held: Process may not outlive a removal
        // Erasing shifts only entries already visited. With three actions and the one at index 1
        // finished, the entry at 2 moves to 1 and the walk goes on at 0.
        if (action->Process()) actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The shortcuts call this before their target is checked, so with no engine in the scene a null
// target is reported as a missing engine.
Tweener& Tweener::Registered(const char* operation) {
    if (Tweener* engine = Instance()) return *engine;
    throw std::logic_error(std::string("Tweener::") + operation +
                           ": no tween engine is registered; add a Tolm::Tweener component to the scene");
}

Tweener::ActionPtr Tweener::Register(ActionPtr action, bool removeOld) {
    // Checked before the list is touched: a bad index throws and leaves any older tween of the
    // target running. With two curves, 0 and 1 pass, 2 throws, and a negative index skips the test
    // before the cast could turn it into a huge number.
    if (action->customEasing >= 0 && static_cast<std::size_t>(action->customEasing) >= customEasings.size()) {
        throw std::out_of_range("Tweener::AddTween: easing index " + std::to_string(action->customEasing) +
                                " names none of customEasings; pass -1 to use the easing function");
    }
    // Calling an empty std::function throws, so the default is filled in here, once for every way
    // of adding an action.
    if (!action->easeFunction) action->easeFunction = &TweenEasings::LinearInterpolation;
    if (removeOld) {
        for (std::size_t i = actions.size(); i-- > 0;) {
            const TweenAction& old = *actions[i];
            // A body action has no theObject, so bodies are compared with bodies and everything
            // else by transform. A tween on a transform therefore never displaces one on a body,
            // even when both belong to the same game object.
            const bool sameTarget = action->body ? old.body == action->body.Get()
                                                 : old.theObject == action->theObject.Get();
            // The type must match as well: a Scale tween leaves a running Position tween alone,
            // and Position and LocalPosition count as different kinds although both move the same
            // transform.
            if (sameTarget && old.type == action->type) {
                actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    // Added only after the removal loop; earlier, the new action would match its own target and
    // type and be erased.
    actions.push_back(action);
    return action;
}

Tweener::ActionPtr Tweener::AddTween(platform::Transform* target, platform::Vector3 targetValue,
                                     TweenAction::Type type, float duration, float delay, EaseFunction ease,
                                     std::int32_t easingIndex, bool removeOld) {
    RequireTarget(target, "AddTween");
    auto action = std::make_shared<TweenAction>();
    action->theObject = target;
    action->type = type;
    // targetValue fills targetPos only. For a rotation or colour the caller sets targetRot or
    // targetColor on the returned action.
    action->targetPos = targetValue;
    action->tweenPos = 0.0f;
    action->tweenDuration = duration;
    action->tweenDelay = delay;
    action->customEasing = easingIndex;
    action->easeFunction = std::move(ease);
    return Register(std::move(action), removeOld);
}

Tweener::ActionPtr Tweener::AddTween(platform::Rigidbody2D* target, platform::Vector3 targetValue,
                                     TweenAction::Type type, float duration, float delay, EaseFunction ease,
                                     std::int32_t easingIndex, bool removeOld) {
    RequireTarget(target, "AddTween");
    auto action = std::make_shared<TweenAction>();
    action->body = target;
    action->type = type;
    action->targetPos = targetValue;
    action->tweenPos = 0.0f;
    action->tweenDuration = duration;
    action->tweenDelay = delay;
    action->customEasing = easingIndex;
    action->easeFunction = std::move(ease);
    return Register(std::move(action), removeOld);
}

Tweener::ActionPtr Tweener::AddTween(platform::Rigidbody2D* target, platform::Vector3 targetValue,
                                     TweenAction::Type type, float duration, float delay,
                                     TweenEasings::Easings ease, std::int32_t easingIndex, bool removeOld) {
    // Custom resolves to the linear function, which matters only while easingIndex is negative:
    // Custom with index 2 is shaped by curve 2, with -1 it runs linearly.
    return AddTween(target, targetValue, type, duration, delay, TweenEasings::GetEasing(ease), easingIndex,
                    removeOld);
}

Tweener::ActionPtr Tweener::MoveTo(platform::Transform* target, platform::Vector3 position, float duration,
                                   float delay, EaseFunction ease, std::int32_t easingIndex, bool removeOld) {
    RequireTarget(target, "MoveTo");
    ActionPtr action = AddTween(target, position, TweenAction::Type::Position, duration, delay, std::move(ease),
                                easingIndex, removeOld);
    // A provisional value, replaced when the start routine ends. If the target stands at x = 0 now
    // and is moved to x = 3 during the delay, the tween starts from 3.
    action->startPos = target->Position();
    // Without this routine hasBeenInit would stay false and the action would wait in the list. A
    // rejected easing index throws in AddTween, so no routine starts for an action that was not
    // registered.
    StartRoutine(action->SetStartPos());
    return action;
}

Tweener::ActionPtr Tweener::MoveLocalTo(platform::Transform* target, platform::Vector3 position, float duration,
                                        float delay, EaseFunction ease, std::int32_t easingIndex,
                                        bool removeOld) {
    RequireTarget(target, "MoveLocalTo");
    ActionPtr action = AddTween(target, position, TweenAction::Type::LocalPosition, duration, delay,
                                std::move(ease), easingIndex, removeOld);
    action->startPos = target->LocalPosition();
    StartRoutine(action->SetStartLocalPos());
    return action;
}

Tweener::ActionPtr Tweener::RotateTo(platform::Transform* target, platform::Quaternion rotation, float duration,
                                     float delay, EaseFunction ease, std::int32_t easingIndex, bool removeOld) {
    RequireTarget(target, "RotateTo");
    // The empty vector is a filler for targetPos; the real end value goes into targetRot below,
    // before any Update can advance the action.
    ActionPtr action = AddTween(target, platform::Vector3(), TweenAction::Type::Rotation, duration, delay,
                                std::move(ease), easingIndex, removeOld);
    action->startRot = target->Rotation();
    action->targetRot = rotation;
    StartRoutine(action->SetStartRot());
    return action;
}

Tweener::ActionPtr Tweener::ScaleTo(platform::Transform* target, platform::Vector3 scale, float duration,
                                    float delay, EaseFunction ease, std::int32_t easingIndex, bool removeOld,
                                    bool ignoreTimeScale) {
    RequireTarget(target, "ScaleTo");
    ActionPtr action = AddTween(target, scale, TweenAction::Type::Scale, duration, delay, std::move(ease),
                                easingIndex, removeOld);
    // The flag is handed to the routine and not stored in the action, so it cannot affect
    // progress. At time scale 0.5, a delay of 1 lasts one real second with the flag on, while a
    // duration of 1 still takes two.
    StartRoutine(action->SetStartScale(ignoreTimeScale));
    return action;
}

Tweener::ActionPtr Tweener::ColorTo(platform::render::WorldRenderer* target, platform::Color color, float duration, float delay,
                                    EaseFunction ease, std::int32_t easingIndex, bool removeOld) {
    RequireTarget(target, "ColorTo");
    // Registering under the sprite's transform gives colour tweens the same replacement rule as
    // the others: a second ColorTo on this sprite finds the first through its transform and type.
    ActionPtr action = AddTween(&target->transform(), platform::Vector3(), TweenAction::Type::Color, duration,
                                delay, std::move(ease), easingIndex, removeOld);
    // Must be set before the start routine is started, because that routine reads the start colour
    // from the sprite.
    action->sprite = target;
    action->startColor = target->GetColor();
    action->targetColor = color;
    StartRoutine(action->SetStartColor());
    return action;
}

// ---- static shortcuts ----

Tweener::ActionPtr Tweener::MoveTo(platform::Transform* target, platform::Vector3 position, float duration,
                                   EaseFunction ease, float delay) {
    // The fourth argument separates the overloads: an easing function selects the static form, a
    // number the engine's own. Passing the full argument list here makes sure the engine's form is
    // called and not this one again.
    return Registered("MoveTo").MoveTo(target, position, duration, delay, std::move(ease), -1, true);
}

Tweener::ActionPtr Tweener::MoveLocalTo(platform::Transform* target, platform::Vector3 position, float duration,
                                        EaseFunction ease, float delay) {
    return Registered("MoveLocalTo").MoveLocalTo(target, position, duration, delay, std::move(ease), -1, true);
}

Tweener::ActionPtr Tweener::ScaleTo(platform::Transform* target, platform::Vector3 scale, float duration,
                                    EaseFunction ease, float delay) {
    // The last true turns on ignoreTimeScale, which is off by default in the engine's own ScaleTo,
    // so the two forms wait differently while game time is slowed.
    return Registered("ScaleTo").ScaleTo(target, scale, duration, delay, std::move(ease), -1, true, true);
}

Tweener::ActionPtr Tweener::MoveToBounceOut(platform::Transform* target, platform::Vector3 position,
                                            float duration, float delay) {
    return MoveTo(target, position, duration, &TweenEasings::BounceEaseOut, delay);
}

Tweener::ActionPtr Tweener::MoveLocalToBounceOut(platform::Transform* target, platform::Vector3 position,
                                                 float duration, float delay) {
    return MoveLocalTo(target, position, duration, &TweenEasings::BounceEaseOut, delay);
}

Tweener::ActionPtr Tweener::RotateToBounceOut(platform::Transform* target, platform::Quaternion rotation,
                                              float duration, float delay) {
    // No static RotateTo takes an easing, so this goes straight to the engine, as the colour
    // shortcuts do.
    return Registered("RotateToBounceOut")
        .RotateTo(target, rotation, duration, delay, &TweenEasings::BounceEaseOut, -1, true);
}

Tweener::ActionPtr Tweener::ScaleToBounceOut(platform::Transform* target, platform::Vector3 scale, float duration,
                                             float delay) {
    return ScaleTo(target, scale, duration, &TweenEasings::BounceEaseOut, delay);
}

Tweener::ActionPtr Tweener::ColorToBounceOut(platform::render::WorldRenderer* target, platform::Color color, float duration,
                                             float delay) {
    return Registered("ColorToBounceOut")
        .ColorTo(target, color, duration, delay, &TweenEasings::BounceEaseOut, -1, true);
}

Tweener::ActionPtr Tweener::MoveToQuad(platform::Transform* target, platform::Vector3 position, float duration,
                                       float delay) {
    // Slow at both ends: a quarter of the time covers 0.125 of the way, three quarters cover
    // 0.875.
    return MoveTo(target, position, duration, &TweenEasings::QuadraticEaseInOut, delay);
}

Tweener::ActionPtr Tweener::MoveLocalToQuad(platform::Transform* target, platform::Vector3 position,
                                            float duration, float delay) {
    return MoveLocalTo(target, position, duration, &TweenEasings::QuadraticEaseInOut, delay);
}

Tweener::ActionPtr Tweener::RotateToQuad(platform::Transform* target, platform::Quaternion rotation,
                                         float duration, float delay) {
    return Registered("RotateToQuad")
        .RotateTo(target, rotation, duration, delay, &TweenEasings::QuadraticEaseInOut, -1, true);
}

Tweener::ActionPtr Tweener::ScaleToQuad(platform::Transform* target, platform::Vector3 scale, float duration,
                                        float delay) {
    // Goes through the static ScaleTo and so inherits its real-time delay; an error for a missing
    // engine names ScaleTo, not this shortcut.
    return ScaleTo(target, scale, duration, &TweenEasings::QuadraticEaseInOut, delay);
}

Tweener::ActionPtr Tweener::ColorToQuad(platform::render::WorldRenderer* target, platform::Color color, float duration,
                                        float delay) {
    return Registered("ColorToQuad")
        .ColorTo(target, color, duration, delay, &TweenEasings::QuadraticEaseInOut, -1, true);
}

}  // namespace Tolm
