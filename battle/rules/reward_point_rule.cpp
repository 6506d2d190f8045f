/*
 * Turns a player's score into what the reward track shows: the state of a milestone, how far the
 * bar is filled, and the icon and amount of a reward. The functions keep no state, so a result
 * depends on its arguments and the constants alone. A reward's picture takes two steps: IconIndex
 * maps its kind to a slot, and IconName maps the slot to a name.
 */
#include "battle/rules/reward_point_rule.h"

#include <algorithm>

#include "cards/progress/res_data.h"

RewardPointRule::State RewardPointRule::StateOf(int32_t score, int32_t requirement, bool claimed) {
    if (score < requirement) return State::Locked;
    return claimed ? State::Claimed : State::CanClaim;
}

float RewardPointRule::Fill(int32_t score) {
    const float c = static_cast<float>(std::clamp(score, 0, kMaxPoint));
    const float first = static_cast<float>(kFirstRewardPoint);
    // Two straight lines meet at 50 points, so the bar does not jump there: 25 points give half of
    // 0.017, that is 0.0085.
    if (c > first) {
        const float t = std::clamp((c - first) / static_cast<float>(kMaxPoint - kFirstRewardPoint), 0.f, 1.f);
        return kFillAtFirstReward + t * (kFillAtMaxPoint - kFillAtFirstReward);
    }
    return std::clamp(c / first, 0.f, 1.f) * kFillAtFirstReward;
}

int RewardPointRule::IconIndex(RewardPointKind kind) {
    const auto v = static_cast<int32_t>(kind);
    auto in = [v](RewardPointKind a, RewardPointKind b) {
        return v >= static_cast<int32_t>(a) && v <= static_cast<int32_t>(b);
    };
    if (kind == RewardPointKind::Gold) return 0;
    // The offset within a range is added to its first slot, so the enum values must stay
    // consecutive and in the order of kNames.
    if (in(RewardPointKind::CardCommon, RewardPointKind::CardUltimate))
        return 2 + v - static_cast<int32_t>(RewardPointKind::CardCommon);
    if (in(RewardPointKind::PackCommon, RewardPointKind::PackUltimate))
        return 8 + v - static_cast<int32_t>(RewardPointKind::PackCommon);
    if (in(RewardPointKind::BoxCommon, RewardPointKind::BoxUltimate))
        return 14 + v - static_cast<int32_t>(RewardPointKind::BoxCommon);
    if (kind == RewardPointKind::SpinTicket) return 20;
    return 1;
}

const char* RewardPointRule::IconName(int index) {
    static constexpr const char* kNames[kIconCount] = {
        "icon_gold",          "icon_gem",           "icon_card_common",   "icon_card_rare",
        "icon_card_unique",   "icon_card_epic",     "icon_card_legendary", "icon_card_ultimate",
        "icon_pack_common",   "icon_pack_rare",     "icon_pack_unique",   "icon_pack_epic",
        "icon_pack_legendary", "icon_pack_ultimate", "icon_box_common",    "icon_box_rare",
        "icon_box_unique",    "icon_box_epic",      "icon_box_legendary", "icon_box_ultimate",
        "icon_spin_ticket",
    };
    // A slot outside the table gets the gem icon, matching IconIndex's fallback of 1.
    return index >= 0 && index < kIconCount ? kNames[index] : kNames[1];
}

int64_t RewardPointRule::ShownAmount(RewardPointKind kind, int32_t quantity) {
    // Gold is widened to 64 bits before the multiplication, so a large quantity cannot overflow.
    return kind == RewardPointKind::Gold ? int64_t{quantity} * ResData::MulNumVisualGold : quantity;
}
