// QuarnEngine::Timer::TimeControlBehavior: base of behaviours that run on an object clock. The
// clock (a TimeControllerElement) is found on the object or added on first use.
#pragma once

#include "framework/timers/time_controller_element.h"
#include "platform/component.h"
#include "platform/object.h"

namespace QuarnEngine::Timer {

class TimeControlBehavior : public platform::Component {
public:
    TimeControlBehavior() = default;
    TimeControlBehavior(const TimeControlBehavior& other) = default;

    // The cached clock; else the clock on this object; else a new clock on it that follows the
    // group named "Global".
    TimeControllerElement* time();
    // The cached clock; else a new clock on this object with no group set (an existing clock on
    // the object is not looked for).
    TimeControllerElement* timeRaw();

    void RemapReferences(const platform::CloneMap& map) override { map.Remap(_time); }

protected:
    platform::Ref<TimeControllerElement> _time;
};

}  // namespace QuarnEngine::Timer
