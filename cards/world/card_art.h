// CardArt: the pictures of the 3D card parts that have no art file: card frames, faces and backs
// by rarity, pack skins by rarity and collection, and a soft glow. Each is painted once from the
// theme's colours ("rarity_N", "rarity_N_dark", "panel_dark", "accent_light", "outline") and
// shared; a theme change paints them again.
//
//     face->MaterialInstance()->SetTexture("_Fontcard", CardArt::Frame(rarity));
//
// Main thread only.
#pragma once

#include <memory>

#include "platform/texture.h"

class CardArt {
public:
    using TexturePtr = std::shared_ptr<const platform::Texture>;

    // A card's frame: a border of the rarity's colour, clear inside (drawn over the portrait).
    static TexturePtr Frame(int rarity);
    // A card face's backdrop behind the portrait.
    static TexturePtr Face(int rarity);
    // A card's back (and the pack-back picture of a pack rarity): a lattice in the rarity's colours.
    static TexturePtr Back(int rarity);
    // A pack's skin; index = rarity + 6 x collection (the second collection's skins are striped).
    static TexturePtr PackSkin(int index);
    // The number of pack skins (12).
    static constexpr int kPackSkins = 12;
    // A round soft glow of the rarity's colour (the border effects of the high rarities).
    static TexturePtr Glow(int rarity);
};
