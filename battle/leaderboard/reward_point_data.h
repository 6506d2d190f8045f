// RewardPointData: one milestone of the score reward track: the score it needs and the reward it
// pays once. Its id is its place in the track (0 for the first).
//
//   milestone.Claim(queue, cards, random);   // grants it; the caller records the claim
#pragma once

#include <cstdint>

#include "battle/leaderboard/reward_point_kind.h"
#include "platform/random.h"

class CardDataManager;
class ITournamentRewardQueue;

struct RewardPointData {
    int32_t PointRequirement = 0;
    int32_t Quantity = 0;
    RewardPointKind TypeReward = RewardPointKind::Gem;

    // Grants the milestone, exactly Quantity of its kind: a card kind first adds Quantity distinct
    // random catalogue cards of its rarity (copies; cards not owned yet first) to the collection; then every kind goes to the
    // persistent reward queue as {TypeReward: Quantity}, title "" and delay 1 s, whose popup grants
    // gold, gems and every pack and box unit when it closes (a box milestone of 2 opens two boxes)
    // and only shows card kinds. Returns the number of cards added to the collection.
    int32_t Claim(ITournamentRewardQueue& queue, CardDataManager* cards, platform::Random& random) const;

    friend bool operator==(const RewardPointData& a, const RewardPointData& b) {
        return a.PointRequirement == b.PointRequirement && a.Quantity == b.Quantity && a.TypeReward == b.TypeReward;
    }
};
