// ItemPackShopData: one item of a card-store shelf: its position in the row (0..9), the row (the
// pack rarity), its star and whether it is the row's special (free) item, position 0. The gold
// price is kept for the screens but not stored: an item read back from stored settings has price
// 0, so screens take the price from CardStoreShelf::GetPrice.
// Stored as {"ID":int,"rarityCard":int,"numberStar":int,"isSpecial":bool}.
#pragma once

#include <cstdint>

#include "cards/catalogue/e_card_rarity.h"
#include "platform/json.h"

class ItemPackShopData {
public:
    int32_t IDCard() const { return ID; }
    ECardRarity RarityCard() const { return rarityCard; }
    int32_t NumberStar() const { return numberStar; }
    int32_t Price() const { return price; }
    bool IsSpecial() const { return isSpecial; }

    void SetData(bool special, int32_t id, ECardRarity rarity, int32_t star, int32_t goldPrice) {
        isSpecial = special;
        ID = id;
        rarityCard = rarity;
        numberStar = star;
        price = goldPrice;
    }

    // The same shelf place: row and position (what an item is booked by).
    bool SamePlace(const ItemPackShopData& other) const {
        return ID == other.ID && rarityCard == other.rarityCard;
    }

private:
    int32_t ID = 0;
    ECardRarity rarityCard = ECardRarity::Common;
    int32_t numberStar = 0;
    bool isSpecial = false;
    int32_t price = 0;  // not stored

    PLATFORM_JSON_RECORD_FRIEND(ItemPackShopData, ID, rarityCard, numberStar, isSpecial)
};
