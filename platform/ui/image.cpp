/*
 * Turns an image's settings into geometry on the context's draw list. Draw chooses its path by the
 * sprite: none gives a plain rectangle, a placeholder gives a panel in the sprite's own colour,
 * and a real one gives textured geometry shaped by the type. The filled type works on all three
 * paths. SetSprite marks the layout dirty because the preferred size comes from the sprite, while
 * a new fill amount is just stored for the next Draw. The placeholder's label is kept in label_
 * between draws.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/render/draw_list.h"
#include "platform/ui/font_metrics.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/text_draw.h"

namespace platform::ui {
namespace {

// Shrinks `r` to the aspect of `size`, centred on the pivot's place in the rectangle.
Rect PreserveAspect(Rect r, Vector2 size, Vector2 pivot) {
    // A side of zero would divide by zero below, so such a rectangle comes back unchanged.
    if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float aspect = size.x / size.y;
    // Too wide: a 200 by 100 rectangle with a square sprite keeps its height, gets width 100, and
    // x moves by 50 for a pivot.x of 0.5.
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    } else {
        float h = r.width / aspect;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    }
    return r;
}

}  // namespace

void Image::SetSprite(std::shared_ptr<const Sprite> sprite) {
    // The same sprite object set again costs no layout.
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    SetLayoutDirty();
}

void Image::SetSprite(const std::string& name) { SetSprite(SpriteLibrary::Get(name)); }

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.f, 1.f); }

void Image::SetNativeSize() {
    if (!sprite_) return;
    RectTransform& rt = rectTransform();
    // With both anchors at one point the size no longer depends on the parent's, so the size delta
    // alone can give the sprite's size.
    rt.SetAnchorMax(rt.AnchorMin());
    rt.SetSizeDelta(sprite_->Size());
}

void Image::Draw(UiDrawContext& ctx) {
    Rect rect = rectTransform().GetRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    Color32 color = render::Modulate(Color32(color_), Color32(tint_), ctx.alpha);
    // A fully transparent result adds nothing to the list, the placeholder's label included.
    if (color.a == 0) return;
    // Sliced and tiled images still cover the whole rectangle.
    if (preserveAspect && sprite_ && (type == Type::Simple || type == Type::Filled)) {
        rect = PreserveAspect(rect, sprite_->Size(), rectTransform().Pivot());
    }
    render::FillSpec fill{fillMethod, fillAmount_, fillOrigin, fillClockwise};

    // With no texture to sample, sliced and tiled images come out as the same plain rectangle as
    // simple ones, and the borders go unused.
    if (!sprite_) {
        if (type == Type::Filled)
            render::AddFilled(ctx.list, render::DrawSource::Solid(), ctx.toScreen, rect, Rect(0, 0, 1, 1),
                              fill, color);
        else
            render::AddRect(ctx.list, render::DrawSource::Solid(), ctx.toScreen, rect, Rect(0, 0, 1, 1),
                            color);
        return;
    }
    if (sprite_->IsPlaceholder()) {
        Color32 panel = render::Modulate(sprite_->PlaceholderColor(), color);
        // A filled placeholder gets no rounded corners and no label.
        if (type == Type::Filled) {
            render::AddFilled(ctx.list, render::DrawSource::Solid(), ctx.toScreen, rect, Rect(0, 0, 1, 1),
                              fill, panel);
        } else {
            DrawPlaceholder(ctx, rect, panel);
        }
        return;
    }
    render::DrawSource source = render::DrawSource::Of(sprite_->GetTexture());
    Rect uv = sprite_->UvRect();
    switch (type) {
        case Type::Filled:
            render::AddFilled(ctx.list, source, ctx.toScreen, rect, uv, fill, color);
            break;
        case Type::Sliced: {
            Vector2 px = sprite_->Size();
            // Borders go from sprite pixels to texture coordinates: 16 pixels of a 64 pixel wide
            // sprite whose uv width is 0.5 give 16 / 64 * 0.5 = 0.125. An empty sprite gets 0
            // instead of a division by zero.
            float borderUv[4] = {
                px.x > 0 ? border[0] / px.x * uv.width : 0, px.y > 0 ? border[1] / px.y * uv.height : 0,
                px.x > 0 ? border[2] / px.x * uv.width : 0, px.y > 0 ? border[3] / px.y * uv.height : 0};
            render::AddSliced(ctx.list, source, ctx.toScreen, rect, uv, border, borderUv, color);
            break;
        }
        case Type::Simple:
        case Type::Tiled:  // drawn stretched: no screen uses tiling
            render::AddRect(ctx.list, source, ctx.toScreen, rect, uv, color);
            break;
    }
}

// Dividing the corner's pixels by pixelsPerUnit cancels the screen scale. Half of the shorter side
// caps the radius so opposite corners can't overlap, and the 1e-3 floor keeps a zero scale from
// dividing by zero.
void Image::DrawPlaceholder(UiDrawContext& ctx, const Rect& rect, Color32 panel) {
    // A rounded panel: nine slices of the backend's panel shape, its corners a fixed size on screen.
    float radius = std::min({render::kPanelCornerPixels / std::max(ctx.pixelsPerUnit, 1e-3f),
                             rect.width * 0.5f, rect.height * 0.5f});
    float border[4] = {radius, radius, radius, radius};
    float borderUv[4] = {render::kPanelCornerUv, render::kPanelCornerUv, render::kPanelCornerUv,
                         render::kPanelCornerUv};
    render::AddSliced(ctx.list, render::DrawSource::Panel(), ctx.toScreen, rect, Rect(0, 0, 1, 1), border,
                      borderUv, panel);

    // The name, in small text that fits on one line; skipped where it would be unreadably small,
    // and where the element carries text of its own (a button's label says more than its sprite).
    const std::string& name = sprite_->Name();
    float size = std::min(22.f, rect.height * 0.3f);
    // A panel 40 units high gives size 12; at 0.5 pixels per unit that is 6 pixels, below 7, so no
    // label is drawn.
    if (name.empty() || size * ctx.pixelsPerUnit < 7.f) return;
    if (gameObject().GetComponentInChildren<Text>()) return;
    // The panel's colour is not part of this check, because the ink is worked out on each draw and
    // is not stored in the layout.
    if (label_.name != name || !(label_.rect == rect) ||
        label_.metricsGeneration != FontMetricsGeneration()) {
        TextLayoutSettings s;
        s.fontSize = size;
        s.alignment = TextAnchor::MiddleCenter;
        s.richText = false;
        s.horizontalOverflow = HorizontalWrapMode::Overflow;
        s.verticalOverflow = VerticalWrapMode::Overflow;
        s.areaMin = rect.min();
        s.areaSize = rect.size();
        // Half a radius stays free on each side: width 100 with radius 10 leaves 90 for the name.
        std::string shown =
            CutTextToWidth(name, rect.width - 2 * radius * 0.5f, size, FontStyle::Normal, ctx.metrics);
        label_ = {name, rect, FontMetricsGeneration(), LayoutText(shown, s, ctx.metrics)};
    }
    // Dark text on light panels, light text on dark ones.
    float luminance = (0.299f * panel.r + 0.587f * panel.g + 0.114f * panel.b) / 255.f;
    // A grey of 200 has luminance 0.78 and gets dark ink; a grey of 100 has 0.39 and gets white.
    Color32 ink = luminance > 0.6f ? Color32(30, 30, 40, 230) : Color32(255, 255, 255, 235);
    // The label fades with its panel: ink alpha 230 on panel alpha 128 becomes 115.
    ink.a = static_cast<uint8_t>(ink.a * panel.a / 255);
    DrawLaidOutText(ctx, label_.layout, nullptr, ink, /*useOwnColors=*/false);
}

}  // namespace platform::ui
