/*
 * Keeps each player property under a preference key with no copy in memory, so a getter reads what
 * was last set. A balance change runs through SetBalance, which lets CurrencyRule work out the
 * amount to store and the amount that counts as spent; TrySpend stands in front of it and goes on
 * only when CurrencyRule agrees. The spent totals, counters, flags and dates can also be written
 * directly, and those writes wait for a later save. The key texts tie this code to existing saves:
 * changing one makes the property read as its default again.
 */
#include "cards/progress/res_data.h"

#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "cards/progress/const.h"
#include "framework/save/stored_int.h"
#include "platform/prefs.h"

namespace {

using platform::Prefs;

// Anything other than 1 reads as false, so a stored 2 or -1 does not count as set.
bool GetBool(std::string_view key) { return Prefs::GetInt(key, 0) == 1; }
void SetBool(std::string_view key, bool value) { Prefs::SetInt(key, value ? 1 : 0); }

// One currency: its balance key, default and spent-total key.
struct Currency {
    // Balance and spent total live under separate keys, so either can be read or written without
    // the other.
    const char* key;
    // Also the opening balance, since it is what a player with no stored value holds: 10 gold, no
    // gems, 1 ticket.
    int32_t defaultValue;
    const char* consumedKey;
};
constexpr Currency kGold{"Gold", 10, "GoldConsumed"};
constexpr Currency kGem{"Gem", 0, "GemConsumed"};
constexpr Currency kTicket{"Ticket", 1, "TicketConsumed"};

// Upper bound for both balances and spent totals, the largest number a 32-bit setting can hold.
constexpr int32_t kMaxStored = std::numeric_limits<int32_t>::max();

int32_t Balance(const Currency& c) { return Tolm::Save::GetIntInRange(c.key, c.defaultValue, 0, kMaxStored); }

// The old balance has to be read before the new one is written, because the spent amount is the
// drop between them. Going from 30 to 12 stores 12 and adds 18 to the spent total; asking for -5
// while holding 30 stores 0 and adds 30.
void SetBalance(const Currency& c, int32_t value) {
    const CurrencyRule::Change change = CurrencyRule::SetBalance(Balance(c), value);
    // A rise or an unchanged balance spends nothing, so the total is left alone.
    if (change.spent > 0) {
        Tolm::Save::AddIntInRange(c.consumedKey, change.spent, 0, 0, kMaxStored);
    }
    // The total and the balance are both written before the one Save, so the same save covers the
    // pair.
    Prefs::SetInt(c.key, change.stored);
    Prefs::Save();
}

// With 30 held, a price of 12 calls SetBalance with 18, which also books 12 as spent and saves. A
// price of 40 is refused: nothing is written and the caller gets the reason.
CurrencyRule::SpendOutcome TrySpend(const Currency& c, int32_t amount) {
    const int32_t held = Balance(c);
    const CurrencyRule::SpendOutcome outcome = CurrencyRule::CanSpend(held, amount);
    // The subtraction waits for the Spent outcome. Without that check, SetBalance would floor an
    // overdraft at 0 and the purchase would go through for less than its price.
    if (outcome == CurrencyRule::SpendOutcome::Spent) SetBalance(c, held - amount);
    return outcome;
}

}  // namespace

// A read followed by a set, as in SetGold(Gold() - 5), counts the 5 as spent but has no check that
// 5 was held; TrySpendGold adds that check.
int32_t ResData::Gold() { return Balance(kGold); }
void ResData::SetGold(int32_t value) { SetBalance(kGold, value); }
int32_t ResData::GoldConsumed() { return Prefs::GetInt(kGold.consumedKey, 0); }
// Overwrites the running total that SetBalance adds to, without touching the balance or saving.
void ResData::SetGoldConsumed(int32_t value) { Prefs::SetInt(kGold.consumedKey, value); }
int32_t ResData::Gem() { return Balance(kGem); }
void ResData::SetGem(int32_t value) { SetBalance(kGem, value); }
int32_t ResData::GemConsumed() { return Prefs::GetInt(kGem.consumedKey, 0); }
void ResData::SetGemConsumed(int32_t value) { Prefs::SetInt(kGem.consumedKey, value); }
int32_t ResData::Ticket() { return Balance(kTicket); }
void ResData::SetTicket(int32_t value) { SetBalance(kTicket, value); }
int32_t ResData::TicketConsumed() { return Prefs::GetInt(kTicket.consumedKey, 0); }
void ResData::SetTicketConsumed(int32_t value) { Prefs::SetInt(kTicket.consumedKey, value); }

CurrencyRule::SpendOutcome ResData::TrySpendGold(int32_t amount) { return TrySpend(kGold, amount); }
CurrencyRule::SpendOutcome ResData::TrySpendGem(int32_t amount) { return TrySpend(kGem, amount); }
CurrencyRule::SpendOutcome ResData::TrySpendTicket(int32_t amount) { return TrySpend(kTicket, amount); }

int32_t ResData::CountPlayerStep() { return Prefs::GetInt("CountPlayerStep", 0); }
void ResData::SetCountPlayerStep(int32_t value) { Prefs::SetInt("CountPlayerStep", value); }
// The stored key has no "Card" in it, unlike the method name. Both accessors must keep the same
// text.
int32_t ResData::NumPackCardBuySuccess() { return Prefs::GetInt("NumPackBuySuccess", 0); }
void ResData::SetNumPackCardBuySuccess(int32_t value) { Prefs::SetInt("NumPackBuySuccess", value); }
int32_t ResData::TimeCheckDescription() { return Prefs::GetInt("timeCheckDescription", 0); }
void ResData::SetTimeCheckDescription(int32_t value) { Prefs::SetInt("timeCheckDescription", value); }

bool ResData::IsTransferOldData() { return GetBool("IsTransferOldData"); }
void ResData::SetIsTransferOldData(bool value) { SetBool("IsTransferOldData", value); }
bool ResData::IsStartShowInter() { return GetBool("IsStartShowInter"); }
void ResData::SetIsStartShowInter(bool value) { SetBool("IsStartShowInter", value); }
bool ResData::IsBoughtIap() { return GetBool("IsBoughtIap"); }
void ResData::SetIsBoughtIap(bool value) { SetBool("IsBoughtIap", value); }
// This key and the next one start in lower case, unlike the flags above. The texts are stored
// data, so they are not to be made uniform.
bool ResData::IsBoughtVipPack() { return GetBool("boughtVipPack"); }
void ResData::SetIsBoughtVipPack(bool value) { SetBool("boughtVipPack", value); }
bool ResData::IsBoughtDescription() { return GetBool("boughtDescription"); }
void ResData::SetIsBoughtDescription(bool value) { SetBool("boughtDescription", value); }
bool ResData::IsBoughtRemoveAdForever() { return GetBool("IsBoughtRemoveAdForever"); }
void ResData::SetIsBoughtRemoveAdForever(bool value) { SetBool("IsBoughtRemoveAdForever", value); }
// From here on the keys come from Const::PackIAP, so an edit there moves the stored flag for
// getter and setter alike.
bool ResData::IsBoughtStarterPack() { return GetBool(Const::PackIAP::StarterPack); }
void ResData::SetIsBoughtStarterPack(bool value) { SetBool(Const::PackIAP::StarterPack, value); }
bool ResData::IsBoughtVipPackNew() { return GetBool(Const::PackIAP::VipPackNew); }
void ResData::SetIsBoughtVipPackNew(bool value) { SetBool(Const::PackIAP::VipPackNew, value); }
bool ResData::IsBoughtSubscription() { return GetBool(Const::PackIAP::Subscription); }
void ResData::SetIsBoughtSubscription(bool value) { SetBool(Const::PackIAP::Subscription, value); }
bool ResData::IsBoughtRemoveAdsDiscount() { return GetBool(Const::PackIAP::RemoveAdsDiscount); }
void ResData::SetIsBoughtRemoveAdsDiscount(bool value) { SetBool(Const::PackIAP::RemoveAdsDiscount, value); }
bool ResData::IsBoughtRemoveAds() { return GetBool(Const::PackIAP::RemoveAds); }
void ResData::SetIsBoughtRemoveAds(bool value) { SetBool(Const::PackIAP::RemoveAds, value); }
bool ResData::IsBoughtBoxSpecial() { return GetBool(Const::PackIAP::BoxSpecial); }
void ResData::SetIsBoughtBoxSpecial(bool value) { SetBool(Const::PackIAP::BoxSpecial, value); }
bool ResData::IsBoughtGemSale() { return GetBool(Const::PackIAP::GemSale); }
void ResData::SetIsBoughtGemSale(bool value) { SetBool(Const::PackIAP::GemSale, value); }
bool ResData::IsBoughtRewardFirstIAP() { return GetBool(Const::PackIAP::RewardFirstIAP); }
void ResData::SetIsBoughtRewardFirstIAP(bool value) { SetBool(Const::PackIAP::RewardFirstIAP, value); }

namespace {
// A date stored as the decimal text of its ticks; none when missing or unreadable.
std::optional<platform::DateTime> StoredDate(std::string_view key) {
    const std::string text = Prefs::GetString(key, "");
    int64_t ticks = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, ticks);
    // The whole text must be one number that fits 64 bits. "123abc" stops before the end, a
    // leading space or plus sign fails to parse, and an oversized number sets ec; each gives no
    // date rather than a partial one.
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return platform::DateTime(ticks);
}
// Text carries the full 64-bit tick count, and StoredDate parses back exactly these digits.
void StoreDate(std::string_view key, platform::DateTime value) { Prefs::SetString(key, std::to_string(value.Ticks())); }
}  // namespace

// The minimum date lets callers compare without a missing case: a reward never taken looks as old
// as possible.
platform::DateTime ResData::SubscriptionLastRewardTime() {
    return StoredDate(KeySubLastRewardTime).value_or(platform::DateTime::MinValue());
}
void ResData::SetSubscriptionLastRewardTime(platform::DateTime value) { StoreDate(KeySubLastRewardTime, value); }
// Stays optional, unlike its two neighbours, so a caller can tell a missing purchase date from a
// real one.
std::optional<platform::DateTime> ResData::SubscriptionTimeBought() { return StoredDate(KeySubTimeBought); }
void ResData::SetSubscriptionTimeBought(platform::DateTime value) { StoreDate(KeySubTimeBought, value); }
// With no stored end, the minimum date makes the period compare as long past, not as still
// running.
platform::DateTime ResData::SubscriptionTimeExpire() {
    return StoredDate(KeySubTimeExpire).value_or(platform::DateTime::MinValue());
}
void ResData::SetSubscriptionTimeExpire(platform::DateTime value) { StoreDate(KeySubTimeExpire, value); }

int32_t ResData::SubscriptionNumPackOpened() { return Prefs::GetInt("bought_subscription_pack_num_pack_opened", 0); }
void ResData::SetSubscriptionNumPackOpened(int32_t value) {
    Prefs::SetInt("bought_subscription_pack_num_pack_opened", value);
}
int32_t ResData::SubscriptionCardIndex() { return Prefs::GetInt("bought_subscription_pack_card_index", 0); }
void ResData::SetSubscriptionCardIndex(int32_t value) { Prefs::SetInt("bought_subscription_pack_card_index", value); }

namespace {
// GemSale gives "pack_iap_GemSale", and an undeclared 40 gives "pack_iap_40". Setter and getter
// both build their key here, so they cannot drift apart.
std::string PackShowKey(EPackId kind) {
    // An undeclared number has no name; it gets its digits so distinct values keep distinct keys.
    const std::optional<std::string> name = Tolm::Utils::EnumUtils::GetName(kind);
    return std::string(Const::PackIAP::Pack) + (name ? *name : std::to_string(static_cast<int32_t>(kind)));
}
}  // namespace

// Only ever writes 1, so an offer marked as shown stays marked as far as this class goes.
void ResData::SetPackShow(EPackId kind) { Prefs::SetInt(PackShowKey(kind), 1); }
bool ResData::GetPackShow(EPackId kind) { return GetBool(PackShowKey(kind)); }
