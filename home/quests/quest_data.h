// The quest records: one quest (QuestData), one day set of quests with its final reward
// (DailyQuestData), and the quest kinds (TypeQuest). Values, copied freely; the shipped quest
// tables (data/home/quests_daily.csv, quests_noel.csv) fill them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/utils/enum_utils.h"
#include "home/rewards/reward_type.h"

// What a quest counts. Each kind reads one stored task counter (QuestRules::CounterId).
enum class TypeQuest : int32_t {
    OpenPack = 0,
    UnlockCard = 1,
    UpgradeCard = 2,  // no counter: never done unless its target is 0
    MatchPair = 3,
    MatchPuzzle = 4,
    JigsawPuzzle = 5,
    SortPuzzle = 6,
    PlayPvp = 7,
    WinStreakPvp = 8,
    GiftBox = 9,
    SpecialPack = 10,
    DailySpin = 11,
    Gacha = 12,  // counted for the daily event only
};

template <>
struct Tolm::Utils::EnumNames<TypeQuest> {
    static constexpr std::pair<TypeQuest, std::string_view> entries[] = {
        {TypeQuest::OpenPack, "OpenPack"},         {TypeQuest::UnlockCard, "UnlockCard"},
        {TypeQuest::UpgradeCard, "UpgradeCard"},   {TypeQuest::MatchPair, "MatchPair"},
        {TypeQuest::MatchPuzzle, "MatchPuzzle"},   {TypeQuest::JigsawPuzzle, "JigsawPuzzle"},
        {TypeQuest::SortPuzzle, "SortPuzzle"},     {TypeQuest::PlayPvp, "PlayPvp"},
        {TypeQuest::WinStreakPvp, "WinStreakPvp"}, {TypeQuest::GiftBox, "GiftBox"},
        {TypeQuest::SpecialPack, "SpecialPack"},   {TypeQuest::DailySpin, "DailySpin"},
        {TypeQuest::Gacha, "Gacha"}};
};

struct QuestData {
    int32_t Id = 0;  // unique within a set; its decimal text is what the claimed list stores
    ::TypeQuest TypeQuest = ::TypeQuest::OpenPack;
    std::string QuestName;
    RewardType TypeReward = RewardType::Gold;
    int32_t QuestReward = 0;      // gold in stored units
    int32_t CurrentProgress = 0;  // computed, never above the target
    int32_t TargetProgress = 0;
    bool QuestDone = false;       // computed: progress equals target
    int32_t GemCount = 0;         // summed by DailyQuestData::GetRewardDay; nothing else reads it

    bool operator==(const QuestData&) const = default;
};

struct DailyQuestData {
    int32_t Day = 0;  // informative: sets are picked by position
    // The final reward, paid once every quest of the set was claimed: gold for Gold, gems otherwise.
    RewardType TypeRewardDay = RewardType::Gem;
    int32_t QuestRewardDay = 0;
    std::vector<QuestData> QuestDatas;  // display order

    int32_t GetRewardDay() const {
        int32_t sum = 0;
        for (const QuestData& quest : QuestDatas) sum += quest.GemCount;
        return sum;
    }
    void SetRewardDay(int32_t value) { QuestRewardDay = value; }
};
