/*
 * Checks the speed, direction and axis of two spinner components that share the same behaviour. A
 * template runs one scenario for either type and any axis, stepping an engine at a fixed frame
 * time and comparing the rotation after each frame. A separate test covers the non-inverted
 * direction and a stopped time scale.
 */
#include "framework/effects/decor/rotator.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/effects/decor/rotate_asix.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "platform/transform.h"

namespace {

using platform::Quaternion;
using platform::Vector3;

// Both spinners, each about each axis: speed 100 inverted at 50 frames per second turns -2 degrees
// a frame about the object's own axis (here after a start tilt, so a world-axis turn would differ).
template <class TSpinner>
void ExpectTurnsMinusTwoDegreesPerFrame(typename TSpinner::Asix axis, Vector3 unitAxis, const std::string& label) {
    // Names the spinner and axis in a failure, since six calls share this body.
    SCOPED_TRACE(label);
    platform::Engine engine;
    auto* object = platform::GameObject::Create("Spinner");
    const Quaternion tilt = Quaternion::Euler(30, 40, 50);
    object->transform().SetLocalRotation(tilt);
    // Only the axis is set, so the components' own defaults for speed and inversion are under
    // test: -100 degrees per second * 0.02 s = -2 degrees a frame.
    auto* spinner = object->AddComponent<TSpinner>();
    spinner->asix = axis;

    for (int frame = 1; frame <= 3; ++frame) {
        engine.Step(0.02);
        // Multiplying on the right turns about the object's own axis; tilt on the right-hand side
        // would mean a turn about the parent's axis. The target is rebuilt from the tilt, at -2,
        // -4 and -6 degrees.
        const Quaternion expected = tilt * Quaternion::AngleAxis(-2.0f * frame, unitAxis);
        EXPECT_LT(Quaternion::Angle(object->transform().LocalRotation(), expected), 0.01f) << "frame " << frame;
    }
}

TEST(RotatorTest, InvertedSpeedHundredAtFiftyFpsTurnsMinusTwoDegreesAFrameAboutTheChosenOwnAxis) {
    ExpectTurnsMinusTwoDegreesPerFrame<Tolm::Rotator>(Tolm::Rotator::Asix::X, Vector3::right, "Rotator X");
    ExpectTurnsMinusTwoDegreesPerFrame<Tolm::Rotator>(Tolm::Rotator::Asix::Y, Vector3::up, "Rotator Y");
    ExpectTurnsMinusTwoDegreesPerFrame<Tolm::Rotator>(Tolm::Rotator::Asix::Z, Vector3::forward, "Rotator Z");
    ExpectTurnsMinusTwoDegreesPerFrame<Tolm::RotateAsix>(Tolm::RotateAsix::Asix::X, Vector3::right, "RotateAsix X");
    ExpectTurnsMinusTwoDegreesPerFrame<Tolm::RotateAsix>(Tolm::RotateAsix::Asix::Y, Vector3::up, "RotateAsix Y");
    ExpectTurnsMinusTwoDegreesPerFrame<Tolm::RotateAsix>(Tolm::RotateAsix::Asix::Z, Vector3::forward, "RotateAsix Z");
}

TEST(RotatorTest, NotInvertedTurnsThePositiveWayAndFollowsTheTimeScale) {
    platform::Engine engine;
    auto* object = platform::GameObject::Create("Spinner");
    auto* spinner = object->AddComponent<Tolm::Rotator>();
    spinner->asix = Tolm::Rotator::Asix::Z;
    spinner->isInvert = false;
    engine.Step(0.1);
    // 100 degrees per second for 0.1 s, now with a positive sign.
    EXPECT_NEAR(object->transform().LocalEulerAngles().z, 10.0f, 1e-3f);
    // At time scale 0 a frame lasts no game time, so the angle has to stay at 10.
    platform::Time::SetTimeScale(0);
    engine.Step(0.1);
    EXPECT_NEAR(object->transform().LocalEulerAngles().z, 10.0f, 1e-3f);
}

}  // namespace
