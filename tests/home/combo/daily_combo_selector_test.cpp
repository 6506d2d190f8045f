// The daily combo roll on a fake clock: a ten-day cycle with the special combo on its second day,
// one roll per local date, the weights of the remaining combos, the stored shown list read
// leniently, the day's taken flag, the countdown to midnight and the popup's cooldown.
#include "home/combo/daily_combo_selector.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "home/combo/combo_table.h"
#include "home/combo/combo_text.h"
#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/prefs.h"
#include "support/clock_moves.h"

namespace {

using namespace _Games::KorScripts::Combo;
using platform::Prefs;

// Exercises the static DailyComboSelector functions, which keep the shown list, the cycle day and
// the last roll date in Prefs. Tests therefore set up a situation by writing those keys or moving
// the fake clock, then roll and read the keys back. A roll returns an index into the combo table,
// or -1 when nothing can be drawn, and moves the cycle on only when the local date is later than
// the stored one. The closing tests cover the countdown, the popup cooldown, the loading of the
// combo table and the description text.
class DailyComboSelectorTest : public ::testing::Test {
protected:
    DailyComboSelectorTest() { clock().SetLocalNow(platform::DateTime(2024, 3, 15, 9, 0, 0)); }

    // The cast is unchecked and relies on the default-built engine carrying a FakeClock.
    platform::FakeClock& clock() { return static_cast<platform::FakeClock&>(engine.Clock()); }

    // Makes one combo per rate, with consecutive pack ids from Combo1 and the same two card
    // entries, so the combos differ only in id and weight.
    static std::vector<ComboItem> Table(const std::vector<float>& rates) {
        std::vector<ComboItem> combos;
        for (size_t i = 0; i < rates.size(); ++i)
            combos.push_back({static_cast<EPackId>(static_cast<int>(EPackId::Combo1) + static_cast<int>(i)),
                              {{ECardRarity::Rare, 2}, {ECardRarity::Epic, 1}},
                              rates[i]});
        return combos;
    }
    // The last combo of the table is the special one and day 2 is its day. A ten-entry table
    // therefore has special index 9.
    int32_t Roll(const std::vector<ComboItem>& combos) {
        return DailyComboSelector::GetTodayComboId(combos, static_cast<int32_t>(combos.size()) - 1, 2, engine.Random());
    }

    platform::Engine engine;
};

TEST_F(DailyComboSelectorTest, ACycleShowsEveryComboOnceWithTheSpecialOnItsSecondDay) {
    const std::vector<ComboItem> combos = Table({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Draws are random, so the rule is checked over three cycles. The second and third also prove
    // that the day count returns to 1 and the shown list starts afresh after day 10.
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        std::set<int32_t> seen;
        for (int day = 1; day <= 10; ++day) {
            const int32_t id = Roll(combos);
            if (day == 2) {
                EXPECT_EQ(id, 9);
            } else {
                EXPECT_GE(id, 0);
                EXPECT_LT(id, 9) << "day " << day;
            }
            EXPECT_TRUE(seen.insert(id).second) << "combo " << id << " came twice in one cycle";
            EXPECT_EQ(Prefs::GetInt(DailyComboSelector::KEY_CYCLE_DAY, 0), day);
            // Without the new date the next Roll would only return the stored combo.
            clock().AdvanceDays(1);
        }
        EXPECT_EQ(seen.size(), 10u);
    }
}

TEST_F(DailyComboSelectorTest, ASecondCallOnTheSameDateReturnsTheStoredComboAndWritesNothing) {
    const std::vector<ComboItem> combos = Table(std::vector<float>(10, 1.0f));
    const int32_t first = Roll(combos);
    const std::string shown = Prefs::GetString(DailyComboSelector::KEY_SHOWN_IDS);
    // Set between the two rolls, so that a second roll which wrongly cleared the flag would be
    // noticed.
    DailyComboSelector::SetBuyPackToday(true);
    clock().Advance(platform::TimeSpan::FromHours(14));  // 23:00, same date
    EXPECT_EQ(Roll(combos), first);
    EXPECT_EQ(Prefs::GetString(DailyComboSelector::KEY_SHOWN_IDS), shown);
    EXPECT_EQ(Prefs::GetInt(DailyComboSelector::KEY_CYCLE_DAY, 0), 1);
    EXPECT_TRUE(DailyComboSelector::IsBuyPackToday()) << "the taken flag of the day is kept";
    EXPECT_FALSE(DailyComboSelector::isReset());
    clock().Advance(platform::TimeSpan::FromHours(1));  // midnight
    // No roll has run since midnight: both answers come from comparing dates, not from a new roll
    // having reset anything.
    EXPECT_TRUE(DailyComboSelector::isReset());
    EXPECT_FALSE(DailyComboSelector::IsBuyPackToday()) << "a new date clears the flag";
}

TEST_F(DailyComboSelectorTest, TheSpecialComboAlreadyShownOnDayTwoRestartsTheCycle) {
    const std::vector<ComboItem> combos = Table(std::vector<float>(10, 1.0f));
    Prefs::SetString(DailyComboSelector::KEY_SHOWN_IDS, "9");
    // Stored day 1 makes the coming roll day 2, the special combo's turn, yet 9 is already in the
    // shown list. The cycle starts over: the day becomes 1 again, an ordinary combo is drawn and
    // the list holds that id alone.
    Prefs::SetInt(DailyComboSelector::KEY_CYCLE_DAY, 1);
    const int32_t id = Roll(combos);
    EXPECT_GE(id, 0);
    EXPECT_LT(id, 9);
    EXPECT_EQ(Prefs::GetInt(DailyComboSelector::KEY_CYCLE_DAY, 0), 1);
    EXPECT_EQ(Prefs::GetString(DailyComboSelector::KEY_SHOWN_IDS), std::to_string(id));
}

TEST_F(DailyComboSelectorTest, TablesTheRollCannotUseGiveMinusOneAndStoreNothing) {
    struct Case {
        std::vector<ComboItem> combos;
        int32_t special;
        int32_t force;
    };
    // In order: no combos, only one combo, a special index just past the end, a negative special
    // index, and a special day of 0, which is not a day of the cycle as days count from 1.
    const Case cases[] = {{{}, 0, 2}, {Table({1}), 0, 2}, {Table({1, 1, 1}), 3, 2}, {Table({1, 1, 1}), -1, 2},
                          {Table({1, 1, 1}), 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combos.size());
        EXPECT_EQ(DailyComboSelector::GetTodayComboId(c.combos, c.special, c.force, engine.Random()), -1);
        EXPECT_FALSE(Prefs::HasKey(DailyComboSelector::KEY_LAST_ROLL_DATE));
    }
    // Only the special combo left to draw on a day that is not its own: nothing is stored either.
    Prefs::SetString(DailyComboSelector::KEY_SHOWN_IDS, "0,1");
    // The coming roll is day 3, past the special day, and with 0 and 1 shown only index 2, the
    // special one, is left. The missing roll date shows that a failed roll does not use up the
    // day.
    Prefs::SetInt(DailyComboSelector::KEY_CYCLE_DAY, 2);
    EXPECT_EQ(Roll(Table({1, 1, 1})), -1);
    EXPECT_FALSE(Prefs::HasKey(DailyComboSelector::KEY_LAST_ROLL_DATE));
}

TEST_F(DailyComboSelectorTest, TheExcludedWeightIsSharedOutEquallyAmongTheRemainingCombos) {
    // Combo 3 shown (rate 4) and the special 4 (rate 6) excluded; 0, 1, 2 remain with 1, 0, 2.
    const std::vector<ComboItem> combos = Table({1, 0, 2, 4, 6});
    Prefs::SetString(DailyComboSelector::KEY_SHOWN_IDS, "3");
    Prefs::SetInt(DailyComboSelector::KEY_CYCLE_DAY, 2);
    // The excluded weight is 4 + 6 = 10, and a third of it, 3.333, goes to each remaining combo: 1
    // + 3.333, 0 + 3.333 and 2 + 3.333. A combo with rate 0 thus gains a chance, and the total
    // stays at the table's 13.
    const std::map<int32_t, float> rates = DailyComboSelector::GetCurrentRates(combos, 4, 2);
    ASSERT_EQ(rates.size(), 3u);
    EXPECT_NEAR(rates.at(0), 4.333f, 1e-3f);
    EXPECT_NEAR(rates.at(1), 3.333f, 1e-3f);
    EXPECT_NEAR(rates.at(2), 5.333f, 1e-3f);
    // On the special day the next roll is the special combo alone.
    Prefs::SetInt(DailyComboSelector::KEY_CYCLE_DAY, 1);
    // Stored day 1 means the next roll is day 2, so the map shrinks to the special index with the
    // whole 100.
    EXPECT_EQ(DailyComboSelector::GetCurrentRates(combos, 4, 2), (std::map<int32_t, float>{{4, 100.0f}}));
}

TEST_F(DailyComboSelectorTest, PicksFollowTheWeightsAndAreUniformWhenEveryRateIsZero) {
    struct Case {
        std::vector<float> rates;  // the last is the special combo, never drawn
        std::vector<double> shares;
    };
    // The second row shows that a negative rate weighs nothing: with no positive weight left the
    // draw is uniform. In the third row 1 and 3 out of 4 give 0.25 and 0.75, and a zero rate
    // beside positive ones is not drawn. The special rate is 0 throughout, so it adds no weight to
    // share out.
    const Case cases[] = {{{0, 0, 0, 0}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
                          {{-5, 0, 0, 0}, {1.0 / 3, 1.0 / 3, 1.0 / 3}},
                          {{1, 3, 0, 0}, {0.25, 0.75, 0.0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rates[1]);
        const std::vector<ComboItem> combos = Table(c.rates);
        std::vector<int> counts(c.rates.size(), 0);
        // For a share of 1/3 the standard deviation over 6000 draws is about 0.006, so the 0.03
        // tolerance is roughly five of them: wide enough for chance, narrow enough to tell 0.25
        // from 0.33.
        constexpr int kDraws = 6000;
        for (int i = 0; i < kDraws; ++i) {
            // Calls the draw itself with an empty shown list. Going through GetTodayComboId would
            // give one draw per date and repeat it.
            const int32_t id = DailyComboSelector::RollFromRemainingCombosExcludeSpecial(combos, {}, 3, engine.Random());
            // Asserted, not just expected, because the id indexes counts below and must be in
            // range first.
            ASSERT_GE(id, 0);
            ASSERT_LT(id, 3);
            ++counts[static_cast<size_t>(id)];
        }
        for (size_t i = 0; i < c.shares.size(); ++i) EXPECT_NEAR(counts[i] / double(kDraws), c.shares[i], 0.03) << i;
    }
}

TEST_F(DailyComboSelectorTest, TheShownListIsReadLeniently) {
    // Spaces are trimmed; text that is no number, empty entries, the negative and the second 3 are
    // dropped, and the order is kept. 12 survives because the parser does not know the size of the
    // table.
    EXPECT_EQ(DailyComboSelector::ParseShownIds(" 3, x,,-2,3,12 ,1,"), (std::vector<int32_t>{3, 12, 1}));
    EXPECT_TRUE(DailyComboSelector::ParseShownIds("").empty());
    // Indexes beyond the table are dropped by the roll: 12 does not count towards a full cycle.
    Prefs::SetString(DailyComboSelector::KEY_SHOWN_IDS, "12,0,1,2,3,4,5,6,7,8");
    // The list has ten entries, which would look like a finished cycle of ten. With 12 dropped
    // nine remain, and the coming day 6 is not the special combo's day, so there is nothing to
    // draw.
    Prefs::SetInt(DailyComboSelector::KEY_CYCLE_DAY, 5);
    EXPECT_EQ(Roll(Table(std::vector<float>(10, 1.0f))), -1) << "only the special combo is left";
}

// One row per clock move: whether the second reading rolls a new combo and clears the taken flag,
// and the roll date stored after it.
TEST_F(DailyComboSelectorTest, ClockMovesRollANewComboOnlyOnALaterLocalDate) {
    struct Row {
        const clock_moves::Move& move;
        const char* storedDate;
    };
    // A second reading that brings no new day writes nothing, so its row holds the date of the
    // first reading; the other rows hold the date of the second.
    const Row rows[] = {
        {clock_moves::kSameDay, "20240315"},      {clock_moves::kNextDay, "20240316"},
        {clock_moves::kMonthLater, "20240315"},   {clock_moves::kThirtyDays, "20240414"},
        {clock_moves::kYearEnd, "20250101"},      {clock_moves::kLeapDay, "20240229"},
        {clock_moves::kAfterLeapDay, "20240301"}, {clock_moves::kDaylightSaving, "20240331"},
        {clock_moves::kDaylightSavingNextDay, "20241027"},
        {clock_moves::kBackOneHour, "20240315"},  {clock_moves::kBackOneDay, "20240315"},
    };
    const std::vector<ComboItem> combos = Table(std::vector<float>(10, 1.0f));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.move.label);
        // Each row must begin without a stored roll, so that its first Roll is day 1 and the day
        // checked below is 2 after a new roll and 1 without one.
        DailyComboSelector::ClearSave();
        clock_moves::ToFirst(clock(), row.move);
        Roll(combos);
        DailyComboSelector::SetBuyPackToday(true);
        clock_moves::ToSecond(clock(), row.move);
        const bool newDay = row.move.newDay;
        // Read before the second Roll, which would store the new date and end the reset state.
        EXPECT_EQ(DailyComboSelector::isReset(), newDay);
        EXPECT_EQ(DailyComboSelector::IsBuyPackToday(), !newDay) << "the day's combo taken stays taken";
        Roll(combos);
        EXPECT_EQ(Prefs::GetInt(DailyComboSelector::KEY_CYCLE_DAY, 0), newDay ? 2 : 1);
        EXPECT_EQ(Prefs::GetString(DailyComboSelector::KEY_LAST_ROLL_DATE), row.storedDate);
    }
    // Leaves the clock at a zero offset, whatever the last move set.
    clock().SetUtcOffset(platform::TimeSpan());
}

TEST_F(DailyComboSelectorTest, TheCountdownToMidnightStopsAtZero) {
    clock().SetLocalNow(platform::DateTime(2024, 3, 15, 23, 59, 30));
    EXPECT_NEAR(DailyComboSelector::GetTimeRemainingToNextDay(), 30.0f, 1e-3f);
    EXPECT_EQ(DailyComboSelector::GetTimeRemainingToNextDayText(), "00:00:30");
    EXPECT_EQ(DailyComboSelector::FormatCountdown(-3.0f), "00:00:00");
    // The fraction is cut off, not rounded: 3725 s is 1 hour, 2 minutes and 5 seconds. The
    // negative input above is held at zero.
    EXPECT_EQ(DailyComboSelector::FormatCountdown(3725.9f), "01:02:05");
}

TEST_F(DailyComboSelectorTest, ThePopupCooldownLastsSevenMinutesOfUtcTime) {
    EXPECT_TRUE(DailyComboSelector::CanShowAgainAfterCooldown());
    EXPECT_EQ(DailyComboSelector::GetRemainingShowCooldownSeconds(), 0.0);
    DailyComboSelector::MarkShowTime();
    // The cooldown is 7 * 60 = 420 s, so one second is left here. The further second below reaches
    // 420 exactly, and that already allows the popup.
    clock().Advance(platform::TimeSpan::FromSeconds(419));
    EXPECT_FALSE(DailyComboSelector::CanShowAgainAfterCooldown());
    EXPECT_NEAR(DailyComboSelector::GetRemainingShowCooldownSeconds(), 1.0, 1e-6);
    // A change of the local time zone does not move a UTC cooldown.
    clock().SetUtcOffset(platform::TimeSpan::FromHours(-5));
    EXPECT_FALSE(DailyComboSelector::CanShowAgainAfterCooldown());
    clock().Advance(platform::TimeSpan::FromSeconds(1));
    EXPECT_TRUE(DailyComboSelector::CanShowAgainAfterCooldown());
    // A stored time that does not read as a whole number in range counts as no cooldown, so a
    // damaged value cannot lock the popup away.
    for (const char* bad : {"soon", "12.5", "", "99999999999999999999999"}) {
        SCOPED_TRACE(bad);
        Prefs::SetString(DailyComboSelector::KEY_LAST_TIME_SHOW_DAILY_COMBO_DIALOG, bad);
        EXPECT_TRUE(DailyComboSelector::CanShowAgainAfterCooldown());
    }
    // Puts a valid recent time in place first; after the loop the popup is allowed anyway, and the
    // reset would prove nothing.
    DailyComboSelector::MarkShowTime();
    DailyComboSelector::ResetShowCooldown();
    EXPECT_TRUE(DailyComboSelector::CanShowAgainAfterCooldown());
}

TEST_F(DailyComboSelectorTest, TheShippedComboTableLoadsAndBadRowsNameTheirLine) {
    auto shipped = ComboTable::Load(std::string(CARDGAME_SOURCE_DIR) + "/data/home");
    ASSERT_TRUE(shipped.ok()) << shipped.error().message;
    EXPECT_EQ(shipped->size(), static_cast<size_t>(ComboTable::kCount));
    const std::string header = "offer,rate,rarity,packs,bonus_rarity,bonus_packs\n";
    struct Case {
        std::string rows;
        std::string message;
    };
    const Case cases[] = {{"Gem300,1,Rare,1,Epic,1\n", "combos.csv:2: field 'offer'"},
                          {"Combo1,1,Rare,1,Epic,1\nCombo1,1,Rare,1,Epic,1\n", "combos.csv:3: field 'offer'"},
                          {"Combo1,-1,Rare,1,Epic,1\n", "combos.csv:2: field 'rate'"},
                          {"Combo1,1,Shiny,1,Epic,1\n", "combos.csv:2: field 'rarity'"},
                          {"Combo1,1,Rare,0,Epic,1\n", "combos.csv:2: field 'packs'"},
                          {"Combo1,1,Rare,1,Epic,1\n", "combos.csv: field 'offer'"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        auto loaded = ComboTable::LoadFromText(header + c.rows, "data/home");
        ASSERT_FALSE(loaded.ok());
        EXPECT_NE(loaded.error().message.find(c.message), std::string::npos) << loaded.error().message;
    }
}

TEST(ComboTextTest, TheDescriptionNamesTheRaritiesAsTheRestOfTheGameDoes) {
    ComboItem combo{EPackId::Combo1, {{ECardRarity::Rare, 5}, {ECardRarity::Epic, 1}}, 1};
    // The first entry is what is bought and the second what is free. Each count picks its own
    // plural, so 5 packs and 1 pack can stand in one sentence.
    EXPECT_EQ(ComboText::Description(combo),
              "Buy <color=#E8E444>5</color> Rare packs, get <color=#E8E444>1</color> free Epic pack");
    combo.cardComboConfig = {{ECardRarity::Legendary, 1}, {ECardRarity::Ultimate, 2}};
    EXPECT_EQ(ComboText::Description(combo),
              "Buy <color=#E8E444>1</color> Legendary pack, get <color=#E8E444>2</color> free Ultimate packs");
    combo.cardComboConfig.pop_back();
    // One entry makes no buy-and-get pair, and the text is empty rather than half a sentence.
    EXPECT_EQ(ComboText::Description(combo), "");
}

}  // namespace
