#pragma once
// WorldRenderer: a textured quad in the scene, drawn by the world pass through the main camera:
// the 3D cards, pieces and packs, the battle's timer ring and marks, decorative sprites. The quad
// lies in its transform's local x-y plane, `size` units wide and high, centred on the origin; it
// shows `sprite` when one is set, else its material's main texture (untextured: a flat quad of
// the material colour), always tinted by the material's main colour ("_Color").
//
//     auto* face = card->AddComponent<WorldRenderer>();
//     face->sharedMaterial = cardFaceMaterial;                 // template data, shared by clones
//     face->MaterialInstance()->SetTexture("_MainTex", art);   // this card's own copy from now on
//     face->SetColor({1, 1, 1, 0.5f});                         // the tint (a tween target)
//
// Materials: the template's material is shared by every object made from it; MaterialInstance()
// gives this renderer its own copy on first use, so changing one card never changes another.
// What is drawn is the own copy once taken, else the shared material (DrawnMaterial). A clone
// keeps the shared material and copies an own one.
//
// Drawing order: farther quads first (depth of the quad's centre along the camera's view), and
// among quads at the same depth the lower sortingOrder first; the quads under a SortingGroup share
// its depth, so a card's frame, art and marks keep their order (sorting_group.h). Only
// renderers on a layer the main camera draws are drawn. Headless nothing is drawn; the values
// are kept for tests and for what draws them.
#include <memory>

#include "platform/component.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/render/material.h"
#include "platform/ui/sprite.h"

namespace platform::render {

class WorldRenderer : public Component {
public:
    WorldRenderer() = default;
    WorldRenderer(const WorldRenderer& other);

    std::shared_ptr<render::Material> sharedMaterial = std::make_shared<render::Material>();
    // Drawn instead of the material's main texture when set.
    std::shared_ptr<const ui::Sprite> sprite;
    // Local width and height of the quad.
    Vector2 size{1, 1};
    // Among quads at the same depth, lower first.
    int sortingOrder = 0;

    // This renderer's own material (a copy of sharedMaterial made on the first call).
    std::shared_ptr<render::Material> MaterialInstance();
    // What is drawn: the own copy once taken, else the shared material (never null).
    std::shared_ptr<const render::Material> DrawnMaterial() const;

    // The tint as drawn now (the drawn material's main colour).
    Color GetColor() const { return DrawnMaterial()->MainColor(); }
    // Tints this renderer from now on (on its own material).
    void SetColor(Color color) { MaterialInstance()->SetMainColor(color); }
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha);

private:
    std::shared_ptr<render::Material> own_;
};

}  // namespace platform::render
