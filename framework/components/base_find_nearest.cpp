/*
 * One search gathers the colliders in range, narrows them to the closest, casts rays toward it and
 * ends in one of the two subclass hooks. visibleTargets and targetsInViewRadius are rebuilt by
 * each search, while nearestObject carries over to the next. A null origin returns before any of
 * this state is touched.
 */
#include "framework/components/base_find_nearest.h"

#include <cmath>
#include <string>

#include "framework/internal/text_form.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/math/quaternion.h"
#include "platform/physics/physics.h"
#include "platform/time.h"

namespace Tolm {
namespace {

// `from` turned toward `to` by at most maxRadians (both directions of any length).
platform::Vector3 RotateTowards(platform::Vector3 from, platform::Vector3 to, float maxRadians) {
    const platform::Vector3 a = from.normalized(), b = to.normalized();
    // Angle is in degrees and maxRadians in radians, hence the factor pi / 180; AngleAxis below
    // gets the reverse conversion.
    const float angle = platform::Vector3::Angle(a, b) * 0.017453292f;
    // Returning b itself once the rest fits the step prevents overshoot: with 0.05 radians left
    // and 0.06 allowed, the result is the target direction. The second test keeps nearly parallel
    // vectors, whose cross product gives no usable axis, out of the turn below.
    if (angle <= maxRadians || angle < 1e-6f) return b;
    platform::Vector3 axis = platform::Vector3::Cross(a, b);
    if (axis.sqrMagnitude() < 1e-12f) axis = platform::Vector3::up;  // opposite: any perpendicular turn
    return platform::Quaternion::AngleAxis(maxRadians * 57.29578f, axis) * a;
}

}  // namespace

void BaseFindNearest::FindVisibleTargets(platform::Transform* _transOrigin, platform::Transform* _rot, float _fovDistanceCheck,
                                         float _positionYStartCheckRaycast, float _timeSmooth) {
    if (!_transOrigin) return;
    visibleTargets.clear();
    float best = _fovDistanceCheck;
    float shown = _fovDistanceCheck;
    targetsInViewRadius = platform::Physics::OverlapSphere(transform().Position(), _fovDistanceCheck, targetMask);
    const platform::Vector3 origin = _transOrigin->Position();
    for (platform::Collider* collider : targetsInViewRadius) {
        const float d = platform::Vector3::Distance(origin, collider->transform().Position());
        // The comparison is strict and best starts at the radius, so the first of two equally
        // distant colliders wins and one positioned exactly at the radius is not taken.
        if (d < best) {
            best = d;
            shown = d;
            nearestObject = &collider->transform();
        }
        // Still null if no collider has been near enough in this search or an earlier one, and the
        // ray needs its position.
        if (!nearestObject) continue;
        const platform::Vector3 start = origin + platform::Vector3(0, _positionYStartCheckRaycast, 0);
        const platform::Vector3 direction = nearestObject->Position() - origin;
        if (!platform::Physics::Raycast(start, direction, nullptr, d, blockMask)) visibleTargets.push_back(nearestObject.Get());
    }
    // An earlier nearestObject is not enough by itself: visibleTargets was cleared above, so a ray
    // must have run clear in this search.
    if (nearestObject && !visibleTargets.empty()) {
        // Called before the turn, so the subclass acts while _rot still has its previous rotation.
        CallActionWhenObjectInVisible();
        if (_rot) {
            const platform::Vector3 toward = nearestObject->Position() - origin;
            // The step scales with frame time: a _timeSmooth of 3 and a frame of 0.02 seconds
            // allow 0.06 radians, about 3.4 degrees.
            const platform::Vector3 facing = RotateTowards(_rot->Forward(), toward, platform::Time::DeltaTime() * _timeSmooth);
            _rot->SetRotation(platform::Quaternion::LookRotation(facing));
        }
        platform::Log::Info("Nearest Object: " + nearestObject->gameObject().Name() + ": Distance: " + Tolm::internal::TextForm(shown));
        return;
    }
    platform::Log::Info("There is no Object in the given radius");
    CallActionWhenObjectOutVisible();
    _transOrigin->SetLocalRotation(platform::Quaternion::identity);
}

}  // namespace Tolm
