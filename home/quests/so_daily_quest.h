// SO_DailyQuest: the quest sets of one quest event (the daily quests or the seasonal event), read
// from a shipped table (QuestTableLoader), and the progress of its quests computed from the
// player's stored task counters. The player-data store holds one per event (soDailyQuest,
// soNoelQuest); each event picks its set with its own day counter (DataManager::QuestDay(event)).
//
//   const SO_DailyQuest& quests = *DataManager::Instance()->soDailyQuest;
//   DailyQuestData today = quests.TodaySet(Const::Event::Daily);
//   QuestData shown;
//   quests.SetQuestData(today.QuestDatas[0], shown, Const::Event::Daily);   // progress from counters
//   bool lit = quests.HaveDoneQuestt(Const::Event::Daily);                   // something to claim
//
// Reads go through the live DataManager (main thread only).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "home/quests/quest_data.h"

class SO_DailyQuest {
public:
    // The day sets in rotation order.
    std::vector<DailyQuestData> dailyQuestDatas;
    // Reward pictures (sprite names): entry 0 for Gold, entry 1 for every other kind.
    std::vector<std::string> _iconRewards{"icon_gold", "icon_gem"};

    // The set at position max(day mod n, 0); an empty set when the table has none.
    DailyQuestData GetDailyQuestData(int32_t day) const;
    // The set the event's stored day counter picks.
    DailyQuestData TodaySet(std::string_view eventName) const;
    std::string GetIconReward(RewardType type) const;
    // `refQuestData` = `questData` with its progress from the stored counter of `eventName`.
    void SetQuestData(const QuestData& questData, QuestData& refQuestData, std::string_view eventName) const;
    // Done and not in the event's claimed list.
    bool CheckQuestUnClaim(const QuestData& questData, std::string_view eventName) const;
    // Some quest of `quests`, with its progress computed, is claimable.
    bool HaveDoneQuest(const std::vector<QuestData>& quests, std::string_view eventName) const;
    // HaveDoneQuest over the event's current set (the name is historic).
    bool HaveDoneQuestt(std::string_view eventName) const;
    static int32_t GetMinValue(int32_t value, int32_t minValue) { return value < minValue ? value : minValue; }

    // The stored counter a quest of that kind reads for the event (0 for kinds without one).
    static int32_t Counter(TypeQuest kind, std::string_view eventName);
};
