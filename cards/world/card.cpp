/*
 * Copies a record's identity and stats into plain fields and keeps the new-card flag in the
 * preferences under a key built from Id, so Init has to run before the flag is used.
 */
#include "cards/world/card.h"

#include <stdexcept>

#include "framework/utils/utilities.h"
#include "platform/prefs.h"

namespace {

std::string NewCardKey(int32_t id) { return std::string(Card::kNewCardKeyPrefix) + std::to_string(id); }

}  // namespace

void Card::Init(std::shared_ptr<CardDataSO> data) {
    cardData = std::move(data);
    // The member is already replaced here, so a failed Init leaves cardData null.
    if (!cardData) throw std::invalid_argument("Card::Init needs a card record");
    Id = Tolm::Utils::Utilities::ConvertID(cardData->ID);
    CardName = cardData->NameCard;
    CardClass = static_cast<ECardClass>(cardData->Class);
    CardRarity = static_cast<ECardRarity>(cardData->GetRarityFinal());
    Atk = cardData->ATK;
    Hp = cardData->HP;
    Star = cardData->GetStarFinal();
    Description = cardData->Description;
}

bool Card::isNewCard() const { return platform::Prefs::GetInt(NewCardKey(Id), 1) == 1; }

void Card::SetIsNewCard(bool value) { platform::Prefs::SetInt(NewCardKey(Id), value ? 1 : 0); }
