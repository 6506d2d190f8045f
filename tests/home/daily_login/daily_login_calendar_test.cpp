// The login calendar's rules and table: day states, the badge, amounts, the strip's scroll, the
// shipped table and the loader's errors, and the calendar over starts on simulated dates.
#include "home/daily_login/login_calendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cards/catalogue/card_config_loader.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "framework/ui/icon_table.h"
#include "home/daily_login/daily_login_claims.h"
#include "home/daily_login/so_daily_login.h"
#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/game_object.h"
#include "platform/prefs.h"

namespace {

using LoginCalendar::DayState;

// The current day is a count and the tiles are zero-based, so an index is reachable while it is
// below the count. With a count of 3, indexes 0 to 2 are reachable and index 3 is Locked.
TEST(LoginCalendarTest, DayStatesFollowTheCurrentDayAndTheClaimedList) {
    // Three counted days, day index 1 claimed.
    const std::vector<bool> claimed = {false, true, false, false, false};
    EXPECT_EQ(LoginCalendar::StateOf(0, 3, claimed[0]), DayState::Claimable);
    EXPECT_EQ(LoginCalendar::StateOf(1, 3, claimed[1]), DayState::Claimed);
    EXPECT_EQ(LoginCalendar::StateOf(2, 3, claimed[2]), DayState::Claimable);
    EXPECT_EQ(LoginCalendar::StateOf(3, 3, claimed[3]), DayState::Locked);
    // Index 1 is left out because it is claimed and index 3 because it is not reached yet, which
    // leaves 0 and 2.
    EXPECT_EQ(LoginCalendar::ClaimableDays(3, claimed), (std::vector<int32_t>{0, 2}));
}

// The badge asks whether some index below both the current day and the table's length is
// unclaimed. With a count of 3 and claims {true, false, true}, index 1 keeps it lit; with a count
// of 0 nothing is reachable, so it stays dark even though no day is claimed.
TEST(LoginCalendarTest, TheBadgeIsLitWhileAReachableDayOfTheTableIsUnclaimed) {
    struct Case {
        const char* label;
        int32_t current;
        std::vector<bool> claimed;
        bool lit;
    } const cases[] = {
        {"fresh install before the first reset", 0, {false, false, false}, false},
        {"first day", 1, {false, false, false}, true},
        {"first day claimed", 1, {true, false, false}, false},
        {"an older day left", 3, {true, false, true}, true},
        {"everything reachable claimed", 2, {true, true, false}, false},
        // Days past the table have no tile and can never be claimed: they must not keep it lit.
        {"past the table's end, all claimed", 9, {true, true, true}, false},
        {"past the table's end, one left", 9, {true, false, true}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(LoginCalendar::IsBadgeLit(c.current, c.claimed), c.lit);
    }
}

// The factor of ten belongs to the displayed number. A stored 5 gold reads as 50 on the tile,
// while the bundle that is paid still carries 5, so the two functions must not be swapped.
TEST(LoginCalendarTest, GoldShowsTimesTenAndEveryOtherKindAsStored) {
    EXPECT_EQ(LoginCalendar::ShownAmount({1, "icon_gold", RewardType::Gold, 5}), 50);
    EXPECT_EQ(LoginCalendar::ShownAmount({2, "icon_gem", RewardType::Gem, 5}), 5);
    EXPECT_EQ(LoginCalendar::DayBundle({1, "icon_gold", RewardType::Gold, 5}), (RewardBundle{{RewardType::Gold, 5}}));
}

TEST(LoginCalendarTest, SpecialDaysAreTheWeeksEndsAndTheThirtieth) {
    std::vector<int32_t> special;
    // The loop runs past the thirtieth day on purpose: index 34 would close a fifth week, and the
    // expected list shows that the weekly rule has ended by then. The indexes are zero-based, so 6
    // is day 7 and 29 is day 30.
    for (int32_t i = 0; i < 40; ++i)
        if (LoginCalendar::IsSpecial(i)) special.push_back(i);
    EXPECT_EQ(special, (std::vector<int32_t>{6, 13, 20, 27, 29}));
}

TEST(LoginCalendarTest, TheStripScrollsTheCurrentDayIntoView) {
    // The two zero widths mean unknown, which leaves the offset without an upper limit.
    const LoginCalendar::Strip free{160, 15.8f, 25, 0, 0};
    struct Case {
        int32_t target;
        float x;
    } const cases[] = {{0, 0}, {3, 0}, {4, 15.8f * 4 + 25 + 160}, {26, 15.8f * 26 + 25 + 160 * 23},
                       {27, 15.8f * 27 + 25 + 160 * 23}, {30, 15.8f * 30 + 25 + 160 * 26}};
    // Targets up to 3 stay at offset 0. From 4 to 26 the offset is the target times the spacing,
    // plus the padding, plus (target - 3) tile widths. From 27 on it counts (target - 4) widths,
    // so 26 and 27 both use 23 tiles and differ by one spacing of 15.8.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        EXPECT_FLOAT_EQ(LoginCalendar::StripOffset(c.target, 30, free), c.x);
    }
    // With its widths known the strip never scrolls past its end.
    const LoginCalendar::Strip bounded{84, 8, 10, 476, 10 * 2 + 30 * 84 + 29 * 8};
    // The content is 20 + 2520 + 232 = 2772 wide and the viewport 476, so the limit is 2296. The
    // plain formula would give 240 + 10 + 26 * 84 = 2434 for day 30, which is past it.
    EXPECT_FLOAT_EQ(LoginCalendar::StripOffset(30, 30, bounded), bounded.contentWidth - bounded.viewportWidth);
    // Day 8 gives 64 + 10 + 420 = 494, well below the limit, so the same formula applies
    // untouched.
    EXPECT_FLOAT_EQ(LoginCalendar::StripOffset(8, 30, bounded), 8 * 8 + 10 + 84 * 5);
}

// ---- the table ----

std::filesystem::path HomeData() { return std::filesystem::path(CARDGAME_SOURCE_DIR) / "data" / "home"; }

TEST(SODailyLoginTest, TheShippedTableHoldsThirtyPayableDaysWithKnownIcons) {
    auto table = SO_DailyLogin::Load(HomeData());
    ASSERT_TRUE(table.ok()) << table.error().message;
    EXPECT_EQ(table->DayCount(), 30);
    auto icons = IconTable::Load(std::filesystem::path(CARDGAME_SOURCE_DIR) / IconTable::kDefaultPath);
    ASSERT_TRUE(icons.ok()) << icons.error().message;
    // The icon names are checked against the real icon table because the two files are edited
    // separately; a name missing there would still load as a valid login table.
    for (const DailyLoginData& day : table->DailyLoginDataList()) {
        SCOPED_TRACE(day.Day);
        EXPECT_NE(icons->Find(day.IconReward), nullptr) << day.IconReward << " would draw as a placeholder";
    }
}

TEST(SODailyLoginTest, ABadTableNamesItsFileLineAndField) {
    const std::string header = "day,icon,reward,quantity\n";
    struct Case {
        std::string text;
        std::string message;
    } const cases[] = {
        {"", "daily_login.csv: no header row"},
        {header, "daily_login.csv: field 'day': no days"},
        {header + "1,icon_gold,Gold,5\n3,icon_gem,Gem,1\n", "daily_login.csv:3: field 'day': is 3, expected 2"},
        {header + "1,,Gold,5\n", "daily_login.csv:2: field 'icon'"},
        {header + "1,icon_gold,Golden,5\n", "daily_login.csv:2: field 'reward'"},
        {header + "1,icon_gold,RemoveAd,1\n", "daily_login.csv:2: field 'reward': 'RemoveAd' is not paid"},
        {header + "1,icon_gold,CardVipPack,1\n", "daily_login.csv:2: field 'reward': 'CardVipPack' is not paid"},
        {header + "1,icon_gold,Gold,0\n", "daily_login.csv:2: field 'quantity'"},
        {header + "1,icon_gold,Gold,-4\n", "daily_login.csv:2: field 'quantity'"},
        {header + "1,icon_gold,Gold\n", "daily_login.csv:2: field 'quantity'"},
        {"day,icon,reward\n1,icon_gold,Gold\n", "daily_login.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto loaded = SO_DailyLogin::LoadFromText(c.text, "data/home");
        ASSERT_FALSE(loaded.ok());
        EXPECT_NE(loaded.error().message.find(c.message), std::string::npos) << loaded.error().message;
    }
}

TEST(SODailyLoginTest, AMissingFileSaysWhichFile) {
    auto loaded = SO_DailyLogin::Load(std::filesystem::path(CARDGAME_SOURCE_DIR) / "no-such-folder");
    ASSERT_FALSE(loaded.ok());
    EXPECT_NE(loaded.error().message.find("daily_login.csv"), std::string::npos) << loaded.error().message;
}

// ---- the calendar over starts on simulated dates ----

class LoginCalendarDaysTest : public ::testing::Test {
protected:
    // The engine takes ownership of the fake clock, so the raw pointer is taken before the
    // unique_ptr is moved away. It is handed back through the reference for the tests to move time
    // with. The fixed seed makes the random draws of a run repeatable.
    static platform::Engine::Options WithClock(platform::FakeClock*& clock) {
        platform::Engine::Options options;
        auto fake = std::make_unique<platform::FakeClock>(platform::DateTime(2024, 2, 5, 9, 0, 0));
        clock = fake.get();
        options.clock = std::move(fake);
        options.seed = 11;
        return options;
    }
    // A new run of the app: the store is made again and runs its start-up reset.
    void Start() {
        // The old object is destroyed and the engine stepped once before a new one is made, so two
        // stores do not stand side by side. The day count and the claims live in the prefs, which
        // is how they carry over to the next start.
        if (object_) {
            platform::Destroy(object_);
            engine_.Step(1.0 / 60);
        }
        platform::Engine::ConstructionScope scope(engine_);
        object_ = platform::GameObject::Create("DataManager");
        cards_ = object_->AddComponent<CardDataManager>();
        cards_->dataCardStatsSO = Catalogue()->dataCardStatsSO;
        cards_->rateUnlockCardSoExcel = Catalogue()->rateUnlockCardSoExcel;
        object_->AddComponent<DataManager>()->cardData = cards_;
    }
    static std::shared_ptr<CardConfigAssets> Catalogue() {
        // The static local loads the card files on the first call, and later starts and tests in
        // the same process share that one result.
        static auto assets = [] {
            auto loaded = CardConfigLoader::Load(std::filesystem::path(CARDGAME_SOURCE_DIR) / "data" / "cards");
            EXPECT_TRUE(loaded.ok()) << loaded.error().message;
            return std::make_shared<CardConfigAssets>(*loaded);
        }();
        return assets;
    }
    // Pairs the stored day count with the stored claims, giving the zero-based indexes that can be
    // claimed now.
    std::vector<int32_t> Due() const {
        return LoginCalendar::ClaimableDays(DataManager::CurrentDailyDay(), DailyLoginClaims::StoredClaims(table_));
    }
    RewardBundle Claim(int32_t index) { return DailyLoginClaims::ClaimDay(table_, index, cards_, engine_.Random()); }

    // The order of these three members matters. clockPtr_ is set to null first, then building
    // engine_ fills it through WithClock, and then clock_ binds to it. Declared after engine_, the
    // pointer would be reset to null by its own initializer.
    platform::FakeClock* clockPtr_ = nullptr;
    platform::Engine engine_{WithClock(clockPtr_)};
    platform::FakeClock& clock_ = *clockPtr_;
    platform::GameObject* object_ = nullptr;
    CardDataManager* cards_ = nullptr;
    // Five days are enough to follow by hand, and days 2 and 5 are both gems so that claiming
    // everything has equal kinds to add up.
    SO_DailyLogin table_{{{1, "icon_gold", RewardType::Gold, 5},
                          {2, "icon_gem", RewardType::Gem, 10},
                          {3, "icon_card_epic", RewardType::CardEpic, 2},
                          {4, "icon_pack_rare", RewardType::PackRare, 1},
                          {5, "icon_gem", RewardType::Gem, 20}}};
};

TEST_F(LoginCalendarDaysTest, EachStartOnANewDayMakesOneMoreDayReachableAndMissedDaysAreNotCounted) {
    Start();  // 5 February, a fresh install
    EXPECT_EQ(Due(), (std::vector<int32_t>{0}));
    EXPECT_EQ(Claim(0), (RewardBundle{{RewardType::Gold, 5}}));
    EXPECT_TRUE(Due().empty());
    EXPECT_TRUE(Claim(0).empty()) << "a claimed day pays once";

    // The clock starts at 9:00, so eight hours later it is 17:00 on the same date and the count
    // must stay at 1.
    clock_.Advance(platform::TimeSpan::FromHours(8));
    Start();  // the same day again
    EXPECT_EQ(DataManager::CurrentDailyDay(), 1);

    clock_.NextDay();
    Start();  // 6 February
    clock_.AdvanceDays(3);
    Start();  // 9 February: the three days between were not played and do not count
    EXPECT_EQ(DataManager::CurrentDailyDay(), 3);

    // Both dates are a 9th, so a comparison of the day of the month alone would miss the change.
    clock_.SetLocalNow(platform::DateTime(2024, 3, 9, 9, 0, 0));
    Start();  // 9 March: the same day of the month as the last counted start, a month later
    EXPECT_EQ(DataManager::CurrentDailyDay(), 4) << "a later date is a new day";
    clock_.SetLocalNow(platform::DateTime(2024, 3, 8, 9, 0, 0));
    Start();  // the clock moved back a day
    EXPECT_EQ(DataManager::CurrentDailyDay(), 4);
    // The count rises again although 9 March was counted before: the start on 8 March added
    // nothing, yet the next date is compared with it and not with the latest date seen.
    clock_.SetLocalNow(platform::DateTime(2024, 3, 9, 9, 0, 0));
    Start();  // the next local date after the moved-back one
    EXPECT_EQ(DataManager::CurrentDailyDay(), 5);
}

TEST_F(LoginCalendarDaysTest, ThreeCountedDaysAreClaimableInAnyOrderAndTheFourthIsNot) {
    Start();
    clock_.NextDay();
    Start();
    clock_.NextDay();
    Start();
    ASSERT_EQ(DataManager::CurrentDailyDay(), 3);
    EXPECT_EQ(Due(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(Claim(1), (RewardBundle{{RewardType::Gem, 10}}));
    EXPECT_EQ(Due(), (std::vector<int32_t>{0, 2}));
    // The pref holds zero-based indexes in the order they were claimed, not sorted, so claiming 1
    // and then 0 reads "1,0".
    EXPECT_EQ(platform::Prefs::GetString("daily_login_claimed"), "1");
    Claim(0);
    EXPECT_EQ(platform::Prefs::GetString("daily_login_claimed"), "1,0");
}

TEST_F(LoginCalendarDaysTest, ACardDayUnlocksAtMostItsQuantityOfCardsOfItsRarity) {
    Start();
    const size_t before = cards_->ListCardsUnlock.size();
    // One start makes one day reachable, yet index 2 is paid. ClaimDay is not given the day count,
    // so deciding which days are due is left to its callers.
    const RewardBundle paid = Claim(2);
    EXPECT_EQ(paid, (RewardBundle{{RewardType::CardEpic, 2}}));
    const size_t added = cards_->ListCardsUnlock.size() - before;
    EXPECT_GE(added, 1u);
    EXPECT_LE(added, 2u);
    const auto& epics = cards_->GetAllCardWithRarityCache(static_cast<int32_t>(ECardRarity::Epic));
    // Newly unlocked cards are appended, so the entries from the old size onward are the ones this
    // claim added.
    for (size_t i = before; i < cards_->ListCardsUnlock.size(); ++i) {
        const std::string id = cards_->ListCardsUnlock[i]->ID;
        EXPECT_TRUE(std::any_of(epics.begin(), epics.end(), [&](const auto& card) { return card->ID == id; })) << id;
    }
}

TEST_F(LoginCalendarDaysTest, ClaimAllSumsEqualKindsAndStoresEveryDueDay) {
    Start();
    // Writing the count directly stands for five counted starts.
    platform::Prefs::SetInt("current_daily_day", 5);
    Claim(0);
    const RewardBundle paid = DailyLoginClaims::ClaimAll(table_, DataManager::CurrentDailyDay(), cards_, engine_.Random());
    // Day 1 was claimed beforehand, so no gold appears. The gems of days 2 and 5 merge into 10 +
    // 20 = 30 at the place of the first gem day, and the other kinds follow in table order.
    EXPECT_EQ(paid, (RewardBundle{{RewardType::Gem, 30}, {RewardType::CardEpic, 2}, {RewardType::PackRare, 1}}));
    EXPECT_EQ(platform::Prefs::GetString("daily_login_claimed"), "0,1,2,3,4");
    // With each day stored as claimed, a second call has nothing due and returns an empty bundle.
    EXPECT_TRUE(DailyLoginClaims::ClaimAll(table_, 5, cards_, engine_.Random()).empty());
}

}  // namespace
