#include "home/banner_room.h"

#include "platform/engine.h"
#include "platform/ui/canvas.h"
#include "services/widgets/banner_background.h"

namespace {

float ScaleOf(const platform::Component& component) {
    const auto* canvas = component.GetComponentInParent<platform::ui::Canvas>();
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    return scale > 0 ? scale : 1.0f;
}

}  // namespace

void BannerRoom::LateUpdate() {
    if (!layer) return;
    if (!cover_) cover_ = platform::FindObjectOfType<BannerBackground>();
    float height = 0;
    bool atTop = false;
    if (cover_ && cover_->IsShowing() && cover_->_rectBackground != nullptr &&
        cover_->_rectBackground->gameObject().ActiveInHierarchy()) {
        const platform::ui::RectTransform& strip = *cover_->_rectBackground;
        // The strip's height in this layer's units (each canvas has its own scale).
        height = strip.SizeDelta().y * ScaleOf(strip) / ScaleOf(*layer);
        atTop = strip.Pivot().y > 0.5f;
    }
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
