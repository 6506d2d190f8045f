// SO_QuestData: the older quest list's asset (one flat list of quests, no day sets). Only the
// older quest list refers to it, and nothing opens that list; it is kept for the data it reads.
// Its one counted kind is UnlockCard, counted as the card-store purchases of the selected
// collection; every other kind counts 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "home/quests/quest_data.h"

class SO_QuestData {
public:
    std::vector<QuestData> _questData;
    std::vector<std::string> _listIDComplete;                  // the claimed ids last split
    std::vector<std::array<std::string, 2>> _iconQuests;       // picture pairs (sprite names)
    std::vector<std::string> _iconRewards;                      // pictures (sprite names)

    const std::vector<QuestData>& QuestDatas() const { return _questData; }

    // `refQuestData` = `questData` with its progress (the store's purchases for UnlockCard).
    void SetQuestData(const QuestData& questData, QuestData& refQuestData) const;
    // Some quest's stored progress equals its target.
    static bool HaveDoneQuest(const std::vector<QuestData>& quests);
    // The first quest whose progress differs from its target, else an empty record.
    static QuestData GetHighestProgressQuest(const std::vector<QuestData>& quests);
    // The list without the quests claimed for `eventName` (whole ids compared); keeps the split
    // claimed list in _listIDComplete.
    std::vector<QuestData> QuestDatasUnClaim(std::string_view eventName);
    // Every quest's progress recomputed, then highest progress / target first (a target of 0
    // counts as complete); equal shares keep their order.
    void SortData(std::vector<QuestData>& quests) const;
    // The picture pair / picture at that index; empty outside the lists.
    std::array<std::string, 2> GetIconQuest(int32_t type) const;
    std::string GetIconReward(int32_t type) const;
    const std::vector<std::array<std::string, 2>>& GetIconQuests() const { return _iconQuests; }
    const std::vector<std::string>& GetIconRewards() const { return _iconRewards; }
    static int32_t GetMinValue(int32_t value, int32_t minValue) { return value < minValue ? value : minValue; }
};
