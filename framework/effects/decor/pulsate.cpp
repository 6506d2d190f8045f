/*
 * OnEnable picks the wait and the base scale; Update counts the wait down, then writes the scale
 * from that base, so changes do not compound.
 */
#include "framework/effects/decor/pulsate.h"

#include "platform/math/mathf.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace Tolm {

using platform::Mathf;

void Pulsate::OnEnable() {
    appearer = GetComponent<Appearer>();
    if (appearer) {
        currentDelay = delay + appearer->duration + appearer->appearAfter;
        originalScale = platform::Vector3::one;
    } else {
        currentDelay = delay;
        originalScale = transform().LocalScale();
    }
}

void Pulsate::Update() {
    if (currentDelay > 0.0f) {
        currentDelay -= platform::Time::DeltaTime();
        return;
    }
    // The phase follows global time, not the end of the wait, so the first pulse may start
    // anywhere on the sine.
    float sine = Mathf::Sin(platform::Time::TimeSinceStart() * speed);
    if (oneSided) sine = Mathf::Abs(sine);
    const float s = amount * sine;
    transform().SetLocalScale(originalScale + ratio * s);
}

}  // namespace Tolm
