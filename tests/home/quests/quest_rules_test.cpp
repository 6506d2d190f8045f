// The quest arithmetic over plain values: counters per kind, progress, claimed lists, the day's
// set and the reward shown.
#include "home/quests/quest_rules.h"

#include <gtest/gtest.h>

namespace {

// Only the id and target are set here, so any progress or done mark a test sees was put there by
// the rules.
QuestData Quest(int32_t id, int32_t target) {
    QuestData quest;
    quest.Id = id;
    quest.TargetProgress = target;
    return quest;
}

TEST(QuestRules, EachKindReadsTheCounterItsActionRaises) {
    const struct {
        TypeQuest kind;
        const char* counter;  // null: no counter
    } cases[] = {
        {TypeQuest::OpenPack, "0"},        {TypeQuest::UnlockCard, "1_"},     {TypeQuest::UpgradeCard, nullptr},
        {TypeQuest::MatchPair, "4_matchpair"}, {TypeQuest::MatchPuzzle, "4_matchpuzzle"},
        {TypeQuest::JigsawPuzzle, "4_jigsawpuzzles"}, {TypeQuest::SortPuzzle, "4_sortpuzzle"},
        {TypeQuest::PlayPvp, "2"},         {TypeQuest::WinStreakPvp, "3"},    {TypeQuest::GiftBox, "6"},
        {TypeQuest::SpecialPack, "5"},     {TypeQuest::DailySpin, "7"},       {TypeQuest::Gacha, "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const auto id = QuestRules::CounterId(c.kind);
        if (c.counter) {
            // ASSERT ends the test here, before the next line could read an empty optional.
            ASSERT_TRUE(id.has_value());
            EXPECT_EQ(*id, c.counter);
        } else {
            EXPECT_FALSE(id.has_value());
        }
    }
    // The cast makes a kind outside the table above. It must get an empty answer, not some
    // neighbour's counter.
    EXPECT_FALSE(QuestRules::CounterId(static_cast<TypeQuest>(42)).has_value());
}

TEST(QuestRules, ProgressIsCappedAtTheTargetAndDoneWhenItMeetsIt) {
    const struct {
        int32_t target, counter, progress;
        bool done;
    } cases[] = {{3, 5, 3, true}, {3, 2, 2, false}, {3, 3, 3, true}, {0, 0, 0, true}, {0, 9, 0, true}, {2, -4, 0, false}};
    // Progress is the counter held between 0 and the target: 5 of 3 gives 3 and done, while -4 of
    // 2 gives 0 and not done. A target of 0 is met by any counter from 0 up.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.target) + " of " + std::to_string(c.counter));
        const QuestData quest = QuestRules::WithProgress(Quest(1, c.target), c.counter);
        EXPECT_EQ(quest.CurrentProgress, c.progress);
        EXPECT_EQ(quest.QuestDone, c.done);
    }
}

TEST(QuestRules, ClaimedListsCompareWholeEntries) {
    EXPECT_TRUE(QuestRules::IsClaimed("12,7", 7));
    EXPECT_TRUE(QuestRules::IsClaimed("12,7", 12));
    // Ids 1 and 2 both occur as characters inside "12", so a plain substring search would wrongly
    // report them as claimed.
    EXPECT_FALSE(QuestRules::IsClaimed("12,7", 1));
    EXPECT_FALSE(QuestRules::IsClaimed("12,7", 2));
    EXPECT_FALSE(QuestRules::IsClaimed("", 0));
    EXPECT_TRUE(QuestRules::IsClaimed("5", 5));

    // A quest is claimable when it is done and its id is not listed. Id 7 is done but listed, id 1
    // is done and unlisted, and the last quest has reached only 1 of 2.
    QuestData done = QuestRules::WithProgress(Quest(7, 2), 2);
    EXPECT_FALSE(QuestRules::IsClaimable(done, "12,7"));
    done.Id = 1;
    EXPECT_TRUE(QuestRules::IsClaimable(done, "12,7"));
    EXPECT_FALSE(QuestRules::IsClaimable(QuestRules::WithProgress(Quest(1, 2), 1), ""));
}

TEST(QuestRules, TheDayCounterPicksASetByItsRemainder) {
    const struct {
        int32_t day;
        std::size_t sets, index;
    } cases[] = {{-1, 3, 0}, {0, 3, 0}, {3, 3, 0}, {4, 3, 1}, {5, 3, 2}, {-4, 3, 0}, {7, 1, 0}};
    // Days from 0 up take day % sets, so 5 over 3 sets gives 2. Negative days must give 0: in C++
    // -4 % 3 is -1, which as an unsigned index would lie far outside the sets.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(QuestRules::DaySetIndex(c.day, c.sets), c.index);
    }
}

TEST(QuestRules, GoldShowsInDisplayUnitsAndTheFinalRewardIsGoldOrGems) {
    // The third argument is the gold factor, so 3 gold shows as 3 * 10 = 30. Gems and tickets
    // ignore it.
    EXPECT_EQ(QuestRules::DisplayedReward(RewardType::Gold, 3, 10), 30);
    EXPECT_EQ(QuestRules::DisplayedReward(RewardType::Gem, 3, 10), 3);
    EXPECT_EQ(QuestRules::DisplayedReward(RewardType::SpinTicket, 1, 10), 1);
    EXPECT_EQ(QuestRules::FinalRewardKind(RewardType::Gold), RewardType::Gold);
    EXPECT_EQ(QuestRules::FinalRewardKind(RewardType::Gem), RewardType::Gem);
    // A kind that is neither gold nor gems, such as a pack, falls back to gems.
    EXPECT_EQ(QuestRules::FinalRewardKind(RewardType::PackRare), RewardType::Gem);
}

}  // namespace
