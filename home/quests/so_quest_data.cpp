/*
 * Computes progress for a flat quest list, and filters, orders and looks up its records.
 * SetQuestData is the step that reads a live count; HaveDoneQuest and GetHighestProgressQuest
 * compare whatever progress the records already hold, so the records need SetQuestData or SortData
 * first.
 */
#include "home/quests/so_quest_data.h"

#include <algorithm>

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "home/quests/quest_rules.h"

void SO_QuestData::SetQuestData(const QuestData& questData, QuestData& refQuestData) const {
    int32_t counter = 0;
    if (questData.TypeQuest == TypeQuest::UnlockCard) {
        const CardDataManager* cards = DataManager::Instance()->cardData;
        // Without a card catalogue the count stays 0.
        counter = cards ? static_cast<int32_t>(cards->GetListCardBoughtItemShop().size()) : 0;
    }
    refQuestData = QuestRules::WithProgress(questData, counter);
}

bool SO_QuestData::HaveDoneQuest(const std::vector<QuestData>& quests) {
    return std::any_of(quests.begin(), quests.end(),
                       [](const QuestData& quest) { return quest.CurrentProgress == quest.TargetProgress; });
}

QuestData SO_QuestData::GetHighestProgressQuest(const std::vector<QuestData>& quests) {
    for (const QuestData& quest : quests) {
        // This takes the first incomplete quest in list order, so it is the highest only in a list
        // sorted by SortData: from 3/3, 4/5, 1/5 it returns 4/5.
        if (quest.CurrentProgress != quest.TargetProgress) return quest;
    }
    return {};
}

std::vector<QuestData> SO_QuestData::QuestDatasUnClaim(std::string_view eventName) {
    const std::string claimed = DataManager::Instance()->GetListEventTaskComplete(eventName);
    _listIDComplete.clear();
    std::size_t start = 0;
    // The text never changes in the loop, so this test only skips an empty list; the break after
    // the last piece ends the loop. "7,12" gives "7" and "12".
    while (!claimed.empty()) {
        const std::size_t comma = claimed.find(',', start);
        _listIDComplete.push_back(claimed.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    std::vector<QuestData> unclaimed;
    for (const QuestData& quest : _questData) {
        if (!QuestRules::IsClaimed(claimed, quest.Id)) unclaimed.push_back(quest);
    }
    return unclaimed;
}

void SO_QuestData::SortData(std::vector<QuestData>& quests) const {
    // One record can be both input and output because the assignment comes last.
    for (QuestData& quest : quests) SetQuestData(quest, quest);
    auto share = [](const QuestData& quest) {
        // The target test avoids a division by zero, and the casts keep 1 of 4 at 0.25 instead of
        // 0.
        return quest.TargetProgress <= 0 ? 1.0f : static_cast<float>(quest.CurrentProgress) / static_cast<float>(quest.TargetProgress);
    };
    std::stable_sort(quests.begin(), quests.end(), [&](const QuestData& a, const QuestData& b) { return share(a) > share(b); });
}

std::array<std::string, 2> SO_QuestData::GetIconQuest(int32_t type) const {
    if (type < 0 || static_cast<std::size_t>(type) >= _iconQuests.size()) return {};
    return _iconQuests[static_cast<std::size_t>(type)];
}

std::string SO_QuestData::GetIconReward(int32_t type) const {
    if (type < 0 || static_cast<std::size_t>(type) >= _iconRewards.size()) return {};
    return _iconRewards[static_cast<std::size_t>(type)];
}
