// CardQuads: the 3D look of one card, drawn by the world renderer: a face (backdrop, portrait and
// rarity frame, with a glow behind it for the high rarities) on the side toward local -z and a
// back on the other side. Which side shows follows the camera: a card turned away (the premium
// spin) shows its back.
//
// The card's material is the face renderer's own; its texture slots are the card's: "_MainCard"
// (the picture), "_Fontcard" (the front frame) and "_card" (the back), each also put on the quad
// that shows it, and its border keywords "_ON_FX1_ON" / "_ON_FX2_ON" light the glow (small, then
// large).
//
//     quads->SetTexture(CardQuads::MainCardId(), portraitTexture);
//     quads->SetPortrait(iconSprite);                  // a sprite, drawn as it is
#pragma once

#include <memory>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/render/material.h"
#include "platform/render/world_renderer.h"
#include "platform/texture.h"
#include "platform/ui/sprite.h"

class CardQuads : public platform::Component {
public:
    using TexturePtr = std::shared_ptr<const platform::Texture>;
    using SpritePtr = std::shared_ptr<const platform::ui::Sprite>;

    static constexpr const char* kMainCard = "_MainCard";
    static constexpr const char* kFontCard = "_Fontcard";
    static constexpr const char* kBackCard = "_card";
    static constexpr const char* kFx1 = "_ON_FX1_ON";
    static constexpr const char* kFx2 = "_ON_FX2_ON";
    static int MainCardId();
    static int FontCardId();
    static int BackCardId();

    // ---- template data ----
    platform::Ref<platform::render::WorldRenderer> face, portrait, frame, back, glow;

    // The card's material (the face renderer's own copy).
    std::shared_ptr<platform::render::Material> Material();
    // Puts `texture` in the slot and on its quad; an empty texture changes nothing.
    void SetTexture(int slotId, TexturePtr texture);
    // The picture drawn on the portrait quad.
    void SetPortrait(SpritePtr sprite);
    // The face is toward the main camera (true without a camera).
    bool FaceShown() const;
    // Shows the side toward the camera and the glow of the keywords now (the frame does it late).
    void Refresh();

    void LateUpdate() override { Refresh(); }
    void RemapReferences(const platform::CloneMap& map) override;
};
