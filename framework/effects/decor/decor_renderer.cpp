/*
 * Gives each renderer its own material, copied from the shared one on first request.
 */
#include "framework/effects/decor/decor_renderer.h"

namespace Tolm {

DecorRenderer::DecorRenderer(const DecorRenderer& other)
    : platform::Component(other),
      sharedMaterial(other.sharedMaterial),
      own_(other.own_ ? std::make_shared<DecorMaterial>(*other.own_) : nullptr) {}

std::shared_ptr<DecorMaterial> DecorRenderer::Material() {
    // After this copy, changes to sharedMaterial no longer reach this renderer.
    if (!own_) own_ = std::make_shared<DecorMaterial>(sharedMaterial ? *sharedMaterial : DecorMaterial());
    return own_;
}

}  // namespace Tolm
