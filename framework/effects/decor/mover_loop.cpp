/*
 * Swings an object around its start position on a sine, optionally after a random wait.
 */
#include "framework/effects/decor/mover_loop.h"

#include "platform/engine.h"
#include "platform/math/mathf.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace Tolm {

using platform::Mathf;

void MoverLoop::Start() {
    originalPosition = transform().LocalPosition();
    randomEnableTimeMax = platform::Engine::Current().Random().Value();
}

void MoverLoop::Update() {
    if (randomEnable) {
        randomEnableTime += platform::Time::DeltaTime();
        if (randomEnableTime < randomEnableTimeMax) return;
    }
    // The phase comes from the global clock, not from the end of the wait, so a delayed mover
    // joins its swing partway.
    float s = Mathf::Sin(platform::Time::TimeSinceStart() * speed + offset * Mathf::PI);
    if (noNegatives) s = Mathf::Abs(s);
    transform().SetLocalPosition(originalPosition + direction * s);
}

}  // namespace Tolm
