// RewardType: the game-wide reward kind (RewardItem::Type), one enum for every library: the home
// shell's rewards and the score reward track (RewardPointKind) both use it. Pack, card and box
// kinds follow the rarity order of ECardRarity: kind = base + rarity. The numbers are stored (the
// pending reward queue) and the names are matched by offer contents and read from the reward
// tables, so neither ever changes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "cards/catalogue/e_card_rarity.h"
#include "framework/utils/enum_utils.h"

enum class RewardType : int32_t {
    RemoveAd = 0,
    Gem = 1,
    PackCommon = 2,
    PackRare = 3,
    PackUnique = 4,
    PackEpic = 5,
    PackLegendary = 6,
    PackUltimate = 7,
    Gold = 8,
    CardSpin = 9,
    CardVipPack = 10,
    CardSubscription = 11,
    CardBoxSpecial = 12,
    PackSub = 13,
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
    CardPackSamsara = 27,
};

template <>
struct Tolm::Utils::EnumNames<RewardType> {
    static constexpr std::pair<RewardType, std::string_view> entries[] = {
        {RewardType::RemoveAd, "RemoveAd"},
        {RewardType::Gem, "Gem"},
        {RewardType::PackCommon, "PackCommon"},
        {RewardType::PackRare, "PackRare"},
        {RewardType::PackUnique, "PackUnique"},
        {RewardType::PackEpic, "PackEpic"},
        {RewardType::PackLegendary, "PackLegendary"},
        {RewardType::PackUltimate, "PackUltimate"},
        {RewardType::Gold, "Gold"},
        {RewardType::CardSpin, "CardSpin"},
        {RewardType::CardVipPack, "CardVipPack"},
        {RewardType::CardSubscription, "CardSubscription"},
        {RewardType::CardBoxSpecial, "CardBoxSpecial"},
        {RewardType::PackSub, "PackSub"},
        {RewardType::CardCommon, "CardCommon"},
        {RewardType::CardRare, "CardRare"},
        {RewardType::CardUnique, "CardUnique"},
        {RewardType::CardEpic, "CardEpic"},
        {RewardType::CardLegendary, "CardLegendary"},
        {RewardType::CardUltimate, "CardUltimate"},
        {RewardType::BoxCommon, "BoxCommon"},
        {RewardType::BoxRare, "BoxRare"},
        {RewardType::BoxUnique, "BoxUnique"},
        {RewardType::BoxEpic, "BoxEpic"},
        {RewardType::BoxLegendary, "BoxLegendary"},
        {RewardType::BoxUltimate, "BoxUltimate"},
        {RewardType::SpinTicket, "SpinTicket"},
        {RewardType::CardPackSamsara, "CardPackSamsara"},
    };
};

namespace RewardKinds {

inline constexpr int32_t kCount = 28;

// The declared name ("PackRare"); empty for an undeclared number.
std::string_view Name(RewardType type);
// The kind of that number, when it is declared.
std::optional<RewardType> FromInt(int32_t value);

// The rarity of a pack (PackCommon..PackUltimate), card (CardCommon..CardUltimate) or box
// (BoxCommon..BoxUltimate) kind; none for every other kind.
std::optional<ECardRarity> PackRarity(RewardType type);
std::optional<ECardRarity> CardRarity(RewardType type);
std::optional<ECardRarity> BoxRarity(RewardType type);
// The pack and box kinds of a rarity.
RewardType PackOf(ECardRarity rarity);
RewardType BoxOf(ECardRarity rarity);

}  // namespace RewardKinds
