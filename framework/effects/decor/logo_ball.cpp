/*
 * Drifts an object by sampling two noise tracks each frame and adding them to the position taken
 * in Start.
 */
#include "framework/effects/decor/logo_ball.h"

#include "platform/math/mathf.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace Tolm {

using platform::Mathf;
using platform::Vector3;

void LogoBall::Start() { originalPosition = transform().LocalPosition(); }

void LogoBall::Update() {
    const float x = platform::Time::TimeSinceStart() * speed + offset * Mathf::PI;
    const float u = Mathf::PerlinNoise(x, offset);
    const float w = Mathf::PerlinNoise(x, offset * 10.0f);
    const float k = distance * 1.25f;
    // With distance 5, k is 6.25, so a noise value of 0.5 gives (0.5 - 2.5) * 6.25 = -12.5.
    transform().SetLocalPosition(originalPosition + Vector3::up * ((u - distance / 2.0f) * k) +
                                 Vector3::right * ((w - distance / 2.0f) * k));
}

}  // namespace Tolm
