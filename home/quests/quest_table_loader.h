// QuestTableLoader: reads the quest sets of one event from a shipped table under data/home/:
// quests_daily.csv for the daily quests, quests_noel.csv for the seasonal event.
//
//   platform::Result<SO_DailyQuest> daily = QuestTableLoader::Load(data / "home", QuestTableLoader::kDailyFile);
//
// Columns: set,final_reward,final_amount,id,kind,name,reward,amount,target. One row per quest in
// display order; the rows of one set lie together, in rotation order, and repeat the set's final
// reward (final_reward a RewardType name, final_amount its amount). `kind` is a TypeQuest name,
// `reward` a RewardType name, `amount` the quest's reward (gold in stored units), `target` the
// count needed. A missing or empty file, a bad cell, a set split apart or with a differing final
// reward, or an id used twice within a set fails the load with one message naming file, line and
// field.
#pragma once

#include <filesystem>
#include <string_view>

#include "home/quests/so_daily_quest.h"
#include "platform/result.h"

class QuestTableLoader {
public:
    static constexpr const char* kFolder = "home";
    static constexpr const char* kDailyFile = "quests_daily.csv";
    static constexpr const char* kNoelFile = "quests_noel.csv";

    [[nodiscard]] static platform::Result<SO_DailyQuest> Load(const std::filesystem::path& folder, std::string_view file);
    [[nodiscard]] static platform::Result<SO_DailyQuest> LoadFromText(std::string_view text, const std::string& fileName);
    // The data check: Ok when both tables under `dataRoot`/home load.
    [[nodiscard]] static platform::Status Check(const std::filesystem::path& dataRoot);
};
