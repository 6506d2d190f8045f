/*
 * Adds a small turn about one own axis to the current rotation each frame; at speed 100, a 0.02 s
 * frame turns 2 degrees.
 */
#include "framework/effects/decor/rotate_asix.h"

#include "platform/time.h"
#include "platform/transform.h"

namespace Tolm {

void RotateAsix::Update() {
    float d = speed * platform::Time::DeltaTime();
    if (isInvert) d = -d;
    platform::Vector3 euler;
    switch (asix) {
        case Asix::X: euler.x = d; break;
        case Asix::Y: euler.y = d; break;
        case Asix::Z: euler.z = d; break;
    }
    transform().Rotate(euler, platform::Space::Self);
}

}  // namespace Tolm
