// Tolm::AnimatedTexture: scrolls the main texture ("_MainTex") of its object's own material
// (on a Tolm::DecorRenderer) by SpeedX, SpeedY texture units per second of game time.
#pragma once

#include <memory>

#include "framework/effects/decor/decor_material.h"
#include "platform/component.h"

namespace Tolm {

class AnimatedTexture : public platform::Component {
public:
    static constexpr const char* kMainTexture = "_MainTex";

    float SpeedX = 0.0f;
    float SpeedY = 0.0f;
    // The offset as it stands.
    float CurrX = 0.0f;
    float CurrY = 0.0f;
    // The object's own material instance, taken at start (none without a renderer: nothing moves).
    std::shared_ptr<DecorMaterial> mat;

    void Start() override;
    void Update() override;
};

}  // namespace Tolm
