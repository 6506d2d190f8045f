/*
 * Converts between reward kinds, their names and numbers, and card rarities. The rarity functions
 * are plain arithmetic on three base numbers, so they hold only while each family stays contiguous
 * and in ECardRarity order.
 */
#include "cards/progress/reward_type.h"

namespace {

constexpr int32_t kPackBase = static_cast<int32_t>(RewardType::PackCommon);
constexpr int32_t kCardBase = static_cast<int32_t>(RewardType::CardCommon);
constexpr int32_t kBoxBase = static_cast<int32_t>(RewardType::BoxCommon);

// PackEpic is 5, less base 2 gives rarity 3. Gold is 8, giving offset 6, just past the last pack,
// so it has no rarity.
std::optional<ECardRarity> RarityFrom(RewardType type, int32_t base) {
    const int32_t offset = static_cast<int32_t>(type) - base;
    if (offset < 0 || offset >= kCardRarityCount) return std::nullopt;
    return static_cast<ECardRarity>(offset);
}

}  // namespace

namespace RewardKinds {

std::string_view Name(RewardType type) {
    for (const auto& [entry, name] : Tolm::Utils::EnumNames<RewardType>::entries) {
        if (entry == type) return name;
    }
    return {};
}

std::optional<RewardType> FromInt(int32_t value) {
    // Works as a declared check because the kinds run from 0 without gaps; kCount must grow with
    // the enum.
    if (value < 0 || value >= kCount) return std::nullopt;
    return static_cast<RewardType>(value);
}

std::optional<ECardRarity> PackRarity(RewardType type) { return RarityFrom(type, kPackBase); }
std::optional<ECardRarity> CardRarity(RewardType type) { return RarityFrom(type, kCardBase); }
std::optional<ECardRarity> BoxRarity(RewardType type) { return RarityFrom(type, kBoxBase); }

RewardType PackOf(ECardRarity rarity) { return static_cast<RewardType>(kPackBase + static_cast<int32_t>(rarity)); }
RewardType BoxOf(ECardRarity rarity) { return static_cast<RewardType>(kBoxBase + static_cast<int32_t>(rarity)); }

}  // namespace RewardKinds
