/*
 * Builds the tweens of a transform from pairs of getter and setter lambdas. A Property bundles
 * such a pair for position, scale or a rotation offset; Whole and Axis turn it into plain value
 * tweens, while punches, shakes and jumps hand it to the shared motion builders. Euler rotations
 * choose between a quaternion tween and one that mixes the angles. The lambdas hold the transform
 * by reference, and each tween also gets it as its target, which ties the two together.
 */
#include "platform/tween/transform_tweens.h"

#include <memory>

#include "platform/math/mathf.h"
#include "platform/tween/internal/motion_tweens.h"
#include "platform/tween/tweens.h"

namespace platform::Tweens {
namespace {

// The three axes of one vector property of a transform, as getter and setter.
struct Property {
  internal::Vector3Getter get;
  internal::Vector3Setter set;
};

Property WorldPosition(Transform& t) {
  return {[&t] { return t.Position(); }, [&t](Vector3 v) { t.SetPosition(v); }};
}
Property LocalPosition(Transform& t) {
  return {[&t] { return t.LocalPosition(); }, [&t](Vector3 v) { t.SetLocalPosition(v); }};
}
Property LocalScale(Transform& t) {
  return {[&t] { return t.LocalScale(); }, [&t](Vector3 v) { t.SetLocalScale(v); }};
}

// The local rotation as an Euler offset from the orientation at start-up: the start is kept as a
// quaternion and the offset applied on top, so a start whose Euler angles read back differently
// (past 90 degrees of pitch) is not disturbed.
Property LocalRotationOffset(Transform& t) {
  // Shared by both lambdas and their copies, so the setter sees the orientation the getter stored.
  auto start = std::make_shared<Quaternion>();
  return {[&t, start] {
            *start = t.LocalRotation();
            // Reading records the current orientation as the base and reports no offset, so the
            // getter has to run before the setter. A motion built on this pair works in degrees
            // around zero, and an offset of zero gives the base orientation back.
            return Vector3::zero;
          },
          [&t, start](Vector3 offset) { t.SetLocalRotation(*start * Quaternion::Euler(offset)); }};
}

Tween Whole(const Property& p, Vector3 end, float seconds, Transform& t) {
  return internal::MakeValueTween(p.get, p.set, end, seconds, &t);
}

Tween Axis(const Property& p, int axis, float end, float seconds, Transform& t) {
  // Copied because the tween outlives `p`, which callers pass as a temporary.
  auto get = p.get;
  auto set = p.set;
  return To<float>([get, axis] { return get()[axis]; },
                   [get, set, axis](float v) {
                     // The whole vector is read again at every step, so only one axis is
                     // overwritten: at (1, 2, 3), setting axis 1 to 5 writes (1, 5, 3). That lets
                     // tweens of different axes run on the same transform together.
                     Vector3 whole = get();
                     whole[axis] = v;
                     set(whole);
                   },
                   end, seconds, &t);
}

Tween EulerTween(Transform& t, bool local, Vector3 endEuler, float seconds, RotateMode mode) {
  // As quaternions, 0 and 360 degrees are the same orientation, so this way makes no full turn.
  if (mode == RotateMode::Fast) {
    Quaternion end = Quaternion::Euler(endEuler);
    return local ? LocalRotateQuaternion(t, end, seconds) : RotateQuaternion(t, end, seconds);
  }
  // Other modes mix the three angles as plain numbers: from 0 to 720 on one axis, linear progress
  // of 0.5 gives 360, one full turn. The start is whatever angles the transform reports at
  // start-up.
  internal::Vector3Getter get;
  internal::Vector3Setter set;
  if (local) {
    get = [&t] { return t.LocalEulerAngles(); };
    set = [&t](Vector3 v) { t.SetLocalEulerAngles(v); };
  } else {
    get = [&t] { return t.EulerAngles(); };
    set = [&t](Vector3 v) { t.SetEulerAngles(v); };
  }
  return internal::MakeValueTween(std::move(get), std::move(set), endEuler, seconds, &t);
}

}  // namespace

Tween Move(Transform& t, Vector3 end, float seconds) { return Whole(WorldPosition(t), end, seconds, t); }
// The axis index picks the component: 0 is x, 1 is y and 2 is z, here and in the local and scale
// versions.
Tween MoveX(Transform& t, float end, float seconds) { return Axis(WorldPosition(t), 0, end, seconds, t); }
Tween MoveY(Transform& t, float end, float seconds) { return Axis(WorldPosition(t), 1, end, seconds, t); }
Tween MoveZ(Transform& t, float end, float seconds) { return Axis(WorldPosition(t), 2, end, seconds, t); }
// The end point is in the parent's space, so the tween goes on correctly relative to a parent that
// moves meanwhile.
Tween LocalMove(Transform& t, Vector3 end, float seconds) { return Whole(LocalPosition(t), end, seconds, t); }
Tween LocalMoveX(Transform& t, float end, float seconds) { return Axis(LocalPosition(t), 0, end, seconds, t); }
Tween LocalMoveY(Transform& t, float end, float seconds) { return Axis(LocalPosition(t), 1, end, seconds, t); }
Tween LocalMoveZ(Transform& t, float end, float seconds) { return Axis(LocalPosition(t), 2, end, seconds, t); }

Tween Rotate(Transform& t, Vector3 endEuler, float seconds, RotateMode mode) {
  return EulerTween(t, false, endEuler, seconds, mode);
}
Tween LocalRotate(Transform& t, Vector3 endEuler, float seconds, RotateMode mode) {
  return EulerTween(t, true, endEuler, seconds, mode);
}
// Reads and writes the rotation as a quaternion throughout, so no Euler angles are read back
// between steps. The Fast mode of Rotate ends up here.
Tween RotateQuaternion(Transform& t, Quaternion end, float seconds) {
  return To<Quaternion>([&t] { return t.Rotation(); }, [&t](Quaternion q) { t.SetRotation(q); }, end, seconds, &t);
}
Tween LocalRotateQuaternion(Transform& t, Quaternion end, float seconds) {
  return To<Quaternion>([&t] { return t.LocalRotation(); }, [&t](Quaternion q) { t.SetLocalRotation(q); }, end,
                        seconds, &t);
}

Tween Scale(Transform& t, Vector3 end, float seconds) { return Whole(LocalScale(t), end, seconds, t); }
// Each axis still starts from its own current scale: from (1, 2, 1) to 2, x and z grow while y
// stays. Building the Vector3 selects the overload above; passing the float on would call this one
// again.
Tween Scale(Transform& t, float end, float seconds) { return Scale(t, Vector3(end, end, end), seconds); }
Tween ScaleX(Transform& t, float end, float seconds) { return Axis(LocalScale(t), 0, end, seconds, t); }
Tween ScaleY(Transform& t, float end, float seconds) { return Axis(LocalScale(t), 1, end, seconds, t); }
Tween ScaleZ(Transform& t, float end, float seconds) { return Axis(LocalScale(t), 2, end, seconds, t); }

// Works on the local position, so the swing is relative to the parent and follows it when it
// moves.
Tween PunchPosition(Transform& t, Vector3 punch, float seconds, int vibrato, float elasticity) {
  Property p = LocalPosition(t);
  return internal::MakePunch(p.get, p.set, punch, seconds, vibrato, elasticity, &t);
}
Tween PunchRotation(Transform& t, Vector3 punch, float seconds, int vibrato, float elasticity) {
  // The offset pair is used instead of raw Euler angles, so `punch` is in degrees about the
  // orientation held at start-up, on the transform's own axes.
  Property p = LocalRotationOffset(t);
  return internal::MakePunch(p.get, p.set, punch, seconds, vibrato, elasticity, &t);
}
Tween PunchScale(Transform& t, Vector3 punch, float seconds, int vibrato, float elasticity) {
  Property p = LocalScale(t);
  return internal::MakePunch(p.get, p.set, punch, seconds, vibrato, elasticity, &t);
}

Tween ShakePosition(Transform& t, float seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                    ShakeRandomness mode) {
  Property p = LocalPosition(t);
  return internal::MakeShake(p.get, p.set, seconds, strength, vibrato, randomness, fadeOut, mode, &t);
}
Tween ShakePosition(Transform& t, float seconds, float strength, int vibrato, float randomness, bool fadeOut,
                    ShakeRandomness mode) {
  // One strength serves all three axes, and the Vector3 argument leads to the per-axis overload
  // rather than back here. The rotation and scale versions do the same.
  return ShakePosition(t, seconds, Vector3(strength, strength, strength), vibrato, randomness, fadeOut, mode);
}
Tween ShakeRotation(Transform& t, float seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                    ShakeRandomness mode) {
  // As with the rotation punch, the shake's offsets are applied on top of the stored orientation,
  // which keeps a steeply pitched start intact.
  Property p = LocalRotationOffset(t);
  return internal::MakeShake(p.get, p.set, seconds, strength, vibrato, randomness, fadeOut, mode, &t);
}
Tween ShakeRotation(Transform& t, float seconds, float strength, int vibrato, float randomness, bool fadeOut,
                    ShakeRandomness mode) {
  return ShakeRotation(t, seconds, Vector3(strength, strength, strength), vibrato, randomness, fadeOut, mode);
}
Tween ShakeScale(Transform& t, float seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut,
                 ShakeRandomness mode) {
  Property p = LocalScale(t);
  return internal::MakeShake(p.get, p.set, seconds, strength, vibrato, randomness, fadeOut, mode, &t);
}
Tween ShakeScale(Transform& t, float seconds, float strength, int vibrato, float randomness, bool fadeOut,
                 ShakeRandomness mode) {
  return ShakeScale(t, seconds, Vector3(strength, strength, strength), vibrato, randomness, fadeOut, mode);
}

// `end` is a world point, whatever parent the transform has.
Tween Jump(Transform& t, Vector3 end, float power, int jumps, float seconds) {
  Property p = WorldPosition(t);
  return internal::MakeJump(p.get, p.set, end, power, jumps, seconds, &t);
}
// `end` is in the parent's space, so a zero vector lands on the parent's origin.
Tween LocalJump(Transform& t, Vector3 end, float power, int jumps, float seconds) {
  Property p = LocalPosition(t);
  return internal::MakeJump(p.get, p.set, end, power, jumps, seconds, &t);
}

}  // namespace platform::Tweens
