// The older quest list's asset: unclaimed quests by whole ids, the sort by share of the target,
// and the first unfinished quest.
#include "home/quests/so_quest_data.h"

#include <gtest/gtest.h>

#include "home/quest_fixture.h"

namespace {

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class SOQuestDataTest : public QuestFixture {};

TEST_F(SOQuestDataTest, UnclaimedQuestsSortedAndTheFirstUnfinished) {
    SO_QuestData list;
    list._questData = {MakeQuest(1, TypeQuest::UnlockCard, 2), MakeQuest(7, TypeQuest::OpenPack, 0),
                       MakeQuest(12, TypeQuest::PlayPvp, 3)};
    // Claims are stored under a prefix, and the query below must use the same one to find them.
    data->SetListEventTaskComplete("daily_", "12");
    data->SetListEventTaskComplete("daily_", "7");
    const std::vector<QuestData> open = list.QuestDatasUnClaim("daily_");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0].Id, 1) << "1 is not claimed by 12";
    // The query also leaves the claimed ids in the asset's own field, in the order they were
    // claimed.
    EXPECT_EQ(list._listIDComplete, (std::vector<std::string>{"12", "7"}));

    std::vector<QuestData> sorted = list._questData;
    // Sorts in place and sets each quest's progress and done mark as it goes.
    list.SortData(sorted);
    EXPECT_EQ(sorted[0].Id, 7) << "a target of 0 is complete";
    EXPECT_TRUE(sorted[0].QuestDone);
    EXPECT_EQ(sorted[1].CurrentProgress, 0) << "no card-store purchases yet";
    EXPECT_TRUE(SO_QuestData::HaveDoneQuest(sorted));
    // Quest 7 leads the order but is done, so it is passed over. With no quests at all the result
    // is a record with id 0, not a failure.
    EXPECT_EQ(SO_QuestData::GetHighestProgressQuest(sorted).Id, 1);
    EXPECT_EQ(SO_QuestData::GetHighestProgressQuest({}).Id, 0);
    EXPECT_TRUE(list.GetIconReward(3).empty());
}

}  // namespace
