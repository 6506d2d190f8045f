// Tolm::BaseFindNearest: finds the nearest target collider within a radius, checks that nothing
// on the blocking layers stands between, and turns a transform toward it; a subclass decides when
// to search and what to do when a target is or is not in sight.
//
//   class Turret : public Tolm::BaseFindNearest {
//       void Update() override { FindVisibleTargets(&transform(), head, 20, 1.5f, 3.0f); }
//       void CallActionWhenObjectInVisible() override { Fire(); }
//       void CallActionWhenObjectOutVisible() override {}
//   };
//
// The nearest target is kept between searches: a search that finds nothing closer aims its
// line-of-sight test at the earlier one.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/physics/collider.h"
#include "platform/transform.h"

namespace Tolm {

class BaseFindNearest : public platform::Component {
public:
    platform::Ref<platform::Transform> Pivot;
    std::vector<platform::Transform*> visibleTargets;
    int targetMask = 0;
    int blockMask = 0;
    std::vector<platform::Collider*> targetsInViewRadius;
    platform::Ref<platform::Transform> nearestObject;

    // One search from `_transOrigin` (rays start `_positionYStartCheckRaycast` higher), turning
    // `_rot` by at most frame time x `_timeSmooth` radians toward the target.
    virtual void FindVisibleTargets(platform::Transform* _transOrigin, platform::Transform* _rot, float _fovDistanceCheck,
                                    float _positionYStartCheckRaycast, float _timeSmooth);
    virtual void CallActionWhenObjectInVisible() = 0;
    virtual void CallActionWhenObjectOutVisible() = 0;
};

}  // namespace Tolm
