// Folder battle/rules: the battle's and the tournament's rules as plain functions over values (damage,
// reward tiers, tournament counters, opponent decks, deck builder moves, leaderboard, board
// choices, the score track's milestones). The scene code in board/, tournament/ and leaderboard/
// calls them; their tests need no scene.
//
// DamageRule: the battle's numbers: the class advantage of one strike, the two rounding rules of
// stat changes, the block share of a hit and the index of a card within its class. Plain
// functions over values; the battle card and its abilities call them.
//
//   int diff = 0;
//   int dmg = DamageRule::CaculatorDamage(attacker.CurrentBattleData, defender.CurrentBattleData, diff);
//   int dealt = DamageRule::DamageAfterBlock(dmg, defender.BlockPercent);
//
// Everything is computed in single precision (the build turns off fused multiply-add, so the
// results are the same everywhere). The class advantage rounds half to even; ability amounts and
// blocked damage are cut toward zero.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "battle/board/card_battle_data.h"
#include "battle/abilities/data_ability.h"
#include "cards/catalogue/card_data_so.h"

class DamageRule {
public:
    // Percent added to a strike with the class advantage.
    static constexpr int32_t kClassAdvantagePercent = 20;

    // Whether a card of group `dealGroup` has the class advantage over one of group `takeGroup`:
    // group 1 beats 2, 2 beats 3, ..., 5 beats 6 (and 5 beats 0, which no class has).
    static bool HasClassAdvantage(int32_t dealGroup, int32_t takeGroup);

    // The damage `Deal` does to `Take`: Deal.Damage, raised by 20 % (ChangeValue) with the class
    // advantage, in which case `diff` receives the raise; otherwise `diff` is left as it is.
    static int32_t CaculatorDamage(const CardBattleData& Deal, const CardBattleData& Take, int32_t& diff);

    // `value` changed by `changePercent` percent: (changePercent / 100 + 1) x value in floats,
    // rounded to the nearest integer, halves to even (20 %: 7 -> 8, 13 -> 16, 1 -> 1).
    static int32_t ChangeValue(int32_t value, int32_t changePercent);

    // The amount an ability moves a stat whose reference is `value`: Value percent of it for
    // ValueType 0, else Value itself; cut toward zero (25 % of 10 is 2, an absolute 7.9 is 7).
    static int32_t ReturnValue(int32_t value, const DataAbility& dataAbility);

    // What reaches a card that blocks `blockPercent` (0..1) of a strike of `dmg`:
    // dmg x (1 - block) in floats, cut toward zero. A block outside 0..1 counts as its nearest end,
    // so a strike never heals and never grows.
    static int32_t DamageAfterBlock(int32_t dmg, float blockPercent);

    // The index of the card `id` among `cardsOfRarity` (the catalogue's cards of one final rarity,
    // in catalogue order) that are of class `cardClass`; 0 when it is not among them.
    static int32_t GetIndexCardInClass(int32_t cardClass, std::span<const std::shared_ptr<CardDataSO>> cardsOfRarity,
                                       std::string_view id);
};
