// QuarnEngine::Timer::TimeControllerElement: the clock of one object. It follows a timeline group
// (`_groupName`, a timeline index of TimeKeeper) at its own `timeScale`, or, when
// `timeLineParent` is set, runs exactly as that other clock (its own scale is then not applied).
//
//     auto* clock = enemy->AddComponent<TimeControllerElement>();
//     clock->_groupName = TimeKeeper::Instance()->getTimeLineIndex("Enemies");
//     co_yield clock->WaitForSeconds(1.5f);      // 1.5 s of this clock's time
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace QuarnEngine::Timer {

class TimeControllerElement : public platform::Component {
public:
    TimeControllerElement() = default;
    TimeControllerElement(const TimeControllerElement& other) = default;

    // Timeline index of the group it follows (0 = root).
    int _groupName = 0;
    // Another object's clock to follow instead of a group.
    platform::Ref<TimeControllerElement> timeLineParent;
    float timeScale = 1.0f;

    // This frame's step of the clock (see above). Throws std::logic_error when the chain of
    // parent clocks (or of groups) forms a cycle.
    float deltaTime() const;
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value) { timeScale = value; }

    // A wait that ends once the sum of this clock's steps, added once per frame at the end of the
    // frame, reaches `sec`; it ends at once when `sec` <= 0, and when the clock goes away.
    platform::Routine WaitForSeconds(float sec) const;
    // Edit-time aid: `pValue` clamped to at most the number of timeline names - 1.
    int customParent(int pValue, std::string_view pLabel = {}) const;

    // A wait bound to a clock, for code that hands the wait around.
    struct WaitCustom {
        platform::Ref<TimeControllerElement> time;
        // The clock's wait; ends at once without a clock.
        platform::Routine WaitForSeconds(float sec) const;
    };

    void RemapReferences(const platform::CloneMap& map) override { map.Remap(timeLineParent); }

    // The wait behind both WaitForSeconds; takes the clock by reference so a destroyed clock ends it.
    static platform::Routine WaitOn(platform::Ref<TimeControllerElement> clock, float sec);
};

}  // namespace QuarnEngine::Timer
