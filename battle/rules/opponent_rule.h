// OpponentRule: the battle decks as plain functions: the player's best cards and the generated
// opponent, which mirrors the player's deck card by card, weaker when the player is meant to win
// and stronger when not. Every draw comes from the random source passed in (the battle manager's
// rules stream), so a seed repeats an opponent exactly.
//
//   bool wantPlayerWin = OpponentRule::WantPlayerWin(countLose, row.DefineWinLose, random);
//   auto enemies = OpponentRule::ConfigDataEnemy(deck, catalogue, wantPlayerWin, countLose, upgrades, random);
//
// Random numbers: Range(a, b) on ints excludes b, on floats includes both ends; Value() is a
// uniform value in [0, 1].
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "cards/catalogue/card_data_so.h"
#include "cards/progress/rarity_star_card_unpack.h"
#include "platform/random.h"

class OpponentRule {
public:
    using CardPtr = std::shared_ptr<CardDataSO>;

    static constexpr int32_t kMaxStar = 5;

    // The first `numberCard` of `cards` by final rarity, then final star, both highest first; equal
    // cards keep their order (a stable sort).
    static std::vector<CardPtr> TopHighRarityAndStar(std::vector<CardPtr> cards, std::size_t numberCard,
                                                     std::span<const RarityStarCardUnpack> upgrades);

    // Whether the coming battle is meant for the player: r1 in [2, 4): countLose >= r1 gives true;
    // otherwise r2 in [2, 4): the row leans toward a win (DefineWinLose 1) and countLose > -r2.
    static bool WantPlayerWin(int32_t countLose, int32_t defineWinLose, platform::Random& random);

    // One clone per deck card, in deck order: a catalogue card of the same final rarity not used
    // yet in this deck (else any unused one, else the deck card itself), with Star, HP and ATK
    // derived from the deck card's own record values:
    //   meant to win:  with chance 0.6 Star - [0, 3) (at least 1), else Star; HP and ATK times a
    //                  factor in [0.5, 0.9] each, truncated;
    //   meant to lose: Star + 1 (+ 1 more when countLose < -2), at most 5; HP and ATK times one
    //                  factor in [1.1, 1.4] (+ 0.3 when countLose < -3), truncated.
    // Draws per card: the candidate index (only when there are candidates), then for a weak clone
    // the uniform value, the star reduction (below 0.6 only), the health and the attack factor;
    // for a strong clone the one factor.
    static std::vector<CardPtr> ConfigDataEnemy(std::span<const CardPtr> equippedCards,
                                                std::span<const CardPtr> catalogue, bool wantPlayerWin,
                                                int32_t countLose, std::span<const RarityStarCardUnpack> upgrades,
                                                platform::Random& random);
};
