// ScrollQuest: the quest list of the older quest dialog (QuestDialog), a recycling scroll list
// over a flat quest asset. Its filling operations (InitData, SetCell, Refresh, Refresh2) do
// nothing and nothing adds to its lists, so it shows no quests; the list operations still work
// on whatever the lists hold.
//
// ClaimAll(callback): when some unclaimed quest is done, a timed routine waits 0.15 s, collects
// the rows under the list's content, waits 1.5 s, then walks the quests from the last to the first
// paying and removing each done one, and runs the callback; otherwise the callback runs at once.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "home/quests/item_quest.h"
#include "home/quests/quest_data.h"
#include "home/quests/so_quest_data.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/recyclable_scroll_rect.h"

class ScrollQuest : public platform::Component {
public:
    static constexpr float kCollectWait = 0.15f;
    static constexpr float kPayWait = 1.5f;

    platform::Ref<platform::ui::RecyclableScrollRect> _recyclableScrollRect;
    std::shared_ptr<SO_QuestData> _questData;
    int _dataLength = 0;
    std::vector<::QuestData> _listData;
    std::vector<platform::Ref<ItemQuest>> _listItemQuest;
    bool CanRefresh = false;
    std::vector<::QuestData> _listDataUnClaim;

    ScrollQuest() = default;
    ScrollQuest(const ScrollQuest& other) = default;
    void RemapReferences(const platform::CloneMap& map) override;

    const std::vector<::QuestData>& QuestData() const { return _listData; }
    int GetItemCount() const { return static_cast<int>(_listData.size()); }

    void InitData() {}
    void SetCell(platform::GameObject*, int) {}
    void Refresh() {}
    void Refresh2() {}

    // Removes position `index` from the unclaimed list and the list; an index outside either
    // list is a programming fault (std::out_of_range, nothing removed).
    void RemoveData(int index);
    // Removes the first record equal to `quest` from both lists, where there is one.
    void RemoveData(const ::QuestData& quest);

    void ClaimAll(std::function<void()> callback);

private:
    platform::Routine ClaimAllRoutine(std::function<void()> callback);
};
