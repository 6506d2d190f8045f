// Stored numbers come from a file that can be edited or damaged: each feature's counters, days
// and kept rewards read within their range, and each increment stops at the range's end instead of
// overflowing (the sanitizer build stops on any signed overflow).
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "home/gacha/gacha_data.h"
#include "home/gift_box/gift_box_schedule.h"
#include "home/rewards/pending_reward_store.h"
#include "home/rewards/reward_bundle.h"
#include "home/first_purchase/first_iap_manager.h"
#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/prefs.h"

namespace {

using platform::DateTime;
using platform::Prefs;

// Each value strains another place: INT_MAX overflows on a plain + 1, INT_MAX - 1 still has room
// for one step and must read unchanged where the range allows it, INT_MIN overflows when something
// is subtracted from it, and -5 lies below even the quest day's lowest value of -1.
constexpr int kDamaged[] = {INT_MAX, INT_MAX - 1, INT_MIN, -5};

class DamagedStoredValuesTest : public ::testing::Test {
protected:
    // Hands back the options, which own the clock, and gives the caller a plain pointer for moving
    // the time later. The pointer has to be taken before the move, since `fake` is empty
    // afterwards.
    static platform::Engine::Options WithClock(platform::FakeClock*& clock) {
        platform::Engine::Options options;
        auto fake = std::make_unique<platform::FakeClock>(DateTime(2024, 3, 15, 9, 0, 0));
        clock = fake.get();
        options.clock = std::move(fake);
        return options;
    }

    // A new run of the app: a fresh progress store, whose start-up runs the daily reset.
    DataManager* Start() {
        // A second call stands for a restart: the old store is destroyed and one frame runs before
        // the next one is built. Stored values outlive this, since only the object is replaced.
        if (object_) {
            platform::Destroy(object_);
            engine_.Step(1.0 / 60);
        }
        platform::Engine::ConstructionScope scope(engine_);
        object_ = platform::GameObject::Create("DataManager");
        DataManager* data = object_->AddComponent<DataManager>();
        // The card data is linked while the construction scope is still open, so the store has it
        // before the scope ends.
        data->cardData = object_->AddComponent<CardDataManager>();
        return data;
    }

    // The order of these members matters. WithClock writes clockPtr_ while engine_ is being built,
    // so the pointer must be declared first, or its own null initialiser would run later and wipe
    // it. clock_ reads the pointer and so must come after engine_.
    platform::FakeClock* clockPtr_ = nullptr;
    platform::Engine engine_{WithClock(clockPtr_)};
    platform::FakeClock& clock_ = *clockPtr_;
    platform::GameObject* object_ = nullptr;
};

TEST_F(DamagedStoredValuesTest, EveryFeaturesCountersReadWithinTheirRange) {
    DataManager* data = Start();
    struct Key {
        const char* key;
        std::function<int()> read;
        // Both ends are inclusive.
        int min, max;
    };
    // Where the top is INT_MAX, only the two negative values can be out of range; the gift box and
    // first-purchase rows have a lower top, so the large values are cut as well.
    const Key keys[] = {
        {"login_day", [&] { return data->LoginDay(); }, 0, INT_MAX},
        {"current_daily_day", [] { return DataManager::CurrentDailyDay(); }, 0, INT_MAX},
        {"quest_day", [&] { return data->QuestDay(); }, -1, INT_MAX},
        {"count_spin_used", [&] { return data->CountSpinUsed(); }, 0, INT_MAX},
        {"daily_task_progress_7", [&] { return data->GetEventTaskProgress("7", "daily_"); }, 0, INT_MAX},
        {"daily_total_task_complete", [&] { return data->GetEventTotalTaskComplete("daily_"); }, 0, INT_MAX},
        {"RecruitCount", [] { return GachaData::RecruitCount(); }, 0, INT_MAX},
        {"count_watch_ads", [] { return GiftBoxSchedule::CountReceive(); }, 0, GiftBoxSchedule::kMaxGiftsPerDay},
        {"time_adsReward", [] { return GiftBoxSchedule::TimeAdsReward(); }, 0, GiftBoxSchedule::kSecondsPerDay - 1},
        {FirstIAPManager::kKeyCollected, [] { return FirstIAPManager::GetCollectedItemCount(); }, 0,
         FirstIAPManager::kRewardCount},
        {FirstIAPManager::kKeyAllowance, [] { return FirstIAPManager::CollectNumber(); }, 0,
         FirstIAPManager::kRewardCount},
    };
    for (const Key& k : keys) {
        for (int stored : kDamaged) {
            SCOPED_TRACE(std::string(k.key) + " = " + std::to_string(stored));
            Prefs::SetInt(k.key, stored);
            const int read = k.read();
            EXPECT_GE(read, k.min);
            EXPECT_LE(read, k.max);
            // The exact value matters, because a reader that gave the minimum for everything would
            // pass the two range checks. For quest_day, -5 must read as -1 and INT_MAX - 1 as
            // itself; for time_adsReward, INT_MAX must read as kSecondsPerDay - 1.
            EXPECT_EQ(read, stored < k.min ? k.min : stored > k.max ? k.max : stored);
        }
    }
}

TEST_F(DamagedStoredValuesTest, TheCalendarLoginAndQuestDaysStopAtTheTopInsteadOfWrapping) {
    Start();
    for (const char* key : {"login_day", "current_daily_day", "quest_day"}) Prefs::SetInt(key, INT_MAX);
    Prefs::SetInt("daily_task_progress_7", INT_MAX);
    // Each round moves the clock one day and restarts, so the daily reset meets counters that are
    // already full. The second round shows that the value written back by the first is still at
    // the top.
    for (int day = 0; day < 2; ++day) {
        clock_.NextDay();
        DataManager* data = Start();
        EXPECT_EQ(data->LoginDay(), INT_MAX);
        EXPECT_EQ(DataManager::CurrentDailyDay(), INT_MAX);  // still counting: above 0, so it moves on
        EXPECT_EQ(data->QuestDay(), INT_MAX);
    }
    DataManager* data = DataManager::Instance();
    // The restarts above ran the daily reset, so the full counters are stored again right before
    // the calls that add to them.
    Prefs::SetInt("daily_task_progress_7", INT_MAX);
    Prefs::SetInt("daily_total_task_complete", INT_MAX);
    data->SetEventTaskProgress("7", "daily_");
    data->SetEventTotalTaskComplete("daily_");
    EXPECT_EQ(data->GetEventTaskProgress("7", "daily_"), INT_MAX);
    EXPECT_EQ(data->GetEventTotalTaskComplete("daily_"), INT_MAX);
}

TEST_F(DamagedStoredValuesTest, TheGiftBoxWaitAndCountStayWithinTheDay) {
    const GiftBoxSchedule schedule;
    const DateTime noon(2024, 3, 15, 12, 0, 0);
    Prefs::SetInt("day_save_gift_box", noon.DateNumber());  // today already checked
    for (int stored : kDamaged) {
        SCOPED_TRACE(stored);
        Prefs::SetInt("time_adsReward", stored);
        // With the count at zero, only the stored time is damaged while the wait is read; the
        // count gets its damaged value afterwards.
        Prefs::SetInt("count_watch_ads", 0);
        const int left = schedule.WaitLeft(noon);
        EXPECT_LE(left, GiftBoxSchedule::kSecondsPerDay);
        // A wait may come out negative, but by no more than one day's seconds.
        EXPECT_GE(left, -GiftBoxSchedule::kSecondsPerDay);
        Prefs::SetInt("count_watch_ads", stored);
        EXPECT_GT(schedule.ReceiveGift(noon), 0.0f);
        // ReceiveGift has just worked on the damaged count, so this covers the value it left
        // behind as well as the limit on reading.
        EXPECT_LE(GiftBoxSchedule::CountReceive(), GiftBoxSchedule::kMaxGiftsPerDay);
    }
}

TEST_F(DamagedStoredValuesTest, ANegativeFirstPurchaseCountGivesNoExtraItems) {
    Prefs::SetInt(FirstIAPManager::kKeyBought, 1);
    // Taken as stored, -5 would leave room for five claims more than there are rewards. The ten
    // days below are enough for such extra claims to show up.
    Prefs::SetInt(FirstIAPManager::kKeyCollected, -5);
    Prefs::SetInt(FirstIAPManager::kKeyAllowance, 1);
    Prefs::SetString(FirstIAPManager::kKeyLastDay, FirstIAPManager::GetTodayKey());
    int collected = 0;
    for (int day = 0; day < 10; ++day) {
        while (FirstIAPManager::CanCollect()) {
            FirstIAPManager::CollectFirstIAPItem();
            ++collected;
            // This stops at the first extra item, so a CanCollect that stays true cannot keep the
            // inner loop running forever.
            ASSERT_LE(collected, FirstIAPManager::kRewardCount);
        }
        clock_.NextDay();
    }
    EXPECT_EQ(collected, FirstIAPManager::kRewardCount);
    EXPECT_TRUE(FirstIAPManager::HasBoughtAndCollectedAll());
}

TEST_F(DamagedStoredValuesTest, KeptRewardsReadWithAmountsAndWaitsThePopupCanHold) {
    // Type 3 is listed twice in the first entry, with INT_MAX and then 5, so adding the two
    // amounts plainly would overflow. The delays are wrong in both directions: 1e30 is far too
    // long and -3 is negative.
    Prefs::SetString(PendingRewardStore::kKey,
                     R"({"items":[{"id":1,"rewards":[[8,2147483647],[1,-7],[3,2147483647],[3,5]],"title":"",)"
                     R"("delay":1e30,"counted":false},{"id":2,"rewards":[[26,5]],"title":"","delay":-3,"counted":true}]})");
    const std::vector<PendingRewardStore::Entry> entries = PendingRewardStore().Load();
    ASSERT_EQ(entries.size(), 2u);
    const RewardBundle& first = entries[0].rewards;
    ASSERT_TRUE(first.Get(RewardType::Gold));
    EXPECT_GT(*first.Get(RewardType::Gold), 0);
    // The amount is widened before the multiplication, so the check itself cannot overflow. The
    // largest gold amount that passes is 214748364.
    EXPECT_LE(int64_t{*first.Get(RewardType::Gold)} * 10, INT_MAX);  // the popup shows gold x10
    // The negative amount has to read as a present zero; a missing gem entry would not compare
    // equal to 0.
    EXPECT_EQ(first.Get(RewardType::Gem), 0);
    EXPECT_GT(*first.Get(RewardType::PackRare), 0);
    EXPECT_LE(*first.Get(RewardType::PackRare), 1000);  // each pack is rolled one by one
    EXPECT_GT(entries[0].delay, 0.0f);
    EXPECT_LE(entries[0].delay, 60.0f);
    EXPECT_EQ(entries[1].delay, 0.0f);
    EXPECT_EQ(entries[1].rewards.Get(RewardType::SpinTicket), 5);  // a sound entry reads as stored
}

}  // namespace
