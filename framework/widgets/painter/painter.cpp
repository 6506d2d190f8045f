/*
 * Lets the pointer draw on a texture shown by a raw image. Start measures the rectangle and
 * creates the texture; Clear, Plot and Line do nothing until it exists. Each frame Update maps the
 * pointer into texture pixels and, while the button is down inside the rectangle, stamps a dot for
 * a new press or a line back to the last position. connect_ and prev_ carry the stroke between
 * frames.
 */
#include "framework/widgets/painter/painter.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/input/cursor.h"
#include "platform/input/input.h"
#include "platform/log.h"
#include "platform/math/mathf.h"
#include "platform/ui/rect_transform.h"

namespace Tolm {

void Painter::Start() {
    canvas = GetComponentInParent<platform::ui::Canvas>();
    auto* rect = dynamic_cast<platform::ui::RectTransform*>(&transform());
    auto* image = GetComponent<platform::ui::RawImage>();
    if (!canvas || !rect || !image) {
        platform::Log::Error("Painter on '" + Name() + "' needs a UI rectangle with a raw image under a canvas; it stays off");
        SetEnabled(false);
        return;
    }
    const platform::Vector2 size = rect->Size();
    corners = rect->GetWorldCorners();
    offset = corners[0];
    texture = std::make_shared<platform::Texture>(platform::Mathf::RoundToInt(size.x), platform::Mathf::RoundToInt(size.y));
    texture->SetName(Name());
    texture->SetUploadOnApply(true);
    image->SetTexture(texture);
    Clear();
}

void Painter::Clear() {
    if (!texture) return;
    texture->Fill({0, 0, 0, 0});
    texture->Apply();
}

void Painter::Plot(platform::Vector2 pos, std::int32_t radius, bool apply) {
    Plot(platform::Mathf::RoundToInt(pos.x), platform::Mathf::RoundToInt(pos.y), radius, apply);
}

void Painter::Plot(std::int32_t x, std::int32_t y, std::int32_t radius, bool apply) {
    if (!texture) return;
    const platform::Color32 paint(color);
    const int width = texture->Width(), height = texture->Height();
    for (std::int32_t i = -radius; i < radius; ++i) {
        for (std::int32_t j = -radius; j < radius; ++j) {
            const std::int64_t px = static_cast<std::int64_t>(x) + i, py = static_cast<std::int64_t>(y) + j;
            // Leaves a one-pixel border unpainted at every edge and drops whatever falls outside
            // the texture.
            if (px < 1 || py < 1 || px >= width - 1 || py >= height - 1) continue;
            if (std::sqrt(static_cast<float>(static_cast<std::int64_t>(i) * i + static_cast<std::int64_t>(j) * j)) > static_cast<float>(radius)) continue;
            texture->SetPixel(static_cast<int>(px), static_cast<int>(py), paint);
        }
    }
    if (apply) texture->Apply();
}

void Painter::Line(platform::Vector2 from, platform::Vector2 to) {
    // Without a brush there is nothing to stamp, and the step would never reach the end.
    if (brushSize <= 0 || !texture) return;
    // A fraction of the path, one brush radius long: radius 4 over distance 10 gives 0.4, so
    // stamps fall at 0, 0.4 and 0.8. The end may stay unstamped, which is why Update passes the
    // newest position as the start.
    const float step = static_cast<float>(brushSize) / platform::Vector2::Distance(from, to);  // infinite: one dot
    float s = 0;
    do {
        Plot(platform::Vector2::Lerp(from, to, s), brushSize, false);
        s += step;
    } while (s < 1);
    texture->Apply();
}

bool Painter::IsInside(platform::Vector2 p) const {
    return p.x > corners[0].x && p.x < corners[2].x && p.y > corners[0].y && p.y < corners[2].y;
}

void Painter::ShowCursor(bool over) {
    if (!cursor) return;
    if (over) {
        platform::Cursor::Set(cursor, cursorHotspot);
        cursorShown_ = true;
    } else if (cursorShown_) {
        // Only the picture this painter put up: another painter's stays.
        platform::Cursor::Restore();
        cursorShown_ = false;
    }
}

void Painter::Update() {
    const platform::Vector2 m = platform::Input::MousePosition();
    const bool pressed = platform::Input::GetMouseButton(0);
    const bool inside = IsInside(m);
    ShowCursor(inside);
    const float scale = canvas ? canvas->ScaleFactor() : 1.f;
    // Moves the origin to corner 0 and undoes the canvas scale: corner (100, 50), scale 2 and
    // pointer (300, 250) give pixel (100, 100).
    const platform::Vector3 q((m.x - offset.x) / scale, (m.y - offset.y) / scale, (0.f - offset.z) / scale);
    if (pressed && inside) {
        if (connect_)
            Line({q.x, q.y}, {prev_.x, prev_.y});
        else
            Plot(platform::Vector2(q.x, q.y), brushSize, true);
    }
    // Follows the button even outside the rectangle, so a stroke that leaves and returns is joined
    // from its last outside position.
    connect_ = pressed;
    prev_ = q;
}

void Painter::OnDisable() {
    ShowCursor(false);
    // Forgets the stroke, so the first press after enabling again starts with a dot, not a line
    // from a stale position.
    connect_ = false;
}

}  // namespace Tolm
