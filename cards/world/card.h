// Card: the base scene component of every card object that shows one catalogue card (the battle
// card, the pack-opening card, the runner's card). It keeps the shown record (shared with the
// catalogue, never copied), a copy of the record's identity and stats taken by Init, and the
// card's stored "new card" flag.
//
//   card->Init(record);            // derived views call this first, then prepare their display
//   if (card->isNewCard()) ...     // stored under "isNewCard" + Id; a missing key counts as new
//
// Atk and Hp are the record's base values; CardRarity and Star are the final ones (the player's
// upgrade of that card when there is one). Init needs the player progress store (final values).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cards/catalogue/card_data_so.h"
#include "cards/catalogue/e_card_class.h"
#include "cards/catalogue/e_card_rarity.h"
#include "platform/component.h"
#include "platform/ui/sprite.h"

class Card : public platform::Component {
public:
    static constexpr const char* kNewCardKeyPrefix = "isNewCard";

    int32_t Id = 0;  // the record's ID as a number (Utilities::ConvertID: 1 when it does not parse)
    std::string CardName;
    std::shared_ptr<const platform::ui::Sprite> CardIcon;  // not set by Init
    ECardClass CardClass = ECardClass::Metal;
    ECardRarity CardRarity = ECardRarity::Common;  // final rarity
    int32_t Star = 0;                              // final star
    int32_t Atk = 0;                               // base attack, without multipliers
    int32_t Hp = 0;                                // base health, without multipliers
    std::string Description;

    // Stores the record and fills the fields from it.
    virtual void Init(std::shared_ptr<CardDataSO> cardData);
    const std::shared_ptr<CardDataSO>& GetCardData() const { return cardData; }

    // The stored "new card" flag of this Id: true when the stored int is 1 or missing.
    bool isNewCard() const;
    void SetIsNewCard(bool value);

protected:
    std::shared_ptr<CardDataSO> cardData;
};
