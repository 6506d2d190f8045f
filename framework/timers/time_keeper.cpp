/*
 * Keeps an ordered list of timeline groups and translates between names, timeline indexes and live
 * objects. Lookups scan from the front and skip entries whose object is gone, so the first live
 * match wins. Indexes are list positions plus one, which ties their meaning to the order of adding
 * and removing.
 */
#include "framework/timers/time_keeper.h"

#include <algorithm>

#include "framework/timers/time_controller.h"

namespace QuarnEngine::Timer {

int TimeKeeper::getTimeLineIndex(std::string_view pString) const {
    for (std::size_t i = 0; i < timerGroup.size(); ++i) {
        const TimeController* group = timerGroup[i].Get();
        if (group && group->nameGroup == pString) return static_cast<int>(i) + 1;
    }
    return 1;
}

std::vector<std::string> TimeKeeper::getAllTimerName() const {
    std::vector<std::string> names;
    names.reserve(timerGroup.size() + 1);
    names.emplace_back("Root");
    // A group removed with its object keeps its slot (indexes must not shift) with no name.
    for (const auto& group : timerGroup) names.push_back(group ? group->nameGroup : std::string());
    return names;
}

TimeController* TimeKeeper::getTimeController(int pGroup) const {
    // The sign test comes before the cast, because a negative index would turn into a huge
    // unsigned number. With three groups, 1 to 3 pass and 3 reads entry 2; the result is still
    // null if that entry's object is gone.
    if (pGroup <= 0 || static_cast<std::size_t>(pGroup) > timerGroup.size()) return nullptr;
    return timerGroup[static_cast<std::size_t>(pGroup) - 1].Get();
}

TimeController* TimeKeeper::getTimer(std::string_view pGroup) const {
    for (const auto& group : timerGroup)
        if (group && group->nameGroup == pGroup) return group.Get();
    return nullptr;
}

void TimeKeeper::addTimerGroup(TimeController* pController) {
    const bool listed = std::any_of(timerGroup.begin(), timerGroup.end(),
                                    [pController](const auto& group) { return group == pController; });
    if (!listed) timerGroup.emplace_back(pController);
}

void TimeKeeper::removeTimerGroup(TimeController* pController) {
    // Erasing moves later groups down: after removing A from A, B, C, index 2 names C instead of
    // B.
    std::erase_if(timerGroup, [pController](const auto& group) { return group.Unchecked() == pController; });
}

void TimeKeeper::RemapReferences(const platform::CloneMap& map) {
    for (auto& group : timerGroup) map.Remap(group);
}

}  // namespace QuarnEngine::Timer
