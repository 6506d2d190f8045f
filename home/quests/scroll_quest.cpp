/*
 * Keeps the quest lists in step and pays the done quests in one timed pass. ClaimAll starts a
 * routine only when the unclaimed list holds a done quest; the routine gathers the rows, waits,
 * pays each done entry of _listData and removes it from both lists. The callback comes last on
 * either path.
 */
#include "home/quests/scroll_quest.h"

#include <algorithm>
#include <stdexcept>

#include "platform/game_object.h"

namespace {

bool Done(const QuestData& quest) { return quest.CurrentProgress == quest.TargetProgress; }

template <class T>
void RemoveFirst(std::vector<T>& list, const T& value) {
    // Compares whole quests, so a copy whose progress has since changed is not found and the list
    // stays as it is.
    if (auto it = std::find(list.begin(), list.end(), value); it != list.end()) list.erase(it);
}

}  // namespace

void ScrollQuest::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_recyclableScrollRect);
    for (auto& row : _listItemQuest) map.Remap(row);
}

void ScrollQuest::RemoveData(int index) {
    const auto within = [index](const std::vector<::QuestData>& list) {
        return index >= 0 && static_cast<size_t>(index) < list.size();
    };
    // Both lists are checked before either is touched, so a throw leaves them unchanged.
    if (!within(_listDataUnClaim) || !within(_listData)) throw std::out_of_range("ScrollQuest::RemoveData: index out of range");
    _listDataUnClaim.erase(_listDataUnClaim.begin() + index);
    _listData.erase(_listData.begin() + index);
}

void ScrollQuest::RemoveData(const ::QuestData& quest) {
    RemoveFirst(_listDataUnClaim, quest);
    RemoveFirst(_listData, quest);
}

void ScrollQuest::ClaimAll(std::function<void()> callback) {
    if (!SO_QuestData::HaveDoneQuest(_listDataUnClaim)) {
        if (callback) callback();
        return;
    }
    StartRoutine(ClaimAllRoutine(std::move(callback)));
}

platform::Routine ScrollQuest::ClaimAllRoutine(std::function<void()> callback) {
    co_yield platform::WaitForSeconds{kCollectWait};
    _listItemQuest.clear();
    if (_recyclableScrollRect && _recyclableScrollRect->content) {
        for (ItemQuest* row : _recyclableScrollRect->content->gameObject().GetComponentsInChildren<ItemQuest>())
            _listItemQuest.emplace_back(row);
    }
    co_yield platform::WaitForSeconds{kPayWait};
    // Runs backwards, so a removal does not shift the entries still to be visited.
    for (size_t i = _listData.size(); i-- > 0;) {
        // The size is tested again because the list can shrink between steps.
        if (i >= _listData.size() || !Done(_listData[i])) continue;
        // A copy, as RemoveData erases the entry itself.
        const ::QuestData quest = _listData[i];
        ItemQuest::Pay(quest);
        RemoveData(quest);
    }
    if (callback) callback();
}
