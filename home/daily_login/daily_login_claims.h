// DailyLoginClaims: claiming calendar days against the stored list "daily_login_claimed"
// (DataManager::DailyLoginClaim / IsDailyLoginClaimed): the bundle to queue, card days unlocked at
// once, the day's index appended. Queueing the bundle is the caller's part.
//
//   RewardBundle paid = DailyLoginClaims::ClaimDay(table, index, cards, engine.Random());
//   GlobalManager::ShowAndSaveRewardClaimPopup(paid, "", 1);
#pragma once

#include <cstdint>
#include <vector>

#include "home/daily_login/so_daily_login.h"
#include "home/rewards/reward_bundle.h"

class CardDataManager;
namespace platform {
class Random;
}

namespace DailyLoginClaims {

// One entry per table row: whether that day is in the stored claimed list.
std::vector<bool> StoredClaims(const SO_DailyLogin& table);

// A card day (CardCommon..CardUltimate) draws QuantityReward cards of its rarity from the
// catalogue, uniformly and with repeats, and offers each to the collection (new card, higher star
// or ignored duplicate). Nothing for another kind or a rarity without cards. Returns the draws
// the collection took.
int32_t UnlockCards(const DailyLoginData& day, CardDataManager& cards, platform::Random& random);

// Claims day `index` of the table: its cards unlocked, the index stored as claimed; returns the
// day's bundle. A day outside the table or already claimed pays nothing (an empty bundle) and
// stores nothing.
RewardBundle ClaimDay(const SO_DailyLogin& table, int32_t index, CardDataManager* cards, platform::Random& random);

// Claims every reachable unclaimed day in rising order: their amounts summed per kind, their cards
// unlocked, each index stored. An empty bundle when nothing is due.
RewardBundle ClaimAll(const SO_DailyLogin& table, int32_t currentDay, CardDataManager* cards, platform::Random& random);

}  // namespace DailyLoginClaims
