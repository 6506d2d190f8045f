/*
 * Fits a rectangle to its texture, and draws it textured or in plain colour.
 */
#include "platform/ui/raw_image.h"

#include "platform/render/draw_list.h"
#include "platform/render/ui_geometry.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform& rt = rectTransform();
    // Bringing the anchors together makes SizeDelta the whole size, with no parent span added. A
    // 256 x 128 texture with a uv rectangle 0.5 wide and 1 high gives 128 x 128.
    rt.SetAnchorMax(rt.AnchorMin());
    rt.SetSizeDelta({texture_->Width() * uvRect.width, texture_->Height() * uvRect.height});
}

void RawImage::Draw(UiDrawContext& ctx) {
    Rect rect = rectTransform().GetRect();
    if (rect.width <= 0 || rect.height <= 0) return;
    Color32 color = render::Modulate(Color32(color_), Color32(tint_), ctx.alpha);
    if (color.a == 0) return;
    // An empty texture counts as none: the solid source is used with the unit rectangle in place
    // of uvRect.
    bool textured = texture_ && !texture_->Empty();
    render::AddRect(ctx.list, textured ? render::DrawSource::Of(texture_.get()) : render::DrawSource::Solid(),
                    ctx.toScreen, rect, textured ? uvRect : Rect(0, 0, 1, 1), color);
}

}  // namespace platform::ui
