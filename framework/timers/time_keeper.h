// QuarnEngine::Timer::TimeKeeper: the registry of timeline groups, a persistent singleton kept
// across scene loads.
//
// Timeline indexes: 0 is the root (the platform's frame clock, already following the global time
// scale); index i >= 1 is entry i - 1 of `timerGroup`. Groups are registered when the scene is
// built; while the game runs the registry is only read.
//
//     auto* keeper = TimeKeeper::Instance();
//     keeper->addTimerGroup(slowMotion);                 // index 1
//     element->_groupName = keeper->getTimeLineIndex("SlowMotion");
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/quarn_engine/core/persistent_singleton.h"
#include "platform/object.h"

namespace QuarnEngine::Timer {

class TimeController;

class TimeKeeper : public Core::PersistentSingleton<TimeKeeper> {
public:
    TimeKeeper() = default;
    TimeKeeper(const TimeKeeper& other) = default;

    // The groups in timeline order (entry i is timeline index i + 1).
    std::vector<platform::Ref<TimeController>> timerGroup;

    // 1 + the position of the first group named `pString`; 1 when none has that name (a missing
    // name falls on the first group, not on the root).
    int getTimeLineIndex(std::string_view pString) const;
    // "Root", then every group's name in list order.
    std::vector<std::string> getAllTimerName() const;
    // The group of timeline index `pGroup`; null for the root, a negative index or past the end.
    TimeController* getTimeController(int pGroup) const;
    // The first group named `pGroup`, else null.
    TimeController* getTimer(std::string_view pGroup) const;
    // Appends the group unless it is listed already.
    void addTimerGroup(TimeController* pController);
    // Removes the group from the list (every entry of it).
    void removeTimerGroup(TimeController* pController);

    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace QuarnEngine::Timer
