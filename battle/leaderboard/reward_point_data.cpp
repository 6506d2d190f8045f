/*
 * Pays out a milestone in two steps: card kinds are first added to the collection here, then every
 * kind is handed to the reward queue.
 */
#include "battle/leaderboard/reward_point_data.h"

#include "battle/seams/i_tournament_reward_queue.h"
#include "cards/catalogue/card_data_manager.h"
#include "platform/log.h"

int32_t RewardPointData::Claim(ITournamentRewardQueue& queue, CardDataManager* cards, platform::Random& random) const {
    int32_t added = 0;
    // Kinds without a card rarity skip this block, so Claim returns 0 for them.
    if (const std::optional<int32_t> rarity = RewardPointKinds::CardRarity(TypeReward)) {
        std::vector<CardDataManager::CardPtr> fresh, owned;
        if (cards) {
            for (const CardDataManager::CardPtr& card : cards->GetAllCardWithRarityCache(*rarity))
                (cards->CheckCardUnlock(card->ID) ? owned : fresh).push_back(card);
        }
        if (fresh.empty() && owned.empty())
            platform::Log::Error("RewardPointData: no catalogue card of rarity " + std::to_string(*rarity));
        // Distinct cards, the ones not owned yet first, so each of the Quantity cards counts.
        auto take = [&random](std::vector<CardDataManager::CardPtr>& from) {
            // Needs a non-empty list, which the loop condition and the choice of list ensure.
            // Erasing the drawn card prevents repeats.
            const size_t at = static_cast<size_t>(random.Range(0, static_cast<int>(from.size())));
            CardDataManager::CardPtr card = from[at];
            from.erase(from.begin() + static_cast<std::ptrdiff_t>(at));
            return card;
        };
        // With Quantity 3, one card not owned and five owned, it takes the new card and then two
        // owned ones. It stops early when both lists run out; with null cards both are empty, so
        // cards is not dereferenced.
        for (int32_t i = 0; i < Quantity && (!fresh.empty() || !owned.empty()); ++i) {
            CardDataManager::CardPtr card = take(fresh.empty() ? owned : fresh);
            // A copy: the collection may raise its star, which must not change the catalogue.
            if (cards->AddCardUnlock(card->Clone())) ++added;
        }
    }
    queue.ShowAndSaveRewardClaimPopup(TypeReward, Quantity, "", 1.0f);
    return added;
}
