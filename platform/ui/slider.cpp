/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Setters and
 * pointer input all end in Set, which limits the value, redraws and then notifies. Pointer input
 * arrives as a fraction of the track, through UpdateDrag and SetNormalizedValue.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform_utility.h"

namespace platform::ui {

void Slider::SetRange(float minValue, float maxValue) {
    // std::clamp in Set needs the lower bound first. SetRange(10, 0) becomes 0..10, and a value of
    // 12 then drops to 10 and is notified.
    if (minValue > maxValue) std::swap(minValue, maxValue);
    minValue_ = minValue;
    maxValue_ = maxValue;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::NormalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue_ - minValue_ <= 0) return 0;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(t, 0.f, 1.f));
}

void Slider::Set(float value, bool notify) {
    float v = std::clamp(value, minValue_, maxValue_);
    if (wholeNumbers_) v = std::nearbyint(v);  // halves to the even neighbour
    // An unchanged value raises no event, but the visuals are still refreshed because the range
    // may have moved around it.
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    // Last, so listeners find the new value and anchors in place.
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    int axis = Axis();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min = fill->AnchorMin(), max = fill->AnchorMax();
        // At t = 0.3 the fill spans 0..0.3, or 0.7..1 when reversed. The other axis keeps its
        // anchors.
        if (Reversed()) {
            min[axis] = 1 - t;
            max[axis] = 1;
        } else {
            min[axis] = 0;
            max[axis] = t;
        }
        if (min != fill->AnchorMin() || max != fill->AnchorMax()) fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min = handle->AnchorMin(), max = handle->AnchorMax();
        min[axis] = max[axis] = Reversed() ? 1 - t : t;
        if (min != handle->AnchorMin() || max != handle->AnchorMax()) handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& e) {
    // Measured along the area that holds the handle (or the fill), else the slider itself.
    RectTransform* area = nullptr;
    // The parent is measured, not the handle, because the handle itself moves with the value.
    if (RectTransform* h = handleRect.Get()) area = h->ParentRect();
    if (!area)
        if (RectTransform* f = fillRect.Get()) area = f->ParentRect();
    if (!area) area = dynamic_cast<RectTransform*>(&transform());
    if (!area) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, e.position, local)) return;
    Rect r = area->GetRect();
    int axis = Axis();
    float length = r.size()[axis];
    if (length <= 0) return;
    // Taken from the area's minimum edge, as local coordinates need not start there: with a
    // minimum of -50 and length 200, local 0 gives 0.25, or 0.75 when reversed.
    float t = std::clamp((local[axis] - r.min()[axis]) / length, 0.f, 1.f);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    // The base call keeps the pressed state and must run even when the value may not change.
    Selectable::OnPointerDown(e);
    if (e.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // direction, fillRect and handleRect are plain fields, so setting them redraws nothing;
    // enabling brings the visuals into line.
    UpdateVisuals();
}

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(fillRect);
    map.Remap(handleRect);
}

}  // namespace platform::ui
