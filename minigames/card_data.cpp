/*
 * Copies and compares dealt cards; pairing goes by catalogue id and class alone, so idCard and the
 * pictures play no part in it.
 */
#include "minigames/card_data.h"

void CardData::CoppyData(const CardData& data) {
    idCard = data.idCard;
    CardDataSO = data.CardDataSO;
    textureForward = data.textureForward;
    textureBackward = data.textureBackward;
}

bool CardData::IsPair(const CardData& data) const {
    if (!CardDataSO || !data.CardDataSO) return false;
    return CardDataSO->ID == data.CardDataSO->ID && CardDataSO->Class == data.CardDataSO->Class;
}
