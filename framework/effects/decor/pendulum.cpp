/*
 * Sets the local rotation outright each frame from absolute game time, so no error builds up; the
 * phase offset is random * speed, at most 1.5 radians by default.
 */
#include "framework/effects/decor/pendulum.h"

#include "platform/engine.h"
#include "platform/math/mathf.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace Tolm {

using platform::Mathf;

void Pendulum::Awake() {
    if (randomStart) random = platform::Engine::Current().Random().Value();
}

void Pendulum::Update() {
    const float angle = limit * Mathf::Sin(platform::Time::TimeSinceStart() + random * speed);
    transform().SetLocalRotation(platform::Quaternion::Euler(0.0f, 0.0f, angle));
}

}  // namespace Tolm
