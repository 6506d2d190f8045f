#pragma once
// RawImage: draws a texture (a painted picture, a screen capture) through a uv rectangle.
// Without a texture it draws a plain rectangle of its colour.

#include <memory>

#include "platform/math/rect.h"
#include "platform/texture.h"
#include "platform/ui/graphic.h"

namespace platform::ui {

class RawImage : public Graphic {
public:
    // The part of the texture shown, 0..1 (values outside repeat nothing: they clamp to the edge).
    Rect uvRect{0, 0, 1, 1};

    const std::shared_ptr<const Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<const Texture> texture) { texture_ = std::move(texture); }
    // Makes the rectangle the texture's size in pixels, times the uv rectangle.
    void SetNativeSize();

    void Draw(UiDrawContext& context) override;

private:
    std::shared_ptr<const Texture> texture_;
};

}  // namespace platform::ui
