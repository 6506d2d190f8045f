/*
 * Uses the rarity as an index into the pictures; without a match the icon keeps its current one.
 */
#include "home/shop/pack_tile_look.h"

void PackTileLook::Apply(platform::ui::Image* icon, ECardRarity rarity) const {
    const int index = static_cast<int>(rarity);
    if (!icon || index < 0 || index >= static_cast<int>(sprites.size())) return;
    if (const auto& sprite = sprites[static_cast<std::size_t>(index)]) icon->SetSprite(sprite);
}
