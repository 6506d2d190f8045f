/*
 * Moves the needle by easing its angle towards one of two limits; contacts only set flags, and
 * LateUpdate passes those and the current angle through Step and stores what comes back.
 */
#include "home/spin/needle.h"

#include <algorithm>

#include "platform/time.h"
#include "platform/transform.h"

void Needle::_StartRotation() {
    // Clearing the fall lets a peg met halfway down send the needle up again, as Step looks at the
    // fall first.
    _rotationStarted = true;
    _returnStarted = false;
}

void Needle::_Return() { _returnStarted = true; }

void Needle::OnPegContact(int peg) {
    if (_lastCollider == peg) return;
    _lastCollider = peg;
    _StartRotation();
}

Needle::Motion Needle::Step(Motion now, float deltaTime, float upAngle, float downAngle) {
    Motion next = now;
    float angle = now.angle;
    if (now.returning) {
        angle += (downAngle - angle) * std::clamp(4.0f * deltaTime, 0.0f, 1.0f);
        if (angle <= downAngle + 5.0f) angle = downAngle;
    } else if (now.rotating) {
        // At 60 frames a second a kick from 0 to 45 first covers a tenth of the way, to 4.5.
        // Easing alone only nears the limit, so from 40 on it snaps.
        angle += (upAngle - angle) * std::clamp(6.0f * deltaTime, 0.0f, 1.0f);
        if (angle >= upAngle - 5.0f) angle = upAngle;
    }
    if (now.rotating || now.returning) next.angle = angle;
    if (next.angle == upAngle) {
        next.returning = true;
    } else if (next.angle == downAngle) {
        next.rotating = false;
        next.returning = false;
    }
    return next;
}

void Needle::LateUpdate() {
    platform::Vector3 euler = transform().LocalEulerAngles();
    // Euler angles read back in 0..360; the needle lives around 0.
    float angle = euler.z > 180.0f ? euler.z - 360.0f : euler.z;
    const Motion next = Step({angle, _rotationStarted, _returnStarted}, platform::Time::DeltaTime(), _upAngle, _downAngle);
    _rotationStarted = next.rotating;
    _returnStarted = next.returning;
    if (next.angle != angle) {
        euler.z = next.angle;
        transform().SetLocalEulerAngles(euler);
    }
}
