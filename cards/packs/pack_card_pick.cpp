/*
 * Both pickers keep an unreserved catalogue card and otherwise fall back, differing in the pool
 * and the last resort.
 */
#include "cards/packs/pack_card_pick.h"

PackCardPick::CardPtr PackCardPick::RandomOf(std::span<const CardPtr> collection, platform::Random& random) {
    // Needs a non-empty span, since an empty one has no valid index; both callers test first.
    return collection[static_cast<size_t>(random.Range(0, static_cast<int>(collection.size())))];
}

PackCardPick::CardPtr PackCardPick::ForStorePack(CardPtr found, bool reserved, std::span<const CardPtr> sameRarity,
                                                 platform::Random& random,
                                                 const std::function<CardPtr()>& anyOrdinaryCard) {
    if (found && !reserved) return found;
    if (!sameRarity.empty()) return RandomOf(sameRarity, random);
    // Testing the callback first matters: calling an empty std::function throws.
    return anyOrdinaryCard ? anyOrdinaryCard() : nullptr;
}

PackCardPick::CardPtr PackCardPick::ForRewardPack(CardPtr found, bool reserved, std::span<const CardPtr> collection,
                                                  platform::Random& random) {
    if (found && !reserved) return found;
    if (!collection.empty()) return RandomOf(collection, random);
    // Here the card is either null or reserved.
    return found;
}
