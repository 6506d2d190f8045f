/*
 * Gives a behaviour its object's clock; both accessors share the cache _time, so whichever runs
 * first decides the clock for both.
 */
#include "framework/timers/time_control_behavior.h"

#include "framework/timers/time_keeper.h"

namespace QuarnEngine::Timer {

TimeControllerElement* TimeControlBehavior::time() {
    if (_time) return _time.Get();
    TimeControllerElement* clock = GetComponent<TimeControllerElement>();
    if (!clock) {
        clock = gameObject().AddComponent<TimeControllerElement>();
        // Only a clock added here gets this group; one already present keeps its own.
        clock->_groupName = TimeKeeper::Instance()->getTimeLineIndex("Global");
    }
    _time = clock;
    return clock;
}

TimeControllerElement* TimeControlBehavior::timeRaw() {
    if (!_time) _time = gameObject().AddComponent<TimeControllerElement>();
    return _time.Get();
}

}  // namespace QuarnEngine::Timer
