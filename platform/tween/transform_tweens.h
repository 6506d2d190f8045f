#pragma once
// Tweens of a Transform: position, local position, rotation, local rotation, scale, punches,
// shakes and jumps. Each is tied to the transform (its target): destroying the object drops the
// tween, and Tweens::Kill(&transform) stops it.
//
//     Tweens::LocalMove(t, {0, 0, z}, 1.0f).SetEase(Ease::OutQuad);
//     Tweens::LocalRotate(t, {0, 360 * u, 0}, 0.15f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
//     Tweens::PunchScale(t, {0.1f, 0.1f, 0.1f}, 0.2f, 10, 1.0f);
//     Tweens::ShakeRotation(pivot, 0.1f, 0.35f);
//     Tweens::LocalJump(t, Vector3::zero, 10.0f, 1, 0.35f).SetEase(Ease::InSine);
//
// Rotations given as Euler angles (degrees) turn by the shortest way to that orientation
// (RotateMode::Fast), or through every degree from the start angles (FastBeyond360: 720 turns
// twice). Punches swing the value around its start `vibrato` times (out and back is one swing),
// each swing back the other way reaching `elasticity` (0..1) of the way, shrinking to nothing at
// the end, and end exactly on the start value. Shakes jump between random offsets within
// `strength` (per axis), `vibrato` offsets per second (at least 2 in all), each turned up to
// `randomness` degrees (0..180) from the opposite of the previous one, shrinking when fading out,
// and end exactly on the start value; their randomness is seeded per engine, so runs repeat.
// A jump moves to the end point while hopping `jumps` times to `power` above the straight line.

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"
#include "platform/transform.h"
#include "platform/tween/tween.h"

namespace platform {

// How the offsets of a shake are drawn.
enum class ShakeRandomness {
  Full,      // any turn up to the randomness
  Harmonic,  // half the turn, and every offset at its full (fading) size: an even back-and-forth
};

namespace Tweens {

Tween Move(Transform& transform, Vector3 end, float seconds);
Tween MoveX(Transform& transform, float end, float seconds);
Tween MoveY(Transform& transform, float end, float seconds);
Tween MoveZ(Transform& transform, float end, float seconds);
Tween LocalMove(Transform& transform, Vector3 end, float seconds);
Tween LocalMoveX(Transform& transform, float end, float seconds);
Tween LocalMoveY(Transform& transform, float end, float seconds);
Tween LocalMoveZ(Transform& transform, float end, float seconds);

Tween Rotate(Transform& transform, Vector3 endEuler, float seconds, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& transform, Vector3 endEuler, float seconds, RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Transform& transform, Quaternion end, float seconds);
Tween LocalRotateQuaternion(Transform& transform, Quaternion end, float seconds);

Tween Scale(Transform& transform, Vector3 end, float seconds);
Tween Scale(Transform& transform, float end, float seconds);
Tween ScaleX(Transform& transform, float end, float seconds);
Tween ScaleY(Transform& transform, float end, float seconds);
Tween ScaleZ(Transform& transform, float end, float seconds);

// Punches of the local position, local Euler angles and local scale.
Tween PunchPosition(Transform& transform, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Transform& transform, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(Transform& transform, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);

// Shakes of the local position, local Euler angles and local scale.
Tween ShakePosition(Transform& transform, float seconds, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
Tween ShakePosition(Transform& transform, float seconds, float strength = 1.0f, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
Tween ShakeRotation(Transform& transform, float seconds, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
Tween ShakeRotation(Transform& transform, float seconds, float strength = 90.0f, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
Tween ShakeScale(Transform& transform, float seconds, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
Tween ShakeScale(Transform& transform, float seconds, float strength = 1.0f, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);

// Jumps to a world / local end point.
Tween Jump(Transform& transform, Vector3 end, float power, int jumps, float seconds);
Tween LocalJump(Transform& transform, Vector3 end, float power, int jumps, float seconds);

}  // namespace Tweens
}  // namespace platform
