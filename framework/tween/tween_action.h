// Tolm::TweenAction: one tween of the framework's tween engine (tweener.h): what it animates, from
// where to where, over how long, after what delay and with which easing.
//
// An action is made by Tweener::AddTween (or one of the To operations, which also start its start
// routine). It is waiting until its start routine has waited the delay and recorded the start value
// of that moment (hasBeenInit); then each frame Process advances it; it ends when its progress
// reaches 1, when a newer action of the same kind on the same object replaces it, or on the first
// frame after its target is gone. The engine owns actions through shared pointers, so a start
// routine still running for a replaced action finishes harmlessly on its own copy.
//
// Two rules kept on purpose:
//   - No final snap: the last frame applies the eased value at the progress that passed 1. Curves
//     that keep rising past 1 land on the end value through the clamp; curves that fall again
//     (quadratic ease-out and the like) stop a hair short of it.
//   - Clamp versus curve: an easing function's value is clamped to [0, 1] before mixing, so the
//     overshoot of back and elastic easings is cut off; an engine curve (customEasing >= 0) mixes
//     unclamped.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/object.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/world_renderer.h"
#include "platform/routine.h"
#include "platform/transform.h"
#include "platform/ui/image.h"

namespace Tolm {

class TweenAction : public std::enable_shared_from_this<TweenAction> {
public:
    // What an action animates.
    enum class Type : std::int32_t {
        Position = 0,       // transform's world position
        LocalPosition = 1,  // transform's local position
        Rotation = 2,       // transform's world rotation
        Scale = 3,          // transform's local scale
        Color = 4,          // sprite and/or UI image colour
        BodyPosition = 5,   // 2D body position (x, y)
        BodyRotation = 6,   // 2D body rotation
    };
    using EaseFunction = std::function<float(float)>;

    // The tweened transform; for a colour tween the sprite's own transform, kept to tell whether
    // the target still exists.
    platform::Ref<platform::Transform> theObject;
    // The tweened body of the two body kinds.
    platform::Ref<platform::Rigidbody2D> body;
    // Colour target.
    platform::Ref<platform::render::WorldRenderer> sprite;
    // Second colour target; no engine operation sets it, a caller may set it on the action it gets.
    platform::Ref<platform::ui::Image> uiImage;
    // Start and end of a position, local-position, scale or body-position tween.
    platform::Vector3 startPos;
    platform::Vector3 targetPos;
    platform::Quaternion startRot;
    platform::Quaternion targetRot;
    platform::Color startColor;
    platform::Color targetColor;
    // Normalised progress: 0 when added; the action ends when it reaches 1.
    float tweenPos = 0.0f;
    // Seconds of game time from start to end.
    float tweenDuration = 0.0f;
    // Seconds waited before the start value is taken and progress begins.
    float tweenDelay = 0.0f;
    // Negative: shape with easeFunction; 0 or more: index of the engine curve that shapes the tween.
    std::int32_t customEasing = -1;
    Type type = Type::Position;
    EaseFunction easeFunction;
    // Set once the delay has passed and the start value is recorded.
    bool hasBeenInit = false;

    // ---- start routines: each waits tweenDelay of game time (at least one frame), then records
    // the start value of that moment and sets hasBeenInit. Run them on the engine component.
    // World position into startPos.
    platform::Routine SetStartPos();
    // Local position into startPos.
    platform::Routine SetStartLocalPos();
    // World rotation into startRot.
    platform::Routine SetStartRot();
    // Local scale into startPos; the delay runs in real time when isIgnoreTimeScale is set (the
    // progress itself always follows game time).
    platform::Routine SetStartScale(bool isIgnoreTimeScale);
    // The sprite's colour, then the UI image's (the image's wins when both exist), into startColor.
    platform::Routine SetStartColor();
    // The body's position (x, y; z = 0) into startPos.
    platform::Routine SetBodyStartPos();
    // The rotation of the body's transform into startRot.
    platform::Routine SetBodyStartRot();

    // Advances the action by this frame's game-time delta and applies it; true when finished. A
    // duration of 0 or less has no progress step: its first frame of progress goes to p = 1.
    bool Process();
    // The eased progress: the easing function, or engine curve customEasing, at tweenPos.
    float DoEase() const;
    // Mixes by `t` under the clamp-versus-curve rule above.
    platform::Vector3 Lerp(platform::Vector3 from, platform::Vector3 to, float t) const;
    platform::Quaternion Lerp(platform::Quaternion from, platform::Quaternion to, float t) const;
    platform::Color Lerp(platform::Color from, platform::Color to, float t) const;
};

}  // namespace Tolm
