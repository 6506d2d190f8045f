// GachaMilestones: the two recruit milestones under the gacha's cards ("time stones"): 10 recruits
// pay 3 tickets, 20 recruits pay a Legendary pack. Each is claimed once ("TimeStone_" + the reward
// kind's name = 1); taking the 20-recruit one restarts the count ("RecruitCount") from 0, pays the
// 10-recruit reward with it when that was not taken, and lets both be earned again.
//
//   for (int i = 0; i < GachaMilestones::kCount; ++i)
//       bool can = GachaMilestones::CanClaim(i, GachaData::RecruitCount());
//   std::optional<RewardBundle::Entry> extra = GachaMilestones::RestartCount();
//
// Main thread only (stored settings).
#pragma once

#include <array>
#include <optional>
#include <string>

#include "home/rewards/reward_bundle.h"
#include "home/rewards/reward_type.h"

class GachaMilestones {
public:
    struct Milestone {
        int recruitsNeeded;
        RewardType type;
        int amount;
    };
    static constexpr int kCount = 2;
    static constexpr int kCountRestartsAt = 20;  // the count restarts when the last one is taken
    static constexpr std::array<Milestone, kCount> kMilestones = {{
        {10, RewardType::SpinTicket, 3},
        {20, RewardType::PackLegendary, 1},
    }};

    static std::string ClaimKey(RewardType type);
    static bool Claimed(int index);
    static void SetClaimed(int index, bool claimed);
    // Enough recruits for milestone `index` (claimed or not).
    static bool CanClaim(int index, int recruitCount) {
        return recruitCount >= kMilestones.at(static_cast<size_t>(index)).recruitsNeeded;
    }

    // Count 0 and both claim keys 0; the 10-recruit reward when its key was not set, else none.
    static std::optional<RewardBundle::Entry> RestartCount();
};
