// The shop's rules and the first-purchase track's stored state, over a fixed clock.
#include <gtest/gtest.h>

#include <memory>

#include "home/first_purchase/first_iap_manager.h"
#include "home/first_purchase/first_iap_track_view.h"
#include "home/shop/shop_rules.h"
#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/prefs.h"
#include "support/clock_moves.h"

namespace {

using platform::DateTime;

// VisibleSections is checked on all five flags at once, so a row fails both when a held offer
// keeps its section and when an unrelated section disappears. The first flag is false just in the
// rows where the other four are false. In the last row nothing about ads is held, yet all is
// hidden, because the VIP pack already takes the remove-ads section with it.
TEST(ShopRulesTest, HeldOffersHideTheirSectionsAndTheTitleGoesWithTheLast) {
    struct Case {
        const char* label;
        // Some rows name one field and others fill all of them by position, so reordering the
        // fields of HeldOffers or Sections changes what the positional rows mean.
        ShopRules::HeldOffers held;
        ShopRules::Sections shown;
    } const cases[] = {
        {"nothing held", {}, {true, true, true, true, true}},
        {"starter", {.starterPack = true}, {true, false, true, true, true}},
        // The new VIP pack removes ads, so the remove-ads offer goes with it.
        {"vip only", {.vipPackNew = true}, {true, true, false, true, false}},
        {"ads removed on sale", {.removeAdsDiscount = true}, {true, true, true, true, false}},
        {"all four", {true, true, true, false, true}, {false, false, false, false, false}},
        {"starter, vip, subscription", {true, true, true, false, false}, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ShopRules::VisibleSections(c.held), c.shown);
    }
}

TEST(ShopRulesTest, OnlyTheShopsOwnOffersRefreshIt) {
    for (EPackId id : {EPackId::StarterPack, EPackId::VipPack2, EPackId::VipPack3, EPackId::Subscription,
                       EPackId::RemoveAd, EPackId::RemoveAdDiscount})
        EXPECT_TRUE(ShopRules::IsShopOffer(id));
    // VipPack is refused although VipPack2 and VipPack3 are accepted above, so the ids can't be
    // grouped by their common prefix.
    for (EPackId id : {EPackId::GemSale, EPackId::Gem300, EPackId::SamsaraPack, EPackId::VipPack, EPackId::None})
        EXPECT_FALSE(ShopRules::IsShopOffer(id));
}

// The free claim depends on elapsed time, not on the date: a claim at 22:30 is still spent at
// 00:30, two hours later, and comes back at exactly 24 hours. Empty or unreadable text counts as
// never claimed, while a clock one hour behind the claim gives nothing.
TEST(ShopRulesTest, TheFreeClaimComesBackTwentyFourHoursAfterTheLastOne) {
    const DateTime claimed(2024, 3, 15, 22, 30, 0);
    // The text comes from FormatClaimTime, so the rows also prove that IsNewDayFree can read what
    // the shop writes.
    const std::string stored = ShopRules::FormatClaimTime(claimed);
    struct Case {
        const char* label;
        std::string text;
        DateTime now;
        bool free;
    } const cases[] = {
        {"never claimed", "", claimed, true},
        {"right after", stored, claimed.AddMinutes(1), false},
        {"past midnight is not a day", stored, DateTime(2024, 3, 16, 0, 30, 0), false},
        {"23 h 59 min", stored, claimed.AddHours(23).AddMinutes(59), false},
        {"24 h", stored, claimed.AddHours(24), true},
        {"days later", stored, claimed.AddDays(5), true},
        {"an unreadable text", "15.03.2024 22:30", claimed, true},
        {"clock moved back 1 hour", stored, claimed.AddHours(-1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ShopRules::IsNewDayFree(c.text, c.now), c.free);
    }
    // A claim stored under a clock set 30 days ahead (or in 2099) counts as one now: free again 24 h later.
    for (const DateTime ahead : {claimed.AddDays(30), DateTime(2099, 1, 1)}) {
        // ClaimTimeToKeep returns the text that should replace the stored one. For a claim in the
        // far future that is the current time, so the wait runs from 22:30 on 15 March and ends 24
        // hours later instead of in 2099.
        const std::optional<std::string> kept = ShopRules::ClaimTimeToKeep(ShopRules::FormatClaimTime(ahead), claimed);
        // Dereferencing an empty optional is undefined, so the test has to stop here when nothing
        // is returned.
        ASSERT_TRUE(kept.has_value());
        EXPECT_FALSE(ShopRules::IsNewDayFree(*kept, claimed.AddHours(23)));
        EXPECT_TRUE(ShopRules::IsNewDayFree(*kept, claimed.AddHours(24)));
    }
    // An empty result means the stored claim can stay as it is, here one made a minute ago.
    EXPECT_FALSE(ShopRules::ClaimTimeToKeep(stored, claimed.AddMinutes(1)).has_value());
    EXPECT_EQ(ShopRules::ClaimAmount(false), 5);
    EXPECT_EQ(ShopRules::ClaimAmount(true), 20);
}

// Compute is given the cell count, whether the offer was taken, the collected count and the
// allowance. Collected cells come first, then claimable ones, then locked ones, and an allowance
// larger than the cells left is cut: 2 collected with an allowance of 3 still gives one claimable
// cell out of three.
TEST(FirstIAPTrackViewTest, CellsBarAndClaimFollowTheStoredState) {
    using FirstIAPTrackView::CellState;
    constexpr CellState L = CellState::Locked, A = CellState::Claimable, C = CellState::Collected;
    struct Case {
        const char* label;
        bool taken;
        int collected, allowance;
        bool claim;
        // The bar counts collected and claimable cells over the gaps between cells. With three
        // cells there are two gaps, so one collected and one claimable give 2 / 2 = 1.0, and two
        // collected and one claimable give 3 / 2 = 1.5. The finished track is expected at 1.0.
        float bar;
        std::vector<CellState> cells;
    } const cases[] = {
        {"not taken", false, 0, 0, false, 0, {L, L, L}},
        {"taken today", true, 0, 1, true, 0.5f, {A, L, L}},
        {"one collected, waiting", true, 1, 0, false, 0.5f, {C, L, L}},
        {"one collected, one claimable", true, 1, 1, true, 1.0f, {C, A, L}},
        {"allowance past the rewards left", true, 2, 3, true, 1.5f, {C, C, A}},
        {"all collected", true, 3, 0, false, 1.0f, {C, C, C}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto view = FirstIAPTrackView::Compute(3, c.taken, c.collected, c.allowance);
        EXPECT_EQ(view.showBuy, !c.taken);
        EXPECT_EQ(view.showClaim, c.taken);
        EXPECT_EQ(view.claimActive, c.claim);
        EXPECT_FLOAT_EQ(view.bar, c.bar);
        EXPECT_EQ(view.cells, c.cells);
    }
    // A track of one cell has no span to divide by.
    EXPECT_FLOAT_EQ(FirstIAPTrackView::Compute(1, true, 0, 1).bar, 1.0f);
    // With no cells the list stays empty even though the allowance is 1.
    EXPECT_TRUE(FirstIAPTrackView::Compute(0, true, 0, 1).cells.empty());
}

// Runs the static FirstIAPManager against an engine whose clock the test moves by hand. Each test
// gets its own fixture and starts at 21:00 on 15 March 2024, three hours before local midnight.
class FirstIAPManagerTest : public ::testing::Test {
protected:
    FirstIAPManagerTest() : engine(Options(clock)) {}
    static platform::Engine::Options Options(platform::FakeClock*& out) {
        platform::Engine::Options options;
        auto fake = std::make_unique<platform::FakeClock>(DateTime(2024, 3, 15, 21, 0, 0));
        // The raw pointer is taken before the move, since the unique_ptr is empty afterwards. The
        // clock's ownership passes on with the options, and the fixture only borrows it.
        out = fake.get();
        options.clock = std::move(fake);
        return options;
    }
    // Must stay declared above engine. Members are initialized in declaration order, and building
    // engine calls Options, which writes this pointer; declared below, it would be set back to
    // null afterwards.
    platform::FakeClock* clock = nullptr;
    platform::Engine engine;
};

TEST_F(FirstIAPManagerTest, TakingTheOfferGivesOneRewardNowAndOneEachLaterDay) {
    EXPECT_FALSE(FirstIAPManager::CanCollect());
    FirstIAPManager::OnBuyFirstIAP();
    EXPECT_TRUE(FirstIAPManager::CanCollect());
    FirstIAPManager::CollectFirstIAPItem();
    EXPECT_EQ(FirstIAPManager::GetCollectedItemCount(), 1);
    EXPECT_FALSE(FirstIAPManager::CanCollect());
    FirstIAPManager::CollectFirstIAPItem();  // nothing to collect: nothing changes
    EXPECT_EQ(FirstIAPManager::GetCollectedItemCount(), 1);
    // Taking it again changes nothing.
    FirstIAPManager::OnBuyFirstIAP();
    EXPECT_EQ(FirstIAPManager::CollectNumber(), 0);

    // Only 3 hours 5 minutes after the purchase, but the local date has changed. CanCollect
    // notices that without a RefreshCollectState call before it.
    clock->SetLocalNow(DateTime(2024, 3, 16, 0, 5, 0));  // a calendar day, not 24 hours
    EXPECT_TRUE(FirstIAPManager::CanCollect());
    EXPECT_EQ(FirstIAPManager::CollectNumber(), 1);
    EXPECT_TRUE(FirstIAPManager::HasBoughtButNotFinished());
}

// Three days pass with one of three rewards collected, so the allowance stops at 2 rather than 3.
// Once all are collected, a further day adds nothing.
TEST_F(FirstIAPManagerTest, MissedDaysAddUpToTheRewardsLeft) {
    FirstIAPManager::OnBuyFirstIAP();
    FirstIAPManager::CollectFirstIAPItem();
    clock->AdvanceDays(3);
    FirstIAPManager::RefreshCollectState();
    EXPECT_EQ(FirstIAPManager::CollectNumber(), 2);  // 3 - 1 collected
    FirstIAPManager::CollectFirstIAPItem();
    FirstIAPManager::CollectFirstIAPItem();
    EXPECT_TRUE(FirstIAPManager::HasBoughtAndCollectedAll());
    EXPECT_TRUE(FirstIAPManager::IsDoneFirstIAPCollect());
    EXPECT_FALSE(FirstIAPManager::CanCollect());
    clock->AdvanceDays(1);
    EXPECT_FALSE(FirstIAPManager::CanCollect());
}

TEST_F(FirstIAPManagerTest, SameDayAndAClockSetBackGainNothingAndTheLaterDayCountsAsToday) {
    FirstIAPManager::OnBuyFirstIAP();
    FirstIAPManager::CollectFirstIAPItem();
    FirstIAPManager::RefreshCollectState();
    FirstIAPManager::RefreshCollectState();
    EXPECT_EQ(FirstIAPManager::CollectNumber(), 0);
    // The clock now reads 13 March, and the refresh moves the stored day back with it. Had 15
    // March been kept, the step to 14 March below would add nothing.
    clock->AdvanceDays(-2);
    FirstIAPManager::RefreshCollectState();
    EXPECT_EQ(FirstIAPManager::CollectNumber(), 0);
    EXPECT_EQ(platform::Prefs::GetString(FirstIAPManager::kKeyLastDay), "20240313");
    clock->AdvanceDays(1);  // the next local midnight adds a day, not three days later
    FirstIAPManager::RefreshCollectState();
    EXPECT_EQ(FirstIAPManager::CollectNumber(), 1);
    FirstIAPManager::CollectFirstIAPItem();
    // An unreadable stored day counts as today.
    clock->AdvanceDays(5);
    platform::Prefs::SetString(FirstIAPManager::kKeyLastDay, "yesterday");
    FirstIAPManager::RefreshCollectState();
    EXPECT_EQ(FirstIAPManager::CollectNumber(), 0);
}

// Both marks are made at the same moment, so the differing answers at the end show that the reset
// clears one cooldown and leaves the special pack's running.
TEST_F(FirstIAPManagerTest, ResetReturnsToNotTakenAndKeepsTheOtherCooldowns) {
    FirstIAPManager::OnBuyFirstIAP();
    FirstIAPManager::MarkShowTime();
    FirstIAPManager::MarkShowSpecialPackTime();
    FirstIAPManager::ResetData();
    EXPECT_FALSE(FirstIAPManager::IsBuyFirstIAP());
    EXPECT_EQ(FirstIAPManager::CollectNumber(), 0);
    EXPECT_TRUE(FirstIAPManager::CanShowAgainAfterCooldown());
    EXPECT_FALSE(FirstIAPManager::CanShowSpecialPackAgainAfterCooldown());
}

// The cooldown length is in minutes and the remaining time in seconds: 7 of 8 minutes leave 60
// seconds, and the offer may show again at exactly 8.
TEST_F(FirstIAPManagerTest, CooldownsCountFromTheMarkAndIgnoreUnreadableTimes) {
    const char* key = FirstIAPManager::kKeyShowUrPack;
    EXPECT_TRUE(FirstIAPManager::CanShowAfterCooldown(key, 8));
    EXPECT_EQ(FirstIAPManager::GetRemainingCooldownSeconds(key, 8), 0);
    FirstIAPManager::MarkShowTimeInternal(key);
    clock->Advance(platform::TimeSpan::FromMinutes(7));
    EXPECT_FALSE(FirstIAPManager::CanShowAfterCooldown(key, 8));
    EXPECT_NEAR(FirstIAPManager::GetRemainingCooldownSeconds(key, 8), 60, 1e-6);
    clock->Advance(platform::TimeSpan::FromMinutes(1));
    EXPECT_TRUE(FirstIAPManager::CanShowAfterCooldown(key, 8));
    // A number followed by letters must be refused as a whole, not read as 12.
    for (const char* text : {"", "12ab", "-"}) {
        platform::Prefs::SetString(key, text);
        EXPECT_FALSE(FirstIAPManager::TryGetLastShowTime(key).has_value()) << text;
        EXPECT_TRUE(FirstIAPManager::CanShowAfterCooldown(key, 8)) << text;
    }
    // The clock has moved 8 minutes from 21:00, so 3 * 3600 - 8 * 60 = 10320 seconds remain until
    // midnight.
    EXPECT_NEAR(FirstIAPManager::GetTimeRemainingToNextDay(), 3 * 3600 - 8 * 60, 1e-6);

    // A mark stored under a clock set ahead counts as made now, so the cooldown ends 8 minutes on.
    platform::Prefs::SetString(key, std::to_string(DateTime(2099, 1, 1, 0, 0, 0, 0, platform::DateTimeKind::Utc).Ticks()));
    // This first read has to fix the mark at the current time. Treating it as now on every read
    // would restart the 8 minutes each time and the cooldown would never end.
    EXPECT_FALSE(FirstIAPManager::CanShowAfterCooldown(key, 8));
    clock->Advance(platform::TimeSpan::FromMinutes(8));
    EXPECT_TRUE(FirstIAPManager::CanShowAfterCooldown(key, 8));
}

// One row per clock move: the allowance after the second reading (one collected on the first).
TEST_F(FirstIAPManagerTest, ClockMovesAddADayOnlyOnALaterLocalDate) {
    struct Row {
        const clock_moves::Move& move;
        int allowance;
        const char* storedDay;
    };
    const Row rows[] = {
        {clock_moves::kSameDay, 0, "20240315"},      {clock_moves::kNextDay, 1, "20240316"},
        {clock_moves::kMonthLater, 2, "20240315"},   {clock_moves::kThirtyDays, 2, "20240414"},
        {clock_moves::kYearEnd, 1, "20250101"},      {clock_moves::kLeapDay, 1, "20240229"},
        {clock_moves::kAfterLeapDay, 1, "20240301"}, {clock_moves::kDaylightSaving, 0, "20240331"},
        {clock_moves::kDaylightSavingNextDay, 1, "20241027"},
        {clock_moves::kBackOneHour, 0, "20240315"},  {clock_moves::kBackOneDay, 0, "20240315"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.move.label);
        // The rows share one fixture, and taking an offer that is already taken changes nothing,
        // so without the reset later rows would run on the first row's state.
        FirstIAPManager::ResetData();
        // The clock is set before the purchase so that the stored day starts from the first
        // reading.
        clock_moves::ToFirst(*clock, row.move);
        FirstIAPManager::OnBuyFirstIAP();
        FirstIAPManager::CollectFirstIAPItem();
        clock_moves::ToSecond(*clock, row.move);
        // No refresh is called after the move: CanCollect itself has to take in the new date
        // before the number and the stored day are compared.
        EXPECT_EQ(FirstIAPManager::CanCollect(), row.allowance > 0);
        EXPECT_EQ(FirstIAPManager::CollectNumber(), row.allowance);
        EXPECT_EQ(platform::Prefs::GetString(FirstIAPManager::kKeyLastDay), row.storedDay);
    }
}

}  // namespace
