// Tolm::AnimatedTexture: scrolls the main texture ("_MainTex") of its object's own material
// (on the object's world renderer) by SpeedX, SpeedY texture units per second of game time.
#pragma once

#include <memory>

#include "platform/component.h"
#include "platform/render/material.h"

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
    std::shared_ptr<platform::render::Material> mat;

    void Start() override;
    void Update() override;
};

}  // namespace Tolm
