// QuarnEngine::Timer::TimeController: one named timeline group whose time runs at `timScale`
// relative to its parent group (timeline index `_parent`, 0 = the root frame clock).
//
// A group's step is the frame step times the scales of the group and all its ancestors. A parent
// chain that loops back on itself is a fault of the scene data: getDeltaTime refuses it with
// std::logic_error instead of recursing without end.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"

namespace QuarnEngine::Timer {

class TimeController : public platform::Component {
public:
    TimeController() = default;
    TimeController(const TimeController& other) = default;

    std::string nameGroup;
    // Timeline index of the parent group (0 = root).
    int _parent = 0;
    // Scale relative to the parent.
    float timScale = 1.0f;

    // This frame's step of the group: the parent's step (the parent group's getDeltaTime when
    // `_parent` names a live group, else the platform's frame step) times `timScale`.
    // Throws std::logic_error when the parent chain forms a cycle.
    float getDeltaTime() const;
    // The platform's frame step, without any group scale.
    float deltaTime() const;
    float TimScale() const { return timScale; }
    void SetTimScale(float value) { timScale = value; }
    // Edit-time aid: `pValue` clamped to at most the number of timeline names - 1 (`pLabel` names
    // the field being edited and is not used).
    int customParent(int pValue, std::string_view pLabel = {}) const;
};

}  // namespace QuarnEngine::Timer
