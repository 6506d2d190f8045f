/*
 * Works out which quests an event shows today and whether one of them can be claimed, by joining
 * the fixed quest table with the counters and claimed ids of the live DataManager. HaveDoneQuestt
 * picks today's set, HaveDoneQuest computes each record's progress, and CheckQuestUnClaim tests
 * the result against the claimed list. No result is cached here, so each call reads the store
 * again.
 */
#include "home/quests/so_daily_quest.h"

#include "cards/progress/data_manager.h"
#include "framework/custom_debug.h"
#include "home/quests/quest_rules.h"

DailyQuestData SO_DailyQuest::GetDailyQuestData(int32_t day) const {
    if (dailyQuestDatas.empty()) return {};  // the loader refuses such a table
    return dailyQuestDatas[QuestRules::DaySetIndex(day, dailyQuestDatas.size())];
}

DailyQuestData SO_DailyQuest::TodaySet(std::string_view eventName) const {
    return GetDailyQuestData(DataManager::Instance()->QuestDay(eventName));
}

std::string SO_DailyQuest::GetIconReward(RewardType type) const {
    const std::size_t index = type == RewardType::Gold ? 0 : 1;
    return index < _iconRewards.size() ? _iconRewards[index] : std::string();
}

int32_t SO_DailyQuest::Counter(TypeQuest kind, std::string_view eventName) {
    const std::optional<std::string> id = QuestRules::CounterId(kind);
    // A kind without a counter id counts as 0 and the store is not asked.
    return id ? DataManager::Instance()->GetEventTaskProgress(*id, eventName) : 0;
}

void SO_DailyQuest::SetQuestData(const QuestData& questData, QuestData& refQuestData, std::string_view eventName) const {
    refQuestData = QuestRules::WithProgress(questData, Counter(questData.TypeQuest, eventName));
}

bool SO_DailyQuest::CheckQuestUnClaim(const QuestData& questData, std::string_view eventName) const {
    const std::string claimed = DataManager::Instance()->GetListEventTaskComplete(eventName);
    // QuestDone is taken as passed in, so the record must have gone through SetQuestData first;
    // only the claimed state is looked up here.
    const bool isClaimed = QuestRules::IsClaimed(claimed, questData.Id);
    Tolm::CustomDebug::Log("Check Quest UnClaim: " + questData.QuestName + ", Done: " + (questData.QuestDone ? "True" : "False") +
                           ", Claimed: " + (isClaimed ? "True" : "False"));
    return questData.QuestDone && !isClaimed;
}

bool SO_DailyQuest::HaveDoneQuest(const std::vector<QuestData>& quests, std::string_view eventName) const {
    for (const QuestData& quest : quests) {
        // Progress goes into a separate record, so the caller's list stays as it was.
        QuestData computed;
        SetQuestData(quest, computed, eventName);
        if (CheckQuestUnClaim(computed, eventName)) return true;
    }
    return false;
}

bool SO_DailyQuest::HaveDoneQuestt(std::string_view eventName) const {
    return HaveDoneQuest(TodaySet(eventName).QuestDatas, eventName);
}
