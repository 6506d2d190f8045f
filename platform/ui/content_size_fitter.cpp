/*
 * Sets a rectangle's width and height to the min or preferred size that LayoutUtility reports,
 * with axis 0 as horizontal and 1 as vertical. Enabling registers the fitter with LayoutRebuilder
 * and disabling unregisters it; both mark the rectangle for a new layout.
 */
#include "platform/ui/content_size_fitter.h"

#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/layout_utility.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

std::uint64_t ContentSizeFitter::SettingsSignature() const {
    // Packs both modes as base-3 digits plus 1, so the nine combinations give distinct values from
    // 1 to 9: MinSize with PreferredSize is 1 * 3 + 2 + 1 = 6. A fourth FitMode would need a
    // larger base.
    return static_cast<std::uint64_t>(horizontalFit) * 3 + static_cast<std::uint64_t>(verticalFit) + 1;
}

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    if (mode == FitMode::Unconstrained || !rt) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                          : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                  size);
}

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::Register(*this);
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::Unregister(*this);
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

}  // namespace platform::ui
