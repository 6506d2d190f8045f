#include "framework/effects/decor/animated_texture.h"

#include "framework/effects/decor/decor_renderer.h"
#include "platform/log.h"
#include "platform/time.h"

namespace Tolm {

void AnimatedTexture::Start() {
    auto* renderer = GetComponent<DecorRenderer>();
    if (!renderer) {
        platform::Log::Error("AnimatedTexture: no DecorRenderer on " + Name());
        return;
    }
    mat = renderer->Material();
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
