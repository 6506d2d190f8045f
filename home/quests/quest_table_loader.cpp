/*
 * Parses a quest table into an SO_DailyQuest, one row at a time. Load reads the file and passes
 * its text to LoadFromText, which groups neighbouring rows into sets; Check runs the same path
 * over both shipped tables. Failures inside the parser travel as exceptions and leave it as an
 * Error, so callers deal with Results alone.
 */
#include "home/quests/quest_table_loader.h"

#include <set>

#include "framework/checked_csv_table.h"
#include "platform/asset_root.h"

platform::Result<SO_DailyQuest> QuestTableLoader::Load(const std::filesystem::path& folder, std::string_view file) {
    const std::filesystem::path path = folder / file;
    platform::Result<std::string> text = platform::AssetRoot::ReadText(path);
    if (!text) return text.error();
    return LoadFromText(*text, path.string());
}

platform::Status QuestTableLoader::Check(const std::filesystem::path& dataRoot) {
    // Stops at the first table that fails, so an error in the second shows up only after the first
    // loads.
    for (const char* file : {kDailyFile, kNoelFile}) {
        platform::Result<SO_DailyQuest> loaded = Load(dataRoot / kFolder, file);
        if (!loaded) return loaded.error();
    }
    return platform::Status::Ok();
}

platform::Result<SO_DailyQuest> QuestTableLoader::LoadFromText(std::string_view text, const std::string& fileName) {
    try {
        const CheckedCsvTable table(fileName, text,
                                    {"set", "final_reward", "final_amount", "id", "kind", "name", "reward", "amount", "target"});
        if (table.RowCount() == 0) table.FailTable("set", "no quest sets");
        SO_DailyQuest quests;
        std::set<int32_t> setsSeen, idsOfSet;
        for (size_t row = 0; row < table.RowCount(); ++row) {
            const int32_t day = table.Int(row, "set", 0, 100000);
            const RewardType finalReward = table.Enum<RewardType>(row, "final_reward");
            const int32_t finalAmount = table.Int(row, "final_amount", 0, 1000000);
            std::vector<DailyQuestData>& sets = quests.dailyQuestDatas;
            // A change of set number opens a new set. For rows numbered 1, 1, 2, 1 the last one
            // differs from the open set 2, but 1 is already in setsSeen, so the load fails.
            if (sets.empty() || sets.back().Day != day) {
                if (!setsSeen.insert(day).second) table.Fail(row, "set", "the set's rows must lie together");
                DailyQuestData set;
                set.Day = day;
                set.TypeRewardDay = finalReward;
                set.QuestRewardDay = finalAmount;
                sets.push_back(std::move(set));
                // Ids need to be unique within one set only, so the next set may use them again.
                idsOfSet.clear();
            } else if (sets.back().TypeRewardDay != finalReward) {
                table.Fail(row, "final_reward", "differs from the set's first row");
            } else if (sets.back().QuestRewardDay != finalAmount) {
                table.Fail(row, "final_amount", "differs from the set's first row");
            }
            QuestData quest;
            // CurrentProgress and QuestDone keep their defaults, as they depend on the player's
            // counters and not on the table.
            quest.Id = table.Int(row, "id", 0, 1000000);
            if (!idsOfSet.insert(quest.Id).second) table.Fail(row, "id", "used twice in set " + std::to_string(day));
            quest.TypeQuest = table.Enum<TypeQuest>(row, "kind");
            quest.QuestName = table.Text(row, "name");
            quest.TypeReward = table.Enum<RewardType>(row, "reward");
            quest.QuestReward = table.Int(row, "amount", 0, 1000000);
            quest.TargetProgress = table.Int(row, "target", 0, 100000);
            // The back set is the one this row belongs to, either just opened or matched above.
            sets.back().QuestDatas.push_back(std::move(quest));
        }
        return quests;
    } catch (const CheckedCsvTable::Failure& failure) {
        // Just the table's own failure type is turned into an Error; another exception, such as
        // std::bad_alloc, passes through.
        return platform::Error{platform::ErrorCode::Parse, failure.what()};
    }
}
