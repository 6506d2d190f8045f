/*
 * RotateBeat only refills BeatEffectRatio; Update drains it and derives both spin and scale from
 * the drained value, using the base scale that Start stored.
 */
#include "framework/effects/decor/power_up_back.h"

#include "platform/math/mathf.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace Tolm {

using platform::Mathf;

void PowerUpBack::Start() { DefaultScale = transform().LocalScale().x; }

void PowerUpBack::Update() {
    const float dt = platform::Time::DeltaTime();
    // At DecaySpeed 2 a 0.02 s frame takes 4%, so 1 becomes 0.96.
    BeatEffectRatio = Mathf::Lerp(BeatEffectRatio, 0.0f, dt * DecaySpeed);
    transform().Rotate(platform::Vector3(0.0f, 0.0f, RotationSpeed * BeatEffectRatio * dt), platform::Space::Self);
    const float scale = (ScaleCurve.Evaluate(BeatEffectRatio) + 1.0f) * DefaultScale;
    transform().SetLocalScale(platform::Vector3(scale, scale, scale));
}

void PowerUpBack::RotateBeat() { BeatEffectRatio = 1.0f; }

}  // namespace Tolm
