/*
 * Computes an object clock's step per frame and the waits that count it. deltaTime follows parent
 * clocks to the last one and scales that clock's group step, or the plain frame step. Both
 * WaitForSeconds forms pass to WaitOn, which sums these steps.
 */
#include "framework/timers/time_controller_element.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "framework/timers/time_controller.h"
#include "framework/timers/time_keeper.h"
#include "platform/time.h"

namespace QuarnEngine::Timer {

float TimeControllerElement::deltaTime() const {
    // A clock with a parent clock is exactly that clock; follow the chain to the one that owns a
    // group, refusing a loop.
    const TimeControllerElement* clock = this;
    std::vector<const TimeControllerElement*> seen;
    while (const TimeControllerElement* parent = clock->timeLineParent.Get()) {
        seen.push_back(clock);
        // The current clock is already in seen, so one that is its own parent is caught too.
        if (std::find(seen.begin(), seen.end(), parent) != seen.end())
            throw std::logic_error("TimeControllerElement: the parent clocks of \"" + Name() +
                                   "\" form a cycle; clear timeLineParent on one of them");
        clock = parent;
    }
    const TimeController* group =
        clock->_groupName > 0 ? TimeKeeper::Instance()->getTimeController(clock->_groupName) : nullptr;
    const float step = group ? group->getDeltaTime() : platform::Time::DeltaTime();
    // Only the last clock's scale counts: a step of 0.02 at timeScale 0.5 gives 0.01.
    return step * clock->timeScale;
}

platform::Routine TimeControllerElement::WaitOn(platform::Ref<TimeControllerElement> clock, float sec) {
    if (sec <= 0.0f) co_return;
    float passed = 0.0f;
    while (passed < sec) {
        co_yield platform::WaitForEndOfFrame{};
        // The clock may be destroyed during the yield, so it is tested after each resume.
        if (!clock) co_return;
        passed += clock->deltaTime();
    }
}

platform::Routine TimeControllerElement::WaitForSeconds(float sec) const {
    return WaitOn(platform::Ref<TimeControllerElement>(const_cast<TimeControllerElement*>(this)), sec);
}

platform::Routine TimeControllerElement::WaitCustom::WaitForSeconds(float sec) const { return WaitOn(time, sec); }

int TimeControllerElement::customParent(int pValue, std::string_view) const {
    const int last = static_cast<int>(TimeKeeper::Instance()->getAllTimerName().size()) - 1;
    // Only the upper end is limited: with 3 names, 5 becomes 2 and -1 stays -1.
    return std::min(pValue, last);
}

}  // namespace QuarnEngine::Timer
