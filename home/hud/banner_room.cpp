#include "home/hud/banner_room.h"

#include "platform/engine.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "services/widgets/banner_background.h"

namespace {

float ScaleOf(const platform::Component& component) {
    const auto* canvas = component.GetComponentInParent<platform::ui::Canvas>();
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    return scale > 0 ? scale : 1.0f;
}

// The banner's cover strip while it shows: its height in screen pixels and its side.
struct Strip {
    float pixels = 0;
    bool atTop = false;
};

Strip ShowingStrip(platform::Ref<BannerBackground>& cover) {
    if (!cover) cover = platform::FindObjectOfType<BannerBackground>();
    Strip out;
    if (cover && cover->IsShowing() && cover->_rectBackground != nullptr &&
        cover->_rectBackground->gameObject().ActiveInHierarchy()) {
        const platform::ui::RectTransform& strip = *cover->_rectBackground;
        out.pixels = strip.SizeDelta().y * ScaleOf(strip);
        out.atTop = strip.Pivot().y > 0.5f;
    }
    return out;
}

}  // namespace

void BannerRoom::LateUpdate() {
    if (!layer) return;
    const Strip strip = ShowingStrip(cover_);
    // The strip's height in this layer's units (each canvas has its own scale).
    const float height = strip.pixels / ScaleOf(*layer);
    const bool atTop = strip.atTop;
    const platform::ui::RectTransform* canvas = layer->ParentRect();
    const float full = canvas != nullptr ? canvas->Size().y : 0;
    // Screens are laid out on the whole canvas: the layer is scaled down as one, from the edge
    // away from the banner, rather than cut short (which would clip or overlap their layouts).
    const float scale = full > 0 && height > 0 && height < full ? (full - height) / full : 1.0f;
    // Scaled about its centre, then moved so its far edge stays on the canvas's edge.
    const float shift = full * (1.0f - scale) * 0.5f;
    const platform::Vector2 position{0, atTop ? -shift : shift};
    if (layer->LocalScale().x != scale) layer->SetLocalScale({scale, scale, 1});
    if (layer->AnchoredPosition() != position) layer->SetAnchoredPosition(position);
}

void CameraBannerRoom::LateUpdate() {
    if (!camera) return;
    const Strip strip = ShowingStrip(cover_);
    const float screen = static_cast<float>(platform::Screen::Height());
    const float share = screen > 0 && strip.pixels > 0 && strip.pixels < screen ? strip.pixels / screen : 0.0f;
    // Viewport rectangles start at the lower edge.
    const platform::Rect rect(0, strip.atTop ? 0.0f : share, 1, 1 - share);
    if (camera->rect != rect) camera->rect = rect;
}
