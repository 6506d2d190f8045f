// The shipped quest tables and the loader's refusals, each naming file, line and field.
#include "home/quests/quest_table_loader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Built from the source directory that the build defines, so the tests find the data whatever
// directory they are started in.
const std::filesystem::path kHome = std::filesystem::path(CARDGAME_SOURCE_DIR) / "data" / "home";
constexpr const char* kHeader = "set,final_reward,final_amount,id,kind,name,reward,amount,target\n";

TEST(QuestTableLoader, TheShippedSetsHoldFiveDailyAndTwentySeasonalQuests) {
    // The hub's badges and the final-reward bar count on these sizes.
    const struct {
        const char* file;
        std::size_t quests;
    } tables[] = {{QuestTableLoader::kDailyFile, 5}, {QuestTableLoader::kNoelFile, 20}};
    for (const auto& t : tables) {
        SCOPED_TRACE(t.file);
        auto loaded = QuestTableLoader::Load(kHome, t.file);
        // Must stop the test on failure, since the lines below read the loaded value.
        ASSERT_TRUE(loaded.ok()) << loaded.error().message;
        // Without a set the loop below would check nothing and still pass.
        ASSERT_FALSE(loaded->dailyQuestDatas.empty());
        for (const DailyQuestData& set : loaded->dailyQuestDatas) {
            EXPECT_EQ(set.QuestDatas.size(), t.quests) << "set " << set.Day;
            for (const QuestData& quest : set.QuestDatas) {
                EXPECT_GT(quest.TargetProgress, 0) << quest.QuestName;
                EXPECT_NE(quest.TypeQuest, TypeQuest::UpgradeCard) << "nothing counts card upgrades";
                // Wrapping the name in std::string compares the text; two plain char pointers
                // would be compared by address.
                if (std::string(t.file) == QuestTableLoader::kNoelFile) {
                    EXPECT_NE(quest.TypeQuest, TypeQuest::Gacha) << "recruits count for the daily quests only";
                }
            }
        }
    }
    // Check takes the data directory itself, one level above the home directory that Load is
    // given.
    EXPECT_TRUE(QuestTableLoader::Check(kHome.parent_path()).ok());
}

// Consecutive rows with the same set number form one set, so three rows give two sets. Id 1
// appears in both, which is allowed because ids need to be unique only within their set.
TEST(QuestTableLoader, ReadsSetsInOrderWithTheirFinalRewards) {
    auto loaded = QuestTableLoader::LoadFromText(std::string(kHeader) +
                                                     "0,Gold,100,1,OpenPack,Open 3 packs,Gold,3,3\n"
                                                     "0,Gold,100,2,PlayPvp,Fight twice,Gem,5,2\n"
                                                     "4,Gem,30,1,Gacha,Recruit once,SpinTicket,1,1\n",
                                                 "quests.csv");
    ASSERT_TRUE(loaded.ok()) << loaded.error().message;
    ASSERT_EQ(loaded->dailyQuestDatas.size(), 2u);
    const DailyQuestData& first = loaded->dailyQuestDatas[0];
    EXPECT_EQ(first.TypeRewardDay, RewardType::Gold);
    EXPECT_EQ(first.QuestRewardDay, 100);
    ASSERT_EQ(first.QuestDatas.size(), 2u);
    EXPECT_EQ(first.QuestDatas[1].TypeQuest, TypeQuest::PlayPvp);
    EXPECT_EQ(first.QuestDatas[1].TypeReward, RewardType::Gem);
    EXPECT_EQ(first.QuestDatas[1].QuestReward, 5);
    EXPECT_EQ(first.QuestDatas[1].TargetProgress, 2);
    // Day keeps the number written in the table, here 4, and not the set's position, which is 1.
    EXPECT_EQ(loaded->dailyQuestDatas[1].Day, 4);
    // The argument is a day counter, not a set number. A negative one gives the first set; 3 over
    // two sets leaves remainder 1 and so gives the second set, whose Day is 4.
    EXPECT_EQ(loaded->GetDailyQuestData(-1).Day, 0);
    EXPECT_EQ(loaded->GetDailyQuestData(3).Day, 4);
}

TEST(QuestTableLoader, RefusesBadTablesNamingLineAndField) {
    const struct {
        const char* rows;
        const char* expected;  // part of the message
    } cases[] = {
        {"", "field 'set': no quest sets"},
        {"0,Gold,100,1,Dance,Dance,Gold,3,3\n", "quests.csv:2: field 'kind'"},
        {"0,Gold,100,1,OpenPack,Open,Diamonds,3,3\n", "quests.csv:2: field 'reward'"},
        {"0,Gold,100,1,OpenPack,Open,Gold,3,3\n0,Gold,100,1,PlayPvp,Fight,Gold,3,3\n", "quests.csv:3: field 'id': used twice"},
        {"0,Gold,100,1,OpenPack,Open,Gold,3,3\n1,Gold,100,1,OpenPack,Open,Gold,3,3\n0,Gold,100,2,OpenPack,Open,Gold,3,3\n",
         "quests.csv:4: field 'set': the set's rows must lie together"},
        {"0,Gold,100,1,OpenPack,Open,Gold,3,3\n0,Gem,100,2,OpenPack,Open,Gold,3,3\n", "quests.csv:3: field 'final_reward'"},
        {"0,Gold,100,1,OpenPack,Open,Gold,3,3\n0,Gold,90,2,OpenPack,Open,Gold,3,3\n", "quests.csv:3: field 'final_amount'"},
        {"0,Gold,100,1,OpenPack,,Gold,3,3\n", "quests.csv:2: field 'name'"},
        {"0,Gold,100,1,OpenPack,Open,Gold,3,-1\n", "quests.csv:2: field 'target'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        auto loaded = QuestTableLoader::LoadFromText(std::string(kHeader) + c.rows, "quests.csv");
        ASSERT_FALSE(loaded.ok());
        EXPECT_NE(loaded.error().message.find(c.expected), std::string::npos) << loaded.error().message;
    }
    // A file that cannot be found comes back as an error result naming it, just like a bad row.
    auto missing = QuestTableLoader::Load(kHome, "no_such_quests.csv");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().message.find("no_such_quests.csv"), std::string::npos) << missing.error().message;
}

}  // namespace
