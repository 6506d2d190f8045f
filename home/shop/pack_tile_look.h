// PackTileLook: what the shop's card pack tiles share: a pack picture per rarity (Common..
// Ultimate) and the choice of the picture for a tile's rarity.
#pragma once

#include <array>
#include <memory>

#include "cards/catalogue/e_card_rarity.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

struct PackTileLook {
    // _spriteCommon .. _spriteUltimate.
    std::array<std::shared_ptr<const platform::ui::Sprite>, 6> sprites;

    // Shows the rarity's picture on `icon` when the tile has one for it.
    void Apply(platform::ui::Image* icon, ECardRarity rarity) const;
};
