// Tolm::Painter: lets the player draw with the pointer on a UI rectangle. At start it gives the
// rectangle's raw image a blank texture of the rectangle's size (canvas units rounded to whole
// pixels, halves to even); while the primary button is held inside the rectangle it stamps discs
// of `color` and radius `brushSize` (texture pixels) and joins consecutive pointer positions with
// lines of dots `brushSize` pixels apart. A frame one pixel wide around the texture is never
// painted. Over the rectangle the system cursor becomes `cursor` (when set) with `cursorHotspot`.
//
// It expects a screen-space overlay canvas above it (world units are screen pixels) and a
// rectangle that does not move after start; the pointer is read from the engine's input state
// each frame, as the window writes it.
//
//     auto* painter = board->gameObject().AddComponent<Tolm::Painter>();   // beside a RawImage
//     painter->color = platform::Color::red;
//     painter->brushSize = 3;
//
// The texture uploads on Apply: a dot pressed alone uploads once, and a whole line once.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/component.h"
#include "platform/math/color.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"

namespace Tolm {

class Painter : public platform::Component {
public:
    platform::Color color{0, 0, 0, 1};
    // Brush radius in texture pixels; 0 or less paints nothing.
    std::int32_t brushSize = 5;
    // Shown as the system cursor over the rectangle (none: the cursor is left alone).
    std::shared_ptr<const platform::Texture> cursor;
    // Pixels from the cursor picture's top-left corner.
    platform::Vector2 cursorHotspot;

    // Made at start: the canvas above, the drawing, and the rectangle's world corners
    // (bottom-left, top-left, top-right, bottom-right) with `offset` the bottom-left one.
    platform::Ref<platform::ui::Canvas> canvas;
    std::shared_ptr<platform::Texture> texture;
    platform::Vector3 offset;
    std::array<platform::Vector3, 4> corners{};

    // Every pixel transparent black, then uploaded.
    void Clear();
    // A disc of `radius` around the position rounded to whole pixels (halves to even): pixels
    // (x + i, y + j) for i, j in -radius .. radius - 1 within `radius` of the centre, inside the
    // one-pixel frame. Uploads when `apply` is set.
    void Plot(platform::Vector2 pos, std::int32_t radius, bool apply);
    void Plot(std::int32_t x, std::int32_t y, std::int32_t radius, bool apply);
    // Dots every `brushSize` pixels from `from` to `to` (both in texture pixels), one upload.
    void Line(platform::Vector2 from, platform::Vector2 to);
    // A screen point lies strictly inside the rectangle's world corners.
    bool IsInside(platform::Vector2 p) const;

    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void ShowCursor(bool over);

    platform::Vector3 prev_;
    bool connect_ = false;
    bool cursorShown_ = false;  // this painter put its picture up
};

}  // namespace Tolm
