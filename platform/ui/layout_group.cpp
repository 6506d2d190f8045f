/*
 * Gathers the children a group places and holds the arithmetic for placing them: stored totals,
 * alignment, start offset and insets from the left or top edge. Axis 0 is horizontal and axis 1
 * vertical throughout. The horizontal input pass refills rectChildren_, which then stays as it is
 * until the next such pass. While enabled, the group is registered with the rebuilder, which
 * watches its inputs.
 */
#include "platform/ui/layout_group.h"

#include <cassert>

#include "platform/game_object.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/layout_utility.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

RectTransform& LayoutGroup::rectTransform() const {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    assert(rt && "layout groups need a RectTransform: create their object with RectTransform::Create");
    return *rt;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list holds plain pointers, so it must be refilled before use once a child has been
    // destroyed.
    rectChildren_.clear();
    Transform& t = transform();
    for (std::size_t i = 0; i < t.ChildCount(); ++i) {
        auto* child = dynamic_cast<RectTransform*>(&t.GetChild(i));
        if (!child || !child->gameObject().ActiveInHierarchy()) continue;
        if (LayoutUtility::IgnoresLayout(*child)) continue;
        rectChildren_.push_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // The enum value is read as a 3 by 3 grid, row by row: 5 gives 5 % 3 = 2, so 1 across, and 5 /
    // 3 = 1, so 0.5 down.
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.Horizontal() : padding.Vertical());
    float available = rectTransform().GetRect().size()[axis];
    // Width 300, padding 10 left and 20 right, content 170: the surplus is 100, so centred content
    // starts at 10 + 50 = 60. Content that is too large makes the surplus negative and, when
    // centred, sticks out equally on both sides of the padded area.
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        child.SizeDelta()[axis]);
}

void LayoutGroup::OnEnable() {
    LayoutRebuilder::Register(*this);
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unregister(*this);
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace platform::ui
