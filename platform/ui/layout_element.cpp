/*
 * Marks the layout around its object for a rebuild when enabled or disabled, as its sizes then
 * start or stop counting.
 */
#include "platform/ui/layout_element.h"

#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

void LayoutElement::OnEnable() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void LayoutElement::OnDisable() {
    if (auto* rt = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

}  // namespace platform::ui
