// InfoCardUnlock: one card of a pack: a slot label, the card's id as a number, and the rarity
// and star the card has in this pack (which become the card's saved upgrade when it is drawn).
#pragma once

#include <cstdint>
#include <string>

struct InfoCardUnlock {
    std::string IDPack;   // "Card " followed by the slot number 0..3
    int32_t IDCard = 0;   // card id; CardDataSO::ID is its decimal text
    int32_t numStar = 0;  // star of the card in this pack
    int32_t rarity = 0;   // rarity of the card in this pack
};
