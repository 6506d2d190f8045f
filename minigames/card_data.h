// CardData: one card dealt by a mini-game: an id chosen by the game (a piece index, or the
// catalogue id as a number), the catalogue entry (shared, never copied) and the card's pictures.
#pragma once

#include <cstdint>
#include <memory>

#include "cards/catalogue/card_data_so.h"
#include "platform/texture.h"

class CardData {
public:
    using TexturePtr = std::shared_ptr<const platform::Texture>;

    int32_t idCard = 0;
    std::shared_ptr<::CardDataSO> CardDataSO;
    TexturePtr textureForward;
    TexturePtr textureBackward;
    TexturePtr textureOutlineForward;
    TexturePtr textureOutlineBackward;

    // Copies idCard, the catalogue entry and the front and back pictures; the outlines stay.
    void CoppyData(const CardData& data);
    // Both catalogue entries have the same text id and the same class (false when either is missing).
    bool IsPair(const CardData& data) const;
};
