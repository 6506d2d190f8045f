/*
 * Builds the default reward track from a table of ids and quantities, deriving each threshold from
 * the row's place and each kind through GetRewardBuyName.
 */
#include "battle/leaderboard/reward_point_config.h"

#include <string>
#include <utility>

void RewardPointConfig::Init() {
    // Row order is track order: the row at index i needs 50 * (i + 1) points, so the first
    // "card_pack_lv1", at index 2, needs 150. Inserting a row moves each later milestone up by 50.
    static constexpr std::pair<const char*, int32_t> kRows[] = {
        {"gold", 20},         {"gem", 30},          {"card_pack_lv1", 1},    {"gem", 50},
        {"card_pack_lv2", 1}, {"gold", 30},         {"gem", 70},             {"special_pack_lv1", 1},
        {"gem", 80},          {"card_pack_lv3", 1}, {"gem", 100},            {"gold", 150},
        {"special_pack_lv2", 1}, {"card_pack_lv4", 1}, {"gold", 100},        {"gem", 120},
        {"gold", 150},        {"card_pack_lv5", 1}, {"special_pack_lv4", 2}, {"special_pack_lv5", 1},
    };
    listRewardPointData.clear();
    int32_t points = 50;
    for (const auto& [id, quantity] : kRows) {
        listRewardPointData.push_back(RewardPointData{points, quantity, GetRewardBuyName(id)});
        points += 50;
    }
}

RewardPointKind RewardPointConfig::GetRewardBuyName(std::string_view id) {
    using K = RewardPointKind;
    static constexpr std::pair<std::string_view, K> kIds[] = {
        {"gem", K::Gem},
        {"gold", K::Gold},
        {"card_pack_lv1", K::PackCommon},
        {"card_pack_lv2", K::PackRare},
        {"card_pack_lv3", K::PackUnique},
        {"card_pack_lv4", K::PackEpic},
        {"card_pack_lv5", K::PackLegendary},
        {"special_pack_lv1", K::BoxCommon},
        {"special_pack_lv2", K::BoxRare},
        {"special_pack_lv4", K::BoxEpic},
        {"special_pack_lv5", K::BoxLegendary},
        {"card_lv1", K::CardCommon},
        {"card_lv2", K::CardRare},
        {"card_lv3", K::CardUnique},
        {"card_lv4", K::CardEpic},
        {"card_lv5", K::CardLegendary},
    };
    // string_view compares the characters, so the match is exact and case-sensitive.
    for (const auto& [name, kind] : kIds)
        if (name == id) return kind;
    // An unknown id is not reported: a misspelt one with quantity 1 becomes a reward of 1 gem.
    return K::Gem;
}
