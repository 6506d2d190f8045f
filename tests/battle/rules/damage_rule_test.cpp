/*
 * Checks the arithmetic of a strike and of ability values. A strike first gets its class
 * advantage, which adds 20 percent and rounds to the nearest whole number, and a block is then
 * taken off that result by cutting toward zero. The two steps round differently, so their order
 * and their rounding both show in the final damage. Ability values cut toward zero as well, and a
 * last test covers finding a card's place within its class.
 */
#include "battle/rules/damage_rule.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Sets only the two fields these tests vary. The attacker needs both, while the defender's damage
// is given as 0 because only its group matters.
CardBattleData WithGroup(int32_t damage, int32_t group) {
    CardBattleData data;
    data.Damage = damage;
    data.GroupClass = group;
    return data;
}

TEST(DamageRuleTest, ClassAdvantageOverEveryPairOfGroups) {
    // Groups as the twelve classes give them: 1..6. Only "defender = attacker + 1" has it.
    for (int32_t deal = 1; deal <= 6; ++deal) {
        for (int32_t take = 1; take <= 6; ++take) {
            SCOPED_TRACE("attacker group " + std::to_string(deal) + " defender group " + std::to_string(take));
            // The difference is an output argument written only when the advantage applies, so -7
            // must survive the other pairs. With the advantage 10 becomes 12 and the difference is
            // 12 - 10 = 2.
            int32_t diff = -7;  // left alone without the advantage
            const int32_t damage = DamageRule::CaculatorDamage(WithGroup(10, deal), WithGroup(0, take), diff);
            if (take == deal + 1) {
                EXPECT_EQ(damage, 12);
                EXPECT_EQ(diff, 2);
            } else {
                EXPECT_EQ(damage, 10);
                EXPECT_EQ(diff, -7);
            }
        }
    }
}

// Group 5 also has the advantage over a defender of group 0, in addition to the group 6 defender
// that the pair loop covers.
TEST(DamageRuleTest, GroupFiveBeatsOnlyAGroupZeroDefender) {
    int32_t diff = 0;
    EXPECT_EQ(DamageRule::CaculatorDamage(WithGroup(10, 5), WithGroup(0, 0), diff), 12);
    EXPECT_EQ(diff, 2);
    // The call above left 2 here and the next one writes nothing, so without this reset the check
    // for 0 would fail.
    diff = 0;
    EXPECT_EQ(DamageRule::CaculatorDamage(WithGroup(10, 6), WithGroup(0, 1), diff), 10);  // 6 beats nobody
    EXPECT_EQ(diff, 0);
}

// Class numbers are not group numbers: Class 4 is group 3 and Class 1 is group 4. The rule takes
// groups, so a raw Class must go through EGroupClass first. The advantage runs one way only, as
// the reversed metal and wood pair shows.
TEST(DamageRuleTest, ClassesMapToTheirGroupsForTheAdvantage) {
    // Metal (group 1) beats Wood (2); Earth (3) beats Water (4); Neutral (6) beats Metal not.
    CardDataSO metal, wood, earth, water, neutral;
    metal.Class = 0;
    wood.Class = 2;
    earth.Class = 4;
    water.Class = 1;
    neutral.Class = 5;
    EXPECT_TRUE(DamageRule::HasClassAdvantage(metal.EGroupClass(), wood.EGroupClass()));
    EXPECT_TRUE(DamageRule::HasClassAdvantage(earth.EGroupClass(), water.EGroupClass()));
    EXPECT_FALSE(DamageRule::HasClassAdvantage(neutral.EGroupClass(), metal.EGroupClass()));
    EXPECT_FALSE(DamageRule::HasClassAdvantage(wood.EGroupClass(), metal.EGroupClass()));
}

// The result is the value plus its percentage, rounded to the nearest whole number: 7 by 20% is
// 8.4 and gives 8, 13 by 20% is 15.6 and gives 16. A negative value moves further from zero, so
// -10 becomes -12.
TEST(DamageRuleTest, ChangeValueRoundsHalvesToEvenInSinglePrecision) {
    struct Case {
        int32_t value, percent, expected;
    };
    const Case cases[] = {
        {10, 20, 12}, {7, 20, 8},   {13, 20, 16}, {1, 20, 1},  {3, 20, 4}, {5, 20, 6}, {0, 20, 0},
        {5, 50, 8},  // 7.5 -> 8 (even)
        {3, 50, 4},  // 4.5 -> 4 (even)
        {-10, 20, -12},
        {100, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " by " + std::to_string(c.percent) + "%");
        EXPECT_EQ(DamageRule::ChangeValue(c.value, c.percent), c.expected);
    }
}

// Type 0 takes Value as a percentage of the reference. For -7 at 50% the exact result is -3.5,
// which gives -3 where rounding down would give -4.
TEST(DamageRuleTest, ReturnValueCutsTowardZero) {
    struct Case {
        int32_t valueType;
        float value;
        int32_t reference, expected;
    };
    const Case cases[] = {
        {0, 50.0f, 7, 3},   // 3.5
        {0, 25.0f, 10, 2},  // 2.5
        {0, 20.0f, 10, 2},
        {0, 0.0f, 99, 0},
        {1, 7.9f, 1000, 7},  // absolute: the reference is not used
        {2, 7.9f, 1000, 7},  // any non-zero type is absolute
        {0, 50.0f, -7, -3},  // toward zero, not down
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.valueType) + "/" + std::to_string(c.value) + " of " + std::to_string(c.reference));
        DataAbility ability;
        ability.ValueType = c.valueType;
        ability.Value = c.value;
        EXPECT_EQ(DamageRule::ReturnValue(c.reference, ability), c.expected);
    }
}

TEST(DamageRuleTest, BlockCutsTowardZeroAndNeverHealsOrGrows) {
    EXPECT_EQ(DamageRule::DamageAfterBlock(7, 0.5f), 3);
    // 10 grows to 12 and half of it is blocked, leaving 6; the block alone would leave 5.
    EXPECT_EQ(DamageRule::DamageAfterBlock(DamageRule::ChangeValue(10, 20), 0.5f), 6);  // advantage, then block
    EXPECT_EQ(DamageRule::DamageAfterBlock(10, 0.0f), 10);
    EXPECT_EQ(DamageRule::DamageAfterBlock(10, 0.35f), 6);  // 6.5
    EXPECT_EQ(DamageRule::DamageAfterBlock(10, 1.0f), 0);
    // A block past the whole would turn the strike into a heal.
    EXPECT_EQ(DamageRule::DamageAfterBlock(10, 1.5f), 0);
    // A negative block counts as no block, so the damage stays at 10 and does not grow to 15.
    EXPECT_EQ(DamageRule::DamageAfterBlock(10, -0.5f), 10);
}

// The index counts only cards of the asked class that stand before the id. "61" is at position 3
// of the list but has index 2, because "51" belongs to another class and is skipped. A result of 0
// can mean the first card or no match, so it does not prove that the card is in the class.
TEST(DamageRuleTest, IndexCardInClassCountsOnlyTheClassInCatalogueOrder) {
    auto card = [](std::string id, int32_t cls) {
        auto c = std::make_shared<CardDataSO>();
        c->ID = std::move(id);
        c->Class = cls;
        return c;
    };
    const std::vector<std::shared_ptr<CardDataSO>> ultimates{card("50", 4), card("51", 6), card("60", 4),
                                                              card("61", 4)};
    EXPECT_EQ(DamageRule::GetIndexCardInClass(4, ultimates, "50"), 0);
    EXPECT_EQ(DamageRule::GetIndexCardInClass(4, ultimates, "60"), 1);
    EXPECT_EQ(DamageRule::GetIndexCardInClass(4, ultimates, "61"), 2);
    EXPECT_EQ(DamageRule::GetIndexCardInClass(6, ultimates, "51"), 0);
    // Not an Ultimate card of that class: 0, as its first card.
    EXPECT_EQ(DamageRule::GetIndexCardInClass(4, ultimates, "51"), 0);
    EXPECT_EQ(DamageRule::GetIndexCardInClass(4, ultimates, "99"), 0);
}

}  // namespace
