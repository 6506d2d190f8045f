// RewardPointKind: the reward kinds of the score reward track. The numbers are those of the
// game-wide reward kind (RewardItem::Type of the home shell: pack, card and box kinds follow the
// rarity order), so the reward queue takes a milestone's kind by its number unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "framework/utils/enum_utils.h"

enum class RewardPointKind : int32_t {
    Gem = 1,
    PackCommon = 2,
    PackRare = 3,
    PackUnique = 4,
    PackEpic = 5,
    PackLegendary = 6,
    PackUltimate = 7,
    Gold = 8,
    CardCommon = 14,
    CardRare = 15,
    CardUnique = 16,
    CardEpic = 17,
    CardLegendary = 18,
    CardUltimate = 19,
    BoxCommon = 20,
    BoxRare = 21,
    BoxUnique = 22,
    BoxEpic = 23,
    BoxLegendary = 24,
    BoxUltimate = 25,
    SpinTicket = 26,
};

template <>
struct Tolm::Utils::EnumNames<RewardPointKind> {
    static constexpr std::pair<RewardPointKind, std::string_view> entries[] = {
        {RewardPointKind::Gem, "Gem"},
        {RewardPointKind::PackCommon, "PackCommon"},
        {RewardPointKind::PackRare, "PackRare"},
        {RewardPointKind::PackUnique, "PackUnique"},
        {RewardPointKind::PackEpic, "PackEpic"},
        {RewardPointKind::PackLegendary, "PackLegendary"},
        {RewardPointKind::PackUltimate, "PackUltimate"},
        {RewardPointKind::Gold, "Gold"},
        {RewardPointKind::CardCommon, "CardCommon"},
        {RewardPointKind::CardRare, "CardRare"},
        {RewardPointKind::CardUnique, "CardUnique"},
        {RewardPointKind::CardEpic, "CardEpic"},
        {RewardPointKind::CardLegendary, "CardLegendary"},
        {RewardPointKind::CardUltimate, "CardUltimate"},
        {RewardPointKind::BoxCommon, "BoxCommon"},
        {RewardPointKind::BoxRare, "BoxRare"},
        {RewardPointKind::BoxUnique, "BoxUnique"},
        {RewardPointKind::BoxEpic, "BoxEpic"},
        {RewardPointKind::BoxLegendary, "BoxLegendary"},
        {RewardPointKind::BoxUltimate, "BoxUltimate"},
        {RewardPointKind::SpinTicket, "SpinTicket"},
    };
};

namespace RewardPointKinds {

// The rarity (0..5) of a card kind (CardCommon..CardUltimate); none for the others.
inline std::optional<int32_t> CardRarity(RewardPointKind kind) {
    const auto v = static_cast<int32_t>(kind);
    const auto first = static_cast<int32_t>(RewardPointKind::CardCommon);
    return v >= first && v <= static_cast<int32_t>(RewardPointKind::CardUltimate) ? std::optional(v - first) : std::nullopt;
}

}  // namespace RewardPointKinds
