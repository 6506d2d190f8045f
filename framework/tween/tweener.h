// Tolm::Tweener: the framework's own small tween engine. One component in the scene owns a list of
// TweenAction records (tween_action.h) and advances all of them once per frame, in its Update. It
// moves, turns and scales transforms, fades sprite (and UI image) colours and drives 2D bodies.
// There are no completion callbacks, loops or sequences: a newer tween of the same kind on the same
// object replaces the older one. (The screens of the game animate through the platform's tween
// library instead, platform/tween/; this engine serves the framework's widgets.)
//
//     scene: GameObject::Create("Tweener")->AddComponent<Tolm::Tweener>();   // registers itself
//     Tolm::Tweener::ScaleToBounceOut(&label->transform(), Vector3(1.25f, 1.25f, 1.25f), 0.5f);
//     Tolm::Tweener::Instance()->MoveTo(&card, target, 1.0f, 0.2f, TweenEasings::QuadraticEaseOut);
//
// Rules callers rely on (see tween_action.h for the per-frame step):
//   - Every To operation registers one action with remove-old on by default, and starts the
//     action's start routine on this component: the start value is the one at the end of the delay
//     (at least one frame later), whatever the To operation read at the call.
//   - Progress follows scaled game time, even for a scale tween with ignore-time-scale on: that flag
//     makes only the delay run in real time. At time scale 0 no tween moves.
//   - Walk order: from the last action to the first; a finished action is removed at its index.
//   - No final snap, and an easing function's value is clamped while a curve's is not.
//
// The first engine created registers itself as Instance(); a second one, while the first lives,
// destroys its own object. The static shortcuts act on Instance() and throw std::logic_error when
// the scene has none (a programming fault: add a Tweener to the scene).
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/tween/tween_action.h"
#include "framework/tween/tween_easings.h"
#include "platform/render/world_renderer.h"
#include "platform/component.h"
#include "platform/curve.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/object.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/transform.h"

namespace Tolm {

class Tweener : public platform::Component {
public:
    using EaseFunction = TweenAction::EaseFunction;
    using ActionPtr = std::shared_ptr<TweenAction>;

    // Curves set in the scene; an action with customEasing = i is shaped by curve i.
    std::vector<platform::Curve> customEasings;
    // Live actions in the order they were added.
    std::vector<ActionPtr> actions;

    Tweener() = default;
    // A clone takes the curves, not the running actions.
    Tweener(const Tweener& other) : platform::Component(other), customEasings(other.customEasings) {}

    // The registered engine of the scene, or null when there is none.
    static Tweener* Instance() { return instance.Get(); }

    // Registers this engine, or destroys its object when another live engine is registered.
    void Awake() override;
    // Advances every action by one frame (see the block above).
    void Update() override;

    // ---- registering: an action is added and returned; no start routine is started (the caller
    // starts the one of its kind). A missing easing function means LinearInterpolation; an easing
    // index of 0 or more must name one of customEasings (std::out_of_range otherwise).
    ActionPtr AddTween(platform::Transform* target, platform::Vector3 targetValue, TweenAction::Type type,
                       float duration, float delay, EaseFunction ease, std::int32_t easingIndex, bool removeOld);
    ActionPtr AddTween(platform::Rigidbody2D* target, platform::Vector3 targetValue, TweenAction::Type type,
                       float duration, float delay, EaseFunction ease, std::int32_t easingIndex, bool removeOld);
    ActionPtr AddTween(platform::Rigidbody2D* target, platform::Vector3 targetValue, TweenAction::Type type,
                       float duration, float delay, TweenEasings::Easings ease, std::int32_t easingIndex,
                       bool removeOld);

    // ---- To operations on this engine; a null target throws std::invalid_argument.
    // World position; start routine SetStartPos.
    ActionPtr MoveTo(platform::Transform* target, platform::Vector3 position, float duration, float delay = 0.0f,
                     EaseFunction ease = {}, std::int32_t easingIndex = -1, bool removeOld = true);
    // Local position; start routine SetStartLocalPos.
    ActionPtr MoveLocalTo(platform::Transform* target, platform::Vector3 position, float duration,
                          float delay = 0.0f, EaseFunction ease = {}, std::int32_t easingIndex = -1,
                          bool removeOld = true);
    // World rotation; start routine SetStartRot.
    ActionPtr RotateTo(platform::Transform* target, platform::Quaternion rotation, float duration,
                       float delay = 0.0f, EaseFunction ease = {}, std::int32_t easingIndex = -1,
                       bool removeOld = true);
    // Local scale; start routine SetStartScale(ignoreTimeScale).
    ActionPtr ScaleTo(platform::Transform* target, platform::Vector3 scale, float duration, float delay = 0.0f,
                      EaseFunction ease = {}, std::int32_t easingIndex = -1, bool removeOld = true,
                      bool ignoreTimeScale = false);
    // The sprite's colour, on the sprite's transform; start routine SetStartColor.
    ActionPtr ColorTo(platform::render::WorldRenderer* target, platform::Color color, float duration, float delay = 0.0f,
                      EaseFunction ease = {}, std::int32_t easingIndex = -1, bool removeOld = true);

    // ---- static shortcuts on Instance(): easing index -1, remove-old on, scale ignoring time scale.
    static ActionPtr MoveTo(platform::Transform* target, platform::Vector3 position, float duration,
                            EaseFunction ease, float delay = 0.0f);
    static ActionPtr MoveLocalTo(platform::Transform* target, platform::Vector3 position, float duration,
                                 EaseFunction ease, float delay = 0.0f);
    static ActionPtr ScaleTo(platform::Transform* target, platform::Vector3 scale, float duration,
                             EaseFunction ease, float delay = 0.0f);
    // BounceEaseOut.
    static ActionPtr MoveToBounceOut(platform::Transform* target, platform::Vector3 position, float duration,
                                     float delay = 0.0f);
    static ActionPtr MoveLocalToBounceOut(platform::Transform* target, platform::Vector3 position,
                                          float duration, float delay = 0.0f);
    static ActionPtr RotateToBounceOut(platform::Transform* target, platform::Quaternion rotation, float duration,
                                       float delay = 0.0f);
    static ActionPtr ScaleToBounceOut(platform::Transform* target, platform::Vector3 scale, float duration,
                                      float delay = 0.0f);
    static ActionPtr ColorToBounceOut(platform::render::WorldRenderer* target, platform::Color color, float duration,
                                      float delay = 0.0f);
    // QuadraticEaseInOut.
    static ActionPtr MoveToQuad(platform::Transform* target, platform::Vector3 position, float duration,
                                float delay = 0.0f);
    static ActionPtr MoveLocalToQuad(platform::Transform* target, platform::Vector3 position, float duration,
                                     float delay = 0.0f);
    static ActionPtr RotateToQuad(platform::Transform* target, platform::Quaternion rotation, float duration,
                                  float delay = 0.0f);
    static ActionPtr ScaleToQuad(platform::Transform* target, platform::Vector3 scale, float duration,
                                 float delay = 0.0f);
    static ActionPtr ColorToQuad(platform::render::WorldRenderer* target, platform::Color color, float duration,
                                 float delay = 0.0f);

private:
    // Instance(), or std::logic_error naming the fix.
    static Tweener& Registered(const char* operation);
    ActionPtr Register(ActionPtr action, bool removeOld);

    static inline platform::Ref<Tweener> instance;
};

}  // namespace Tolm
