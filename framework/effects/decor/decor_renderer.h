// Tolm::DecorRenderer: the least world renderer the decorative effects need: a material shared by
// every object made from the same template, and an own copy of it taken on first use, so that
// scrolling one object's texture never scrolls another's. A stand-in until the platform has a world
// renderer; drawing code reads DrawnMaterial().
//
//     auto* renderer = quad->AddComponent<Tolm::DecorRenderer>();
//     renderer->sharedMaterial = backgroundMaterial;       // scene data
//     renderer->Material()->SetTextureOffset("_MainTex", {0.5f, 0});
#pragma once

#include <memory>

#include "framework/effects/decor/decor_material.h"
#include "platform/component.h"

namespace Tolm {

class DecorRenderer : public platform::Component {
public:
    DecorRenderer() = default;
    // A clone keeps the shared material and takes a copy of an own one.
    DecorRenderer(const DecorRenderer& other);

    std::shared_ptr<DecorMaterial> sharedMaterial = std::make_shared<DecorMaterial>();

    // This renderer's own material (a copy of sharedMaterial made on the first call).
    std::shared_ptr<DecorMaterial> Material();
    // What is drawn: the own copy once taken, else the shared material.
    std::shared_ptr<const DecorMaterial> DrawnMaterial() const { return own_ ? own_ : sharedMaterial; }

private:
    std::shared_ptr<DecorMaterial> own_;
};

}  // namespace Tolm
