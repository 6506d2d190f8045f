// The recruit's plain rules: the rate cases (choice by rarity mix, the roll against the running
// sum, the split of a picked share and its storage), the tile a roll takes, the payments, the
// recruit button, duplicate pay and the milestones' restart.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "home/gacha/gacha_cases.h"
#include "home/gacha/gacha_data.h"
#include "home/gacha/gacha_milestones.h"
#include "home/gacha/gacha_recruit_rule.h"
#include "platform/engine.h"
#include "platform/json.h"
#include "platform/prefs.h"
#include "platform/random.h"

namespace {

using R = ECardRarity;
using Entries = GachaCases::Entries;

// Calls the recruit's rules directly with fixed rolls, seeds and stored values, with no screen
// involved. The set's mix of rarities chooses a rate case, a roll in that case picks a rarity, and
// the rarity picks a tile. GachaCases keeps a changed case in the stored settings, where a later
// GachaCases finds it through InitGachaCases; the milestones and the drawn set are kept in the
// same settings. GoogleTest builds a new fixture, and with it a new engine, for each test.
class GachaRulesTest : public ::testing::Test {
protected:
    platform::Engine engine;  // the stored settings
};

// Cases count from 1 to 6 and -1 means no case. The sets are listed out of rarity order, so a
// lookup that compared place by place would fail here. Two cards never match, even when both
// rarities occur in a case.
TEST_F(GachaRulesTest, EachRarityMixFindsItsCaseInAnyOrder) {
    const struct {
        std::vector<R> set;
        int expected;
    } cases[] = {
        {{R::Epic, R::Rare, R::Rare}, 1},     {{R::Rare, R::Legendary, R::Rare}, 2},
        {{R::Unique, R::Epic, R::Rare}, 3},   {{R::Legendary, R::Unique, R::Rare}, 4},
        {{R::Unique, R::Unique, R::Epic}, 5}, {{R::Legendary, R::Unique, R::Unique}, 6},
        {{R::Rare, R::Rare, R::Rare}, -1},    {{R::Epic, R::Legendary, R::Rare}, -1},
        {{R::Rare, R::Unique}, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GachaCases::FindCaseIndexByRarityList(c.set), c.expected) << c.expected;
}

TEST_F(GachaRulesTest, ARollPicksTheFirstEntryWhoseRunningSumReachesIt) {
    // The running sums are 30, 80 and 100, and a roll equal to a sum still belongs to that entry:
    // 30 takes Rare and 30.01 takes Unique, 80 takes Unique and 80.5 takes Epic.
    const Entries case3 = GachaCases::BaseGachaCases().at(3);  // Rare 30, Unique 50, Epic 20
    const struct {
        float roll;
        std::size_t picked;
    } rolls[] = {{0, 0}, {30, 0}, {30.01f, 1}, {60, 1}, {80, 1}, {80.5f, 2}, {100, 2}};
    for (const auto& r : rolls) EXPECT_EQ(GachaCases::Pick(case3, r.roll), r.picked) << r.roll;
    // Shares that fall short of 100 leave the top to the last entry.
    EXPECT_EQ(GachaCases::Pick({{R::Rare, 10}, {R::Epic, 10}}, 99.0f), 1u);
}

TEST_F(GachaRulesTest, ARollOfSixtyInCaseThreeTakesUniqueAndSpreadsItsShare) {
    GachaCases cases;
    cases.InitGachaCases();
    // A roll of 60 is past Rare's 30 and within Unique's 80. Unique leaves the list and its 50 is
    // halved between the two left: Rare 30 + 25 = 55, Epic 20 + 25 = 45, so the shares still add
    // up to 100.
    EXPECT_EQ(cases.RollAndSplitWith(3, 60.0f), R::Unique);
    const Entries expected = {{R::Rare, 55}, {R::Epic, 45}};
    EXPECT_EQ(*cases.Active(3), expected);
    auto stored = platform::FromJsonText<GachaCaseSaveData>(platform::Prefs::GetString("GachaSave_Case_3"));
    ASSERT_TRUE(stored.ok());
    EXPECT_EQ(stored->items, expected);
    // The exact text matters because saved games hold it: a renamed field or a renumbered rarity
    // would make stored cases unreadable or change their meaning.
    EXPECT_EQ(platform::Prefs::GetString("GachaSave_Case_3"),
              R"({"items":[{"rarity":1,"percentage":55.0},{"rarity":3,"percentage":45.0}]})");

    // A later set of the same mix goes on from the stored list.
    GachaCases later;
    later.InitGachaCases();
    EXPECT_EQ(*later.Active(3), expected);
}

TEST_F(GachaRulesTest, AUsedUpCaseDeletesItsKeyAndTheBaseTableReturns) {
    GachaCases cases;
    cases.InitGachaCases();
    // The two Rare cards are separate entries, so this case is good for three rolls. A roll of 100
    // reaches the last entry, Epic.
    EXPECT_EQ(cases.RollAndSplitWith(1, 100.0f), R::Epic);  // Rare 50, Rare 50 left
    EXPECT_EQ(cases.RollAndSplitWith(1, 0.0f), R::Rare);    // Rare 100 left
    EXPECT_EQ(cases.RollAndSplitWith(1, 50.0f), R::Rare);   // empty
    // An emptied list is not stored as an empty one: its key goes, so a later load also starts
    // from the base table.
    EXPECT_FALSE(platform::Prefs::HasKey("GachaSave_Case_1"));
    EXPECT_EQ(cases.RollAndSplitWith(1, 100.0f), R::Epic);  // refilled from the base first
    // The base's three entries less the Epic just taken. An index without a case gives no rarity
    // instead of failing.
    EXPECT_EQ(cases.Active(1)->size(), 2u);
    EXPECT_EQ(cases.RollAndSplitWith(7, 10.0f), std::nullopt);
    EXPECT_EQ(cases.RollAndSplitWith(-1, 10.0f), std::nullopt);
}

TEST_F(GachaRulesTest, AStoredCaseThatCannotBeReadFallsBackToTheBaseTable) {
    // Four ways to be unreadable: no JSON at all, a rarity number that is not accepted, a negative
    // share, and items that are not a list. One bad entry discards the whole stored case.
    for (const char* text : {"not json", R"({"items":[{"rarity":9,"percentage":50}]})",
                             R"({"items":[{"rarity":1,"percentage":-5}]})", R"({"items":"x"})"}) {
        platform::Prefs::SetString("GachaSave_Case_2", text);
        GachaCases cases;
        cases.InitGachaCases();
        EXPECT_EQ(*cases.Active(2), GachaCases::BaseGachaCases().at(2)) << text;
    }
}

TEST_F(GachaRulesTest, ASetDrawsTwoRareOrUniqueCardsAndOneEpicOrLegendaryAtTheirOdds) {
    // The fixed seed repeats the same draws on every run, so the tolerances below cannot fail by
    // chance from one run to the next.
    platform::Random rules(17);
    std::map<R, int> counts;
    constexpr int kSets = 4000;
    for (int i = 0; i < kSets; ++i) {
        const auto set = GachaRecruitRule::DrawSetRarities(rules);
        int low = 0, high = 0;
        for (R r : set) {
            ++counts[r];
            low += r == R::Rare || r == R::Unique;
            high += r == R::Epic || r == R::Legendary;
        }
        ASSERT_EQ(low, 2);
        ASSERT_EQ(high, 1);
        // Two cards from Rare or Unique and one from Epic or Legendary make six mixes, and each
        // needs its case, as a set without one would have no rates to roll against.
        ASSERT_NE(GachaCases::FindCaseIndexByRarityList({set.begin(), set.end()}), -1);
    }
    // Each set has two low cards, hence 8000 draws for Rare's share but 4000 for Legendary's. The
    // remaining 0.65 and 0.70 fall to Unique and Epic.
    EXPECT_NEAR(counts[R::Rare] / (2.0 * kSets), 0.35, 0.03);
    EXPECT_NEAR(counts[R::Legendary] / double(kSets), 0.30, 0.03);
}

TEST_F(GachaRulesTest, TheShuffleMovesEveryPlaceEvenly) {
    platform::Random rules(3);
    int firstAtEnd = 0;
    for (int i = 0; i < 3000; ++i) {
        // The list is rebuilt for each round so that 0 always starts in front; an even shuffle
        // brings it to the end in about 1000 of the 3000 rounds.
        std::vector<int> list = {0, 1, 2};
        GachaRecruitRule::Shuffle(list, rules);
        firstAtEnd += list[2] == 0;
    }
    EXPECT_NEAR(firstAtEnd / 3000.0, 1.0 / 3, 0.04);
}

TEST_F(GachaRulesTest, ARolledRarityTakesItsLastTileLeftAndNeverARecruitedOne) {
    using Flags = GachaRecruitRule::Flags;
    // Rare stands at both ends so the rows can tell a search from the back, used for the rolled
    // rarity, from the search from the front used as the fallback. With all tiles taken the answer
    // is still 0, so the result alone does not say that the set is used up.
    const GachaRecruitRule::Rarities tiles = {R::Rare, R::Epic, R::Rare};
    const struct {
        Flags recruited;
        std::optional<R> rolled;
        int tile;
        const char* trace;
    } rows[] = {
        {{false, false, false}, R::Rare, 2, "the later Rare first"},
        {{false, false, true}, R::Rare, 0, "then the earlier"},
        {{false, false, false}, R::Epic, 1, "the only Epic"},
        {{false, false, false}, R::Legendary, 0, "no such card: the first left"},
        {{true, false, false}, std::nullopt, 1, "no roll: the first left, not a recruited one"},
        {{true, false, true}, R::Rare, 1, "the rolled rarity all taken"},
        {{true, true, true}, R::Rare, 0, "nothing left"},
    };
    for (const auto& r : rows)
        EXPECT_EQ(GachaRecruitRule::PickTile(tiles, r.recruited, r.rolled), r.tile) << r.trace;
}

TEST_F(GachaRulesTest, AnOwnedCardPaysGemsByItsRarity) {
    // The rarity is an index from 0 to 5. Values just outside either end pay nothing instead of
    // reading past the table.
    const int expected[] = {2, 4, 6, 10, 20, 30};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(GachaRecruitRule::GetRewardByRarityUnlock(r), expected[r]) << r;
    EXPECT_EQ(GachaRecruitRule::GetRewardByRarityUnlock(-1), 0);
    EXPECT_EQ(GachaRecruitRule::GetRewardByRarityUnlock(6), 0);
}

TEST_F(GachaRulesTest, TooFewTicketsOrGemsMakeTheRecruitARewardedAd) {
    using Pay = GachaRecruitRule::Pay;
    // With all three cards left the price is one ticket and gems do not count: 500 gems without a
    // ticket still mean an ad. After that the price is 50 gems and tickets do not count. At 49
    // gems the ad replaces the payment and the warning shows what is held against the price. The
    // picture follows the payment: 0 ticket, 1 gems, 2 ad.
    const struct {
        int left, tickets, gems;
        Pay pay;
        const char* title;
        const char* cost;
        int picture;
        std::optional<std::string> warning;
    } rows[] = {
        {3, 1, 0, Pay::Ticket, "RECRUIT", "1", 0, std::nullopt},
        {3, 0, 500, Pay::Ad, "RECRUIT", "FREE", 2, std::nullopt},
        {3, -2, 500, Pay::Ad, "RECRUIT", "FREE", 2, std::nullopt},
        {2, 5, 50, Pay::Gems, "ONE MORE TIME", "50", 1, std::nullopt},
        {2, 5, 49, Pay::Ad, "ONE MORE TIME", "FREE", 2, "<color=#FF0000>49</color>/50"},
        {1, 0, 0, Pay::Ad, "ONE MORE TIME", "FREE", 2, "<color=#FF0000>0</color>/50"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(GachaRecruitRule::Payment(r.left, r.tickets, r.gems), r.pay) << r.left << " " << r.gems;
        const auto look = GachaRecruitRule::RecruitButton(r.left, r.tickets, r.gems);
        EXPECT_EQ(look.title, r.title);
        EXPECT_EQ(look.cost, r.cost);
        EXPECT_EQ(look.picture, r.picture);
        EXPECT_EQ(look.gemWarning, r.warning);
    }
}

TEST_F(GachaRulesTest, MilestonesOpenAtTenAndTwentyRecruits) {
    // The thresholds are inclusive and stay met above them, so 23 recruits still allow both
    // claims.
    const struct {
        int count;
        bool first, second;
    } rows[] = {{9, false, false}, {10, true, false}, {19, true, false}, {20, true, true}, {23, true, true}};
    for (const auto& r : rows) {
        EXPECT_EQ(GachaMilestones::CanClaim(0, r.count), r.first) << r.count;
        EXPECT_EQ(GachaMilestones::CanClaim(1, r.count), r.second) << r.count;
    }
    EXPECT_EQ(GachaMilestones::ClaimKey(RewardType::SpinTicket), "TimeStone_SpinTicket");
    EXPECT_EQ(GachaMilestones::ClaimKey(RewardType::PackLegendary), "TimeStone_PackLegendary");
}

TEST_F(GachaRulesTest, RestartingTheCountPaysAnUntakenTenRecruitMilestoneAndReopensBoth) {
    // At 23 both milestones are reached but just the second is claimed, so the first is still owed
    // when the count restarts.
    GachaData::SetRecruitCount(23);
    GachaMilestones::SetClaimed(1, true);
    auto extra = GachaMilestones::RestartCount();
    ASSERT_TRUE(extra.has_value());
    EXPECT_EQ(*extra, (RewardBundle::Entry{RewardType::SpinTicket, 3}));
    EXPECT_EQ(GachaData::RecruitCount(), 0);  // not 3
    EXPECT_FALSE(GachaMilestones::Claimed(0));
    EXPECT_FALSE(GachaMilestones::Claimed(1));

    GachaMilestones::SetClaimed(0, true);
    EXPECT_EQ(GachaMilestones::RestartCount(), std::nullopt);
    // The default of -1 tells a stored 0 from a missing key: reopening a milestone writes 0 and
    // keeps the key.
    EXPECT_EQ(platform::Prefs::GetInt("TimeStone_SpinTicket", -1), 0);
}

TEST_F(GachaRulesTest, TheSetIsStoredUnderItsPointKeys) {
    // The place's number is part of both key names. A reset place reads as an empty id that is not
    // recruited, and place 3 throws because a set has places 0 to 2.
    GachaData::SetCardRecruit(2, "41");
    GachaData::Recruit(2, true);
    EXPECT_EQ(platform::Prefs::GetString("Point2value"), "41");
    EXPECT_EQ(platform::Prefs::GetInt("Point2recruited"), 1);
    GachaData::ResetGacha();
    EXPECT_EQ(GachaData::CardRecruit(2), "");
    EXPECT_FALSE(GachaData::CardRecruited(2));
    EXPECT_THROW(GachaData::CardRecruit(3), std::out_of_range);
}

}  // namespace
