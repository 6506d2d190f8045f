// RewardPointKind: the reward kinds of the score reward track. It is the game-wide reward kind
// (RewardType, RewardItem::Type of the home shell), so the reward queue takes a milestone's kind
// unchanged; the track's own table uses Gem, Gold, SpinTicket and the pack, card and box kinds.
#pragma once

#include <cstdint>
#include <optional>

#include "cards/progress/reward_type.h"

using RewardPointKind = RewardType;

namespace RewardPointKinds {

// The rarity (0..5) of a card kind (CardCommon..CardUltimate); none for the others.
inline std::optional<int32_t> CardRarity(RewardPointKind kind) {
    const std::optional<ECardRarity> rarity = RewardKinds::CardRarity(kind);
    return rarity ? std::optional(static_cast<int32_t>(*rarity)) : std::nullopt;
}

}  // namespace RewardPointKinds
