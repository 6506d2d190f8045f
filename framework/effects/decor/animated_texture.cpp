/*
 * Scrolls a texture by adding speed times frame time to a running offset, which Start seeds and
 * Update writes back to the material.
 */
#include "framework/effects/decor/animated_texture.h"

#include "platform/log.h"
#include "platform/render/world_renderer.h"
#include "platform/time.h"

namespace Tolm {

void AnimatedTexture::Start() {
    auto* renderer = GetComponent<platform::render::WorldRenderer>();
    if (!renderer) {
        platform::Log::Error("AnimatedTexture: no WorldRenderer on " + Name());
        return;
    }
    mat = renderer->MaterialInstance();
    // Starting from the material's present offset keeps the first frame from jumping.
    const platform::Vector2 offset = mat->GetTextureOffset(kMainTexture);
    CurrX = offset.x;
    CurrY = offset.y;
}

void AnimatedTexture::Update() {
    if (!mat) return;
    const float dt = platform::Time::DeltaTime();
    CurrX += dt * SpeedX;
    CurrY += dt * SpeedY;
    mat->SetTextureOffset(kMainTexture, {CurrX, CurrY});
}

}  // namespace Tolm
