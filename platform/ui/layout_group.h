#pragma once
// LayoutGroup: the base of the components that arrange their children (horizontal, vertical and
// grid groups): padding, child alignment, the list of children it places, and its own layout
// sizes for the group above it.
//
// Children take part when they are active and not ignoring layout. Positions are set through the
// children's anchors (top-left based), so a group owns its children's placement; a child moved by
// hand stays where it was put until the group lays out again, which happens when something that
// the layout depends on changes (children added, shown or hidden, sizes, texts) or on
// LayoutRebuilder::ForceRebuildLayoutImmediate.

#include <cstdint>
#include <vector>

#include "platform/component.h"
#include "platform/ui/layout_interfaces.h"
#include "platform/ui/text_layout.h"

namespace platform::ui {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float MinWidth() const override { return totalMin_[0]; }
    float PreferredWidth() const override { return totalPreferred_[0]; }
    float FlexibleWidth() const override { return totalFlexible_[0]; }
    float MinHeight() const override { return totalMin_[1]; }
    float PreferredHeight() const override { return totalPreferred_[1]; }
    float FlexibleHeight() const override { return totalFlexible_[1]; }

    // Lists the children taking part; the horizontal input pass calls it first.
    void CalculateLayoutInputHorizontal() override;

    RectTransform& rectTransform() const;
    // The children placed by the last layout, in sibling order.
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // 0, 0.5 or 1 along the axis, from childAlignment (vertical: 0 top).
    float GetAlignmentOnAxis(int axis) const;
    // Where content of this size starts on the axis, within the padding, by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child on the axis at `pos` from the left or top edge, with `size`.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    // The same keeping the child's own size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

    std::vector<RectTransform*> rectChildren_;

private:
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace platform::ui
