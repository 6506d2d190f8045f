/*
 * Pays out login days by reading the stored claims, unlocking cards where the day's kind is a card
 * rarity, and storing the day's index. ClaimDay and ClaimAll differ in how they pick days and
 * build the bundle, but both store through Claim, which makes no check of its own.
 */
#include "home/daily_login/daily_login_claims.h"

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "home/daily_login/login_calendar.h"
#include "platform/random.h"

namespace DailyLoginClaims {

std::vector<bool> StoredClaims(const SO_DailyLogin& table) {
    std::vector<bool> claimed(static_cast<size_t>(table.DayCount()));
    for (int32_t i = 0; i < table.DayCount(); ++i) claimed[static_cast<size_t>(i)] = DataManager::IsDailyLoginClaimed(i);
    return claimed;
}

int32_t UnlockCards(const DailyLoginData& day, CardDataManager& cards, platform::Random& random) {
    const std::optional<ECardRarity> rarity = RewardKinds::CardRarity(day.TypeReward);
    if (!rarity) return 0;
    // A copy: unlocking may touch the service's caches.
    const std::vector<CardDataManager::CardPtr> pool = cards.GetAllCardWithRarityCache(static_cast<int32_t>(*rarity));
    if (pool.empty()) return 0;
    int32_t taken = 0;
    for (int32_t i = 0; i < day.QuantityReward; ++i) {
        // The upper bound is exclusive, so a pool of 4 gives indices 0 to 3. An empty pool has
        // already returned, which keeps the range valid. A null entry uses up its draw without
        // being counted.
        const CardDataManager::CardPtr& card = pool[static_cast<size_t>(random.Range(0, static_cast<int>(pool.size())))];
        if (card && cards.AddCardUnlock(card)) ++taken;
    }
    return taken;
}

namespace {

// Unlocks the day's cards and stores the index; the caller has checked the day is due.
void Claim(const DailyLoginData& day, int32_t index, CardDataManager* cards, platform::Random& random) {
    // A null card service skips only the unlocking; the index is still stored and the day counts
    // as claimed.
    if (cards) UnlockCards(day, *cards, random);
    DataManager::DailyLoginClaim(index);
}

}  // namespace

RewardBundle ClaimDay(const SO_DailyLogin& table, int32_t index, CardDataManager* cards, platform::Random& random) {
    const DailyLoginData* day = table.Row(index);
    if (!day || DataManager::IsDailyLoginClaimed(index)) return {};
    Claim(*day, index, cards, random);
    return LoginCalendar::DayBundle(*day);
}

RewardBundle ClaimAll(const SO_DailyLogin& table, int32_t currentDay, CardDataManager* cards, platform::Random& random) {
    RewardBundle bundle;
    // The due days are worked out once, before the first claim is stored. The dereference below
    // needs each index to have a row; the claimed list passed in has exactly one entry per row.
    for (int32_t index : LoginCalendar::ClaimableDays(currentDay, StoredClaims(table))) {
        const DailyLoginData& day = *table.Row(index);
        bundle.Add(day.TypeReward, day.QuantityReward);
        Claim(day, index, cards, random);
    }
    return bundle;
}

}  // namespace DailyLoginClaims
