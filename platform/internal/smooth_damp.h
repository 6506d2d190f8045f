#pragma once
// Vector form of Mathf::SmoothDamp shared by Vector2 and Vector3 (not for direct use).

#include "platform/math/mathf.h"

namespace platform::internal {

template <class V>
V SmoothDampVector(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed, float deltaTime) {
  smoothTime = Mathf::Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  V change = current - target;
  V originalTarget = target;
  change = V::ClampMagnitude(change, maxSpeed * smoothTime);
  target = current - change;
  V temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  V output = target + (change + temp) * decay;
  // Never overshoot: land on the target and stop.
  if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    currentVelocity = V::zero;
  }
  return output;
}

}  // namespace platform::internal
