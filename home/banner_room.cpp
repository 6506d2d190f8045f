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
    float bottom = 0, top = 0;
    if (cover_ && cover_->IsShowing() && cover_->_rectBackground != nullptr &&
        cover_->_rectBackground->gameObject().ActiveInHierarchy()) {
        const platform::ui::RectTransform& strip = *cover_->_rectBackground;
        // The strip's height in this layer's units (each canvas has its own scale).
        const float height = strip.SizeDelta().y * ScaleOf(strip) / ScaleOf(*layer);
        (strip.Pivot().y > 0.5f ? top : bottom) = height;
    }
    if (layer->OffsetMin().y != bottom) layer->SetOffsetMin({layer->OffsetMin().x, bottom});
    if (layer->OffsetMax().y != -top) layer->SetOffsetMax({layer->OffsetMax().x, -top});
}
