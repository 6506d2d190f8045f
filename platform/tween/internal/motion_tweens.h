#pragma once
// Punch, shake and jump of any 3D value reached through a getter and a setter; the transform and UI
// tweens build on these. Internal to the tween library (the shapes are described in
// transform_tweens.h).

#include <functional>

#include "platform/math/vector3.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"

namespace platform::internal {

using Vector3Getter = std::function<Vector3()>;
using Vector3Setter = std::function<void(Vector3)>;

// The punch offset (as a fraction of the punch) at progress t.
float PunchWave(float t, int vibrato, float elasticity);

Tween MakeValueTween(Vector3Getter getter, Vector3Setter setter, Vector3 end, float seconds, Object* target);
Tween MakePunch(Vector3Getter getter, Vector3Setter setter, Vector3 punch, float seconds, int vibrato,
                float elasticity, Object* target);
Tween MakeShake(Vector3Getter getter, Vector3Setter setter, float seconds, Vector3 strength, int vibrato,
                float randomness, bool fadeOut, ShakeRandomness mode, Object* target);
Tween MakeJump(Vector3Getter getter, Vector3Setter setter, Vector3 end, float power, int jumps, float seconds,
               Object* target);

}  // namespace platform::internal
