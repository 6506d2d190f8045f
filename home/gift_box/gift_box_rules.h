// GiftBoxRules: what a gift box holds: its size (type 0 small, 1 medium, 2 large, from a roll of
// 1..10: 60 %, 30 %, 10 %) and the amount of gold or gems of that size.
//
//   int type = GiftBoxRules::TypeForRoll(random.Range(1, 11));
//   int32_t gold = GiftBoxRules::DrawAmount(random, type, /*gold=*/true);   // stored units
#pragma once

#include <cstdint>

#include "platform/random.h"

namespace GiftBoxRules {

struct AmountRange {
    int32_t min = 0;
    int32_t max = 0;  // included
};

// 0 for 1..6, 1 for 7..9, 2 for 10 (and above).
int TypeForRoll(int roll);
// A roll of 1..10 made a type.
int RollType(platform::Random& random);
// Gold: 2-4, 5-9, 10-15; gems: 2-4, 5-7, 8-10; {0, 0} for a type outside 0..2.
AmountRange Amount(int type, bool gold);
// An amount of the range, both ends included.
int32_t DrawAmount(platform::Random& random, int type, bool gold);

}  // namespace GiftBoxRules
