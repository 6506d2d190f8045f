// CardIconRequest: a card's icon as the card games show it. The picture is asked of the card
// catalogue service (CardDataManager::GetIconCard, rarity Common, one star) and is ready on a later
// frame; a routine polls it once per frame:
//
//   CardIconRequest icon(*card);
//   while (!icon.Done()) co_yield platform::NextFrame{};
//   data.textureForward = icon.Texture();      // never null once done
//   spritesSave.push_back(icon.Sprite());
//
// A load that fails (no service, a refused or failed load) or a picture without pixels (the sprite
// library's named placeholder, as headless runs have) gives a placeholder picture instead: a small
// texture in the placeholder colour of the icon's name. A card is therefore always built, so a
// level's counts stay completable.
#pragma once

#include <memory>
#include <string>

#include "cards/catalogue/card_data_manager.h"
#include "cards/catalogue/card_data_so.h"
#include "platform/texture.h"
#include "platform/ui/sprite.h"

class CardIconRequest {
public:
    using SpritePtr = std::shared_ptr<const platform::ui::Sprite>;
    using TexturePtr = std::shared_ptr<const platform::Texture>;

    // Starts the load (done at once, with the placeholder, when there is no catalogue service).
    explicit CardIconRequest(const CardDataSO& card);

    bool Done() const;
    // The picture once done: the loaded sprite, or the placeholder's (see above).
    SpritePtr Sprite() const;
    TexturePtr Texture() const;
    // The load failed or gave no pixels: the placeholder is shown.
    bool IsPlaceholder() const;

    // The placeholder picture of a sprite name (64 x 64, a darker rim around the name's colour).
    static TexturePtr PlaceholderTexture(const std::string& name);

private:
    std::string name_;
    std::shared_ptr<CardDataManager::IconLoad> load_;
};
