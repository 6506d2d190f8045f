/*
 * Tests the static player resources, meaning currencies, purchase flags, counters and the last
 * reward time, against an in-memory settings store. ResData holds no object of its own here: each
 * call goes through Prefs, which the fixture binds to a new store for each test. The tests
 * therefore work from both sides, setting through ResData and reading the raw key, or writing a
 * raw value and reading it back through the getter.
 */
#include "cards/progress/res_data.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/memory_settings_store.h"
#include "platform/prefs.h"

namespace {

using platform::Prefs;

// The binding refers to the store, so the store is declared first: members are destroyed in
// reverse order, and Prefs is released before the store goes away.
class ResDataTest : public ::testing::Test {
protected:
    platform::MemorySettingsStore store_;
    platform::ScopedPrefsBinding binding_{store_};
};

TEST_F(ResDataTest, FreshInstallationHasTenGoldShownAsHundredNoGemsAndOneTicket) {
    // Nothing has been written yet, so these are the values the getters give for absent keys.
    EXPECT_EQ(ResData::Gold(), 10);
    EXPECT_EQ(ResData::GoldVisualUI(), 100);
    EXPECT_EQ(ResData::Gem(), 0);
    EXPECT_EQ(ResData::Ticket(), 1);
    EXPECT_EQ(ResData::GoldConsumed(), 0);
    EXPECT_FALSE(ResData::IsBoughtVipPack());
    EXPECT_EQ(ResData::SubscriptionLastRewardTime(), platform::DateTime::MinValue());
}

TEST_F(ResDataTest, CurrencySettersAddDecreasesToTheirSpentTotalAndSaveAtOnce) {
    struct Currency {
        const char* label;
        std::function<int()> get;
        std::function<void(int)> set;
        std::function<int()> consumed;
        const char* key;
        const char* consumedKey;
    } const currencies[] = {
        {"gold", ResData::Gold, ResData::SetGold, ResData::GoldConsumed, "Gold", "GoldConsumed"},
        {"gem", ResData::Gem, ResData::SetGem, ResData::GemConsumed, "Gem", "GemConsumed"},
        {"ticket", ResData::Ticket, ResData::SetTicket, ResData::TicketConsumed, "Ticket", "TicketConsumed"},
    };
    for (const Currency& c : currencies) {
        SCOPED_TRACE(c.label);
        const int saves = store_.SaveCount();
        // 30 is above the starting balance of all three currencies, so this step adds nothing to
        // the spent total. The drop from 30 to 5 then adds 25.
        c.set(30);
        c.set(5);
        // One save per setter call, even for the decrease, which changes both the balance and the
        // spent total.
        EXPECT_EQ(store_.SaveCount(), saves + 2);
        EXPECT_EQ(Prefs::GetInt(c.key, -1), 5);
        EXPECT_EQ(Prefs::GetInt(c.consumedKey, -1), 25);
        // A rise must leave the spent total at 25: it only accumulates decreases and is not the
        // net change.
        c.set(40);
        EXPECT_EQ(c.get(), 40);
        EXPECT_EQ(c.consumed(), 25);
    }
}

// The HUD pays 12 gold with 10 held by storing 10 - 12: the balance must not go negative and the
// spent total must not count gold the player never had.
TEST_F(ResDataTest, PayingMoreThanHeldStopsAtZeroAndCountsOnlyWhatWasHeld) {
    ResData::SetGold(ResData::Gold() - 12);
    EXPECT_EQ(Prefs::GetInt("Gold", -1), 0);
    EXPECT_EQ(ResData::GoldConsumed(), 10);
}

TEST_F(ResDataTest, TrySpendTakesOnlyWhatIsHeld) {
    using O = CurrencyRule::SpendOutcome;
    ResData::SetGem(50);
    // A refused request is not paid in part: 50 gems stay 50, whereas storing 50 - 80 through the
    // setter would have emptied the balance.
    EXPECT_EQ(ResData::TrySpendGem(80), O::NotEnough);
    EXPECT_EQ(ResData::Gem(), 50);
    EXPECT_EQ(ResData::TrySpendGem(-5), O::InvalidAmount);
    EXPECT_EQ(ResData::TrySpendGem(20), O::Spent);
    EXPECT_EQ(ResData::Gem(), 30);
    // Only the successful 20 is counted; the refused 80 and the invalid -5 leave no trace in the
    // total.
    EXPECT_EQ(ResData::GemConsumed(), 20);
    // A new store holds one ticket, so the first spend succeeds and the second finds none.
    EXPECT_EQ(ResData::TrySpendTicket(1), O::Spent);
    EXPECT_EQ(ResData::TrySpendTicket(1), O::NotEnough);
    EXPECT_EQ(ResData::TrySpendGold(10), O::Spent);
    EXPECT_EQ(ResData::Gold(), 0);
}

TEST_F(ResDataTest, BoolFlagsReadTrueOnlyForAStoredOne) {
    struct Flag {
        const char* key;
        std::function<bool()> get;
        std::function<void(bool)> set;
    } const flags[] = {
        {"IsTransferOldData", ResData::IsTransferOldData, ResData::SetIsTransferOldData},
        {"IsStartShowInter", ResData::IsStartShowInter, ResData::SetIsStartShowInter},
        {"IsBoughtIap", ResData::IsBoughtIap, ResData::SetIsBoughtIap},
        {"boughtVipPack", ResData::IsBoughtVipPack, ResData::SetIsBoughtVipPack},
        {"boughtDescription", ResData::IsBoughtDescription, ResData::SetIsBoughtDescription},
        {"IsBoughtRemoveAdForever", ResData::IsBoughtRemoveAdForever, ResData::SetIsBoughtRemoveAdForever},
        {"bought_starter_pack", ResData::IsBoughtStarterPack, ResData::SetIsBoughtStarterPack},
        {"bought_vip_pack_new", ResData::IsBoughtVipPackNew, ResData::SetIsBoughtVipPackNew},
        {"bought_subscription_pack", ResData::IsBoughtSubscription, ResData::SetIsBoughtSubscription},
        {"bought_remove_ads_discount", ResData::IsBoughtRemoveAdsDiscount, ResData::SetIsBoughtRemoveAdsDiscount},
        {"bought_remove_ads", ResData::IsBoughtRemoveAds, ResData::SetIsBoughtRemoveAds},
        {"bought_box_special", ResData::IsBoughtBoxSpecial, ResData::SetIsBoughtBoxSpecial},
        {"bought_gem_sale", ResData::IsBoughtGemSale, ResData::SetIsBoughtGemSale},
        {"bought_reward_first_iap", ResData::IsBoughtRewardFirstIAP, ResData::SetIsBoughtRewardFirstIAP},
    };
    for (const Flag& f : flags) {
        SCOPED_TRACE(f.key);
        EXPECT_FALSE(f.get());
        f.set(true);
        EXPECT_EQ(Prefs::GetInt(f.key, -1), 1);
        EXPECT_TRUE(f.get());
        // Written past the setter, which stores only 0 or 1, to show that the getter compares with
        // 1 and does not accept just any nonzero value.
        Prefs::SetInt(f.key, 2);
        EXPECT_FALSE(f.get());
        // Clearing a flag stores 0 and keeps the key; the fallback of -1 would reveal a deleted
        // one.
        f.set(false);
        EXPECT_EQ(Prefs::GetInt(f.key, -1), 0);
    }
}

TEST_F(ResDataTest, IntPropertiesUseTheirKeysAndDefaults) {
    struct Prop {
        const char* key;
        int defaultValue;
        std::function<int()> get;
        std::function<void(int)> set;
    } const props[] = {
        {"CountPlayerStep", 0, ResData::CountPlayerStep, ResData::SetCountPlayerStep},
        {"NumPackBuySuccess", 0, ResData::NumPackCardBuySuccess, ResData::SetNumPackCardBuySuccess},
        {"timeCheckDescription", 0, ResData::TimeCheckDescription, ResData::SetTimeCheckDescription},
        {"bought_subscription_pack_num_pack_opened", 0, ResData::SubscriptionNumPackOpened,
         ResData::SetSubscriptionNumPackOpened},
        {"bought_subscription_pack_card_index", 0, ResData::SubscriptionCardIndex, ResData::SetSubscriptionCardIndex},
    };
    // The table matters most where key and property differ, such as NumPackBuySuccess for
    // NumPackCardBuySuccess: renaming such a key would lose the value players have already stored.
    for (const Prop& p : props) {
        SCOPED_TRACE(p.key);
        EXPECT_EQ(p.get(), p.defaultValue);
        p.set(7);
        EXPECT_EQ(Prefs::GetInt(p.key, -1), 7);
    }
}

TEST_F(ResDataTest, LastRewardTimeIsStoredAsTicksAndUnreadableTextReadsAsMinimum) {
    const platform::DateTime when(2024, 5, 6, 7, 8, 9);
    ResData::SetSubscriptionLastRewardTime(when);
    // The tick count is kept as decimal text, since a 64-bit value does not fit the integer
    // settings.
    EXPECT_EQ(Prefs::GetString(ResData::KeySubLastRewardTime), std::to_string(when.Ticks()));
    EXPECT_EQ(ResData::SubscriptionLastRewardTime().Ticks(), when.Ticks());
    // Four ways to fail: empty text, no number at all, a number followed by letters, and 23
    // digits, more than 64 bits can hold. So the whole text must parse, and 12abc is not read as
    // 12.
    for (const char* bad : {"", "yesterday", "12abc", "99999999999999999999999"}) {
        SCOPED_TRACE(bad);
        Prefs::SetString(ResData::KeySubLastRewardTime, bad);
        EXPECT_EQ(ResData::SubscriptionLastRewardTime(), platform::DateTime::MinValue());
    }
}

TEST_F(ResDataTest, PackShowFlagsAreKeyedByKindName) {
    EXPECT_FALSE(ResData::GetPackShow(EPackId::Gem300));
    ResData::SetPackShow(EPackId::Gem300);
    ResData::SetPackShow(EPackId::Combo10);
    // The key is "pack_iap_" followed by the enumerator's name, so renaming an enumerator would
    // orphan the flag already stored for it.
    EXPECT_EQ(Prefs::GetInt("pack_iap_Gem300", 0), 1);
    EXPECT_EQ(Prefs::GetInt("pack_iap_Combo10", 0), 1);
    EXPECT_TRUE(ResData::GetPackShow(EPackId::Gem300));
    // A pack that was never marked stays false, which shows that the flags do not share one key.
    EXPECT_FALSE(ResData::GetPackShow(EPackId::Gem660));
}

}  // namespace
