/*
 * Keeps milestone claims in stored settings, one integer per reward kind, where a missing key
 * reads as not claimed.
 */
#include "home/gacha/gacha_milestones.h"

#include "home/gacha/gacha_data.h"
#include "platform/prefs.h"

std::string GachaMilestones::ClaimKey(RewardType type) {
    return "TimeStone_" + std::string(RewardKinds::Name(type));
}

bool GachaMilestones::Claimed(int index) {
    return platform::Prefs::GetInt(ClaimKey(kMilestones.at(static_cast<size_t>(index)).type), 0) == 1;
}

void GachaMilestones::SetClaimed(int index, bool claimed) {
    platform::Prefs::SetInt(ClaimKey(kMilestones.at(static_cast<size_t>(index)).type), claimed ? 1 : 0);
}

std::optional<RewardBundle::Entry> GachaMilestones::RestartCount() {
    GachaData::SetRecruitCount(0);
    std::optional<RewardBundle::Entry> extra;
    // Read before the loop clears the flags: afterwards milestone 0 would look untaken even if its
    // 3 tickets had been paid.
    if (!Claimed(0)) extra = RewardBundle::Entry{kMilestones[0].type, kMilestones[0].amount};
    for (int i = 0; i < kCount; ++i) SetClaimed(i, false);
    return extra;
}
