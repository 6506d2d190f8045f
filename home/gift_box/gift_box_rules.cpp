/*
 * Turns random rolls into a gift's size and amount from fixed tables, keeping no state: RollType
 * gives the size, and DrawAmount looks up that size's range and draws from it.
 */
#include "home/gift_box/gift_box_rules.h"

namespace GiftBoxRules {

int TypeForRoll(int roll) {
    if (roll <= 6) return 0;
    if (roll <= 9) return 1;
    return 2;
}

int RollType(platform::Random& random) { return TypeForRoll(random.Range(1, 11)); }

AmountRange Amount(int type, bool gold) {
    switch (type) {
        case 0: return {2, 4};
        case 1: return gold ? AmountRange{5, 9} : AmountRange{5, 7};
        case 2: return gold ? AmountRange{10, 15} : AmountRange{8, 10};
        default: return {0, 0};
    }
}

int32_t DrawAmount(platform::Random& random, int type, bool gold) {
    const AmountRange range = Amount(type, gold);
    if (range.max <= 0) return 0;
    // Range leaves out its upper end, so large gold, 10 to 15, is asked for as Range(10, 16).
    return random.Range(range.min, range.max + 1);
}

}  // namespace GiftBoxRules
