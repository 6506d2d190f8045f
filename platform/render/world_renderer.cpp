/*
 * Reads fall through from the renderer's own material to the shared one to a blank default, while
 * tint writes first take a private copy.
 */
#include "platform/render/world_renderer.h"

namespace platform::render {

WorldRenderer::WorldRenderer(const WorldRenderer& other)
    : Component(other),
      sharedMaterial(other.sharedMaterial),
      sprite(other.sprite),
      size(other.size),
      sortingOrder(other.sortingOrder),
      own_(other.own_ ? std::make_shared<render::Material>(*other.own_) : nullptr) {}

std::shared_ptr<render::Material> WorldRenderer::MaterialInstance() {
    // The copy is a snapshot: later edits to sharedMaterial no longer reach this renderer. A null
    // sharedMaterial gives a default material instead.
    if (!own_) own_ = std::make_shared<render::Material>(sharedMaterial ? *sharedMaterial : render::Material());
    return own_;
}

std::shared_ptr<const render::Material> WorldRenderer::DrawnMaterial() const {
    if (own_) return own_;
    if (sharedMaterial) return sharedMaterial;
    static const auto kNone = std::make_shared<const render::Material>();
    return kNone;
}

void WorldRenderer::SetAlpha(float alpha) {
    Color color = GetColor();
    color.a = alpha;
    SetColor(color);
}

}  // namespace platform::render
