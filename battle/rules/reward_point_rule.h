// RewardPointRule: the score reward track's plain rules: a milestone's state at a score, the
// progress bar's fill and the icon slot of a reward kind.
//
//   RewardPointRule::StateOf(score, milestone.PointRequirement, claimed);   // Locked / CanClaim / Claimed
//   bar.SetValue(RewardPointRule::Fill(score));
#pragma once

#include <cstdint>

#include "battle/leaderboard/reward_point_kind.h"

class RewardPointRule {
public:
    enum class State { Locked, CanClaim, Claimed };

    static constexpr int32_t kMaxPoint = 1000;
    static constexpr int32_t kFirstRewardPoint = 50;
    static constexpr float kFillAtFirstReward = 0.017f;
    static constexpr float kFillAtMaxPoint = 1.0f;
    static constexpr int kIconCount = 21;

    // Below the requirement: locked (a claimed milestone the score fell below too); else claimed
    // or claimable.
    static State StateOf(int32_t score, int32_t requirement, bool claimed);
    // The bar's fill: the first kFirstRewardPoint points fill kFillAtFirstReward, the rest up to
    // kMaxPoint the remainder (0 -> 0, 50 -> 0.017, 525 -> 0.5085, 1000 and more -> 1).
    static float Fill(int32_t score);
    // Gold 0; CardCommon..CardUltimate 2..7; PackCommon..PackUltimate 8..13; BoxCommon..BoxUltimate
    // 14..19; SpinTicket 20; every other kind (Gem) 1.
    static int IconIndex(RewardPointKind kind);
    // The icon table's picture of an icon slot ("icon_gold", "icon_card_rare", ...).
    static const char* IconName(int index);
    // The amount a milestone shows: gold times the display factor (10), else the quantity.
    static int64_t ShownAmount(RewardPointKind kind, int32_t quantity);
};
