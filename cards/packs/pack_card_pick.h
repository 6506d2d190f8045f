// PackCardPick: which card fills a pack slot, over values. A slot names a card id; the card is
// replaced when the catalogue has no such card or when it is reserved (a VIP-pack or special-box
// card, which ordinary packs must not hand out). Replacements are drawn uniformly from the
// engine's shared random source: for a pack opened one at a time, from the non-reserved catalogue
// cards of the slot's rarity (so the slot keeps its rarity and no owned card is touched); for a
// reward pack, from the player's collection.
//
//   auto card = PackCardPick::ForStorePack(found, reserved, sameRarity, random, anyOrdinaryCard);
//   auto card = PackCardPick::ForRewardPack(found, reserved, collection, random);   // may be null
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "cards/catalogue/card_data_so.h"
#include "platform/random.h"

class PackCardPick {
public:
    using CardPtr = std::shared_ptr<CardDataSO>;

    // A pack opened one at a time (a store item, a reward box): `found` (the slot's catalogue card,
    // or null) unless it is missing or `reserved`; then a random card of `sameRarity` (the
    // non-reserved catalogue cards of the slot's rarity), or `anyOrdinaryCard()` when there is none.
    static CardPtr ForStorePack(CardPtr found, bool reserved, std::span<const CardPtr> sameRarity,
                                platform::Random& random, const std::function<CardPtr()>& anyOrdinaryCard);

    // A pack rolled from a reward: as above, except that with an empty collection the slot keeps
    // `found` (a reserved card included) and a missing card gives null.
    static CardPtr ForRewardPack(CardPtr found, bool reserved, std::span<const CardPtr> collection,
                                 platform::Random& random);

private:
    static CardPtr RandomOf(std::span<const CardPtr> collection, platform::Random& random);
};
