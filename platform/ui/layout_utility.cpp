/*
 * Reads layout sizes off the components of a rectangle's object. The min, preferred and flexible
 * queries share one search, each passing a lambda that picks the width or height property, and the
 * preferred query runs the min query too. Nothing is cached, so each call walks the component list
 * again.
 */
#include "platform/ui/layout_utility.h"

#include <algorithm>

#include "platform/game_object.h"
#include "platform/ui/layout_interfaces.h"

namespace platform::ui {
namespace {

// Keeps the best value so far: a higher priority replaces it even with a smaller value, and at
// equal priority the larger value wins. With 50 at priority 0, then 30 and 40 at priority 1, the
// value goes 50, 30, 40.
template <class Property>
float GetLayoutProperty(const RectTransform& rect, Property property, float fallback) {
    const GameObject& object = rect.gameObject();
    float value = fallback;
    int priority = INT32_MIN;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        auto* element = dynamic_cast<ILayoutElement*>(&c);
        if (!element || !c.Enabled()) continue;
        float v = property(*element);
        // A negative value means "not given", so it is dropped before its priority can shut out
        // other elements.
        if (v < 0) continue;
        int p = element->LayoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float preferred = axis == 0 ? GetLayoutProperty(
                                      rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.f)
                                : GetLayoutProperty(
                                      rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.f);
    // The two sizes may come from different components, so a min of 120 with a preferred of 80
    // gives 120.
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.f);
}

// Priorities play no part here: one enabled component that answers true is enough.
bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const GameObject& object = rect.gameObject();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        auto* ignorer = dynamic_cast<ILayoutIgnorer*>(&c);
        if (ignorer && c.Enabled() && ignorer->IgnoreLayout()) return true;
    }
    return false;
}

}  // namespace platform::ui
