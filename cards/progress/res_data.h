// ResData: the player's currencies (gold, gems and recruit tickets) with the totals spent of
// each, the display factor of gold, a few purchase counters, the flags of packs and offers the
// player owns or has been shown, and the daily-reward bookkeeping of the subscription pack. Each
// is a static property over one stored setting, read with its default on every get and written
// on every set.
//
//   ResData::SetGold(ResData::Gold() + 5);                         // saved at once
//   if (ResData::TrySpendGem(price) == CurrencyRule::SpendOutcome::Spent) Grant();
//   int shown = ResData::GoldVisualUI();                           // gold x 10
//
// Currencies: a setter stores the new balance floored at 0, adds what was given up (never more
// than was held) to the matching spent total, and saves the store at once; nothing else here
// forces a save (the other properties are flushed with the next save). TrySpend* refuses to take
// more than is held. Bool properties store 1 or 0 and read true only for a stored 1. Dates are
// stored as the decimal text of their tick count; a missing or unreadable one reads as the
// minimum date.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>

#include "cards/progress/currency_rule.h"
#include "cards/progress/e_pack_id.h"
#include "platform/date_time.h"

class ResData {
public:
    // Gold is held in units and shown multiplied by this.
    static constexpr int32_t MulNumVisualGold = 10;
    static constexpr const char* KeySubLastRewardTime = "bought_subscription_pack_last_reward_time";
    static constexpr const char* KeySubTimeBought = "bought_subscription_pack_time";
    static constexpr const char* KeySubTimeExpire = "bought_subscription_pack_expire_time";

    // ---- currencies ----
    static int32_t Gold();  // "Gold", default 10
    static void SetGold(int32_t value);
    static int32_t GoldConsumed();  // "GoldConsumed", default 0
    static void SetGoldConsumed(int32_t value);
    static int32_t Gem();  // "Gem", default 0
    static void SetGem(int32_t value);
    static int32_t GemConsumed();  // "GemConsumed", default 0
    static void SetGemConsumed(int32_t value);
    static int32_t Ticket();  // "Ticket", default 1
    static void SetTicket(int32_t value);
    static int32_t TicketConsumed();  // "TicketConsumed", default 0
    static void SetTicketConsumed(int32_t value);
    // Gold as shown to the player.
    static int32_t GoldVisualUI() { return Gold() * MulNumVisualGold; }

    // Take `amount` when at least that much is held (then saved like a set); otherwise nothing
    // changes and the outcome says why.
    static CurrencyRule::SpendOutcome TrySpendGold(int32_t amount);
    static CurrencyRule::SpendOutcome TrySpendGem(int32_t amount);
    static CurrencyRule::SpendOutcome TrySpendTicket(int32_t amount);

    // ---- counters ----
    static int32_t CountPlayerStep();  // "CountPlayerStep", default 0; nothing uses it
    static void SetCountPlayerStep(int32_t value);
    static int32_t NumPackCardBuySuccess();  // "NumPackBuySuccess", default 0: card-store packs obtained
    static void SetNumPackCardBuySuccess(int32_t value);
    static int32_t TimeCheckDescription();  // "timeCheckDescription", default 0: yyyymmdd
    static void SetTimeCheckDescription(int32_t value);

    // ---- flags (default false) ----
    static bool IsTransferOldData();  // "IsTransferOldData"
    static void SetIsTransferOldData(bool value);
    static bool IsStartShowInter();  // "IsStartShowInter"
    static void SetIsStartShowInter(bool value);
    static bool IsBoughtIap();  // "IsBoughtIap"
    static void SetIsBoughtIap(bool value);
    static bool IsBoughtVipPack();  // "boughtVipPack"
    static void SetIsBoughtVipPack(bool value);
    static bool IsBoughtDescription();  // "boughtDescription"
    static void SetIsBoughtDescription(bool value);
    static bool IsBoughtRemoveAdForever();  // "IsBoughtRemoveAdForever"
    static void SetIsBoughtRemoveAdForever(bool value);
    static bool IsBoughtStarterPack();  // "bought_starter_pack"
    static void SetIsBoughtStarterPack(bool value);
    static bool IsBoughtVipPackNew();  // "bought_vip_pack_new"
    static void SetIsBoughtVipPackNew(bool value);
    static bool IsBoughtSubscription();  // "bought_subscription_pack"
    static void SetIsBoughtSubscription(bool value);
    static bool IsBoughtRemoveAdsDiscount();  // "bought_remove_ads_discount"
    static void SetIsBoughtRemoveAdsDiscount(bool value);
    static bool IsBoughtRemoveAds();  // "bought_remove_ads"
    static void SetIsBoughtRemoveAds(bool value);
    static bool IsBoughtBoxSpecial();  // "bought_box_special"
    static void SetIsBoughtBoxSpecial(bool value);
    static bool IsBoughtGemSale();  // "bought_gem_sale"
    static void SetIsBoughtGemSale(bool value);
    static bool IsBoughtRewardFirstIAP();  // "bought_reward_first_iap"
    static void SetIsBoughtRewardFirstIAP(bool value);

    // ---- subscription pack's daily reward ----
    // "bought_subscription_pack_last_reward_time"; the minimum date when missing or unreadable.
    static platform::DateTime SubscriptionLastRewardTime();
    static void SetSubscriptionLastRewardTime(platform::DateTime value);
    // "bought_subscription_pack_time": when the subscription was taken; none when missing.
    static std::optional<platform::DateTime> SubscriptionTimeBought();
    static void SetSubscriptionTimeBought(platform::DateTime value);
    // "bought_subscription_pack_expire_time": the end of its period; the minimum date when missing.
    static platform::DateTime SubscriptionTimeExpire();
    static void SetSubscriptionTimeExpire(platform::DateTime value);
    static int32_t SubscriptionNumPackOpened();  // "bought_subscription_pack_num_pack_opened", default 0
    static void SetSubscriptionNumPackOpened(int32_t value);
    static int32_t SubscriptionCardIndex();  // "bought_subscription_pack_card_index", default 0
    static void SetSubscriptionCardIndex(int32_t value);

    // ---- offers shown: "pack_iap_" + the kind's name ----
    static void SetPackShow(EPackId kind);
    static bool GetPackShow(EPackId kind);
};
