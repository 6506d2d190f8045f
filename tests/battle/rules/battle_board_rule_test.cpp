/*
 * Checks the board's choices with plain lists and numbers, so no scene is needed. The pickers
 * answer with an index into the list or row they are given, and with -1 when nothing qualifies,
 * which a caller must test before indexing. The random draw for the enemy's target is passed in as
 * a number, so each case has one fixed answer.
 */
#include "battle/rules/battle_board_rule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BattleBoardRuleTest, EnemyAttackerIsHighestAttackAboveZeroFirstOnTies) {
    struct Case {
        const char* label;
        std::vector<int32_t> atks;
        int expected;
    } cases[] = {
        {"highest wins", {3, 9, 5}, 1},
        {"tie goes to the first placed", {7, 9, 9}, 1},
        {"only attack 0: nobody attacks", {0, 0}, -1},
        {"negative never qualifies", {-4, 0, 2}, 2},
        {"empty board", {}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(BattleBoardRule::PickEnemyAttacker(c.atks), c.expected) << c.label;
}

// The drawn index counts only under rule 1; the other rules shown take count - 1, so three cards
// give index 2. With no cards the answer is -1, even though the draw is 0.
TEST(BattleBoardRuleTest, EnemyTargetIsRandomOnlyForDefineWinLoseOne) {
    struct Case {
        const char* label;
        int drawn, count, rule, expected;
    } cases[] = {
        {"rule 1 takes the drawn card", 0, 3, 1, 0},
        {"rule 0 takes the last placed card", 0, 3, 0, 2},
        {"rule 2 as well", 1, 2, 2, 1},
        {"no player card", 0, 0, 1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BattleBoardRule::PickEnemyTarget(c.drawn, c.count, c.rule), c.expected) << c.label;
    }
}

TEST(BattleBoardRuleTest, StrongestAndWeakestTakeTheFirstOnTies) {
    EXPECT_EQ(BattleBoardRule::StrongestIndex({4, 8, 8, 1}), 1);
    EXPECT_EQ(BattleBoardRule::WeakestIndex({4, 1, 8, 1}), 1);
    EXPECT_EQ(BattleBoardRule::StrongestIndex({}), -1);
    EXPECT_EQ(BattleBoardRule::WeakestIndex({}), -1);
}

// The callback returns true for a free slot. Here slots 1 and 2 are free and the lower one wins.
TEST(BattleBoardRuleTest, FirstFreeSlotSearchesFromZero) {
    EXPECT_EQ(BattleBoardRule::FirstFreeSlot(3, [](int i) { return i != 0; }), 1);
    EXPECT_EQ(BattleBoardRule::FirstFreeSlot(3, [](int) { return false; }), -1);
}

TEST(BattleBoardRuleTest, HolderRowLeansOutward) {
    EXPECT_EQ(BattleBoardRule::HolderRotation(0), platform::Vector3(90, 0, 6));
    EXPECT_EQ(BattleBoardRule::HolderRotation(1), platform::Vector3(90, 0, 0));
    EXPECT_EQ(BattleBoardRule::HolderRotation(2), platform::Vector3(90, 0, -6));
    // Past the three holders the rotation is all zero, so the 90 degree tilt is gone too.
    EXPECT_EQ(BattleBoardRule::HolderRotation(3), platform::Vector3(0, 0, 0));
}

}  // namespace
