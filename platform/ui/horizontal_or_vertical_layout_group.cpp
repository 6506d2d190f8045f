/*
 * Shares out a row's or column's space in two steps per axis. CalcAlongAxis folds the children's
 * sizes into stored totals, and SetChildrenAlongAxis reads those totals back to divide the real
 * size, so it must run after the first step for that axis. Both take child sizes from
 * GetChildSizes, which keeps what is measured and what is placed in agreement.
 */
#include "platform/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "platform/ui/layout_utility.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

std::uint64_t HorizontalOrVerticalLayoutGroup::SettingsSignature() const {
    LayoutHash h;
    h.Add(spacing);
    h.Add(static_cast<std::uint64_t>(childForceExpandWidth | childForceExpandHeight << 1 |
                                     childControlWidth << 2 | childControlHeight << 3 |
                                     reverseArrangement << 4));
    return h.value;
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // An uncontrolled child counts with its present size as both minimum and preferred, so only a
    // forced expand can give it a larger cell.
    if (!controlSize) {
        min = child.SizeDelta()[axis];
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion guarantees one share of the surplus, but a child asking for 2 keeps its 2.
    if (forceExpand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding.Horizontal() : padding.Vertical();
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when this axis runs across the stacking direction: a vertical group on axis 0 gives
    // true, on axis 1 false. Across, the largest child decides; along, sizes add up.
    bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after each child, so one is taken off: 50 and 30 with spacing 10 give 60
    // + 40 - 10 = 90. An empty group added none and stays at its padding.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // A child may prefer less than its minimum; the total must not, since the interpolation in
    // SetChildrenAlongAxis divides by the difference.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = rectTransform().GetRect().size()[axis];
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical ^ (axis == 1);
    // A copy, so that reversing leaves the shared child order alone.
    std::vector<RectTransform*> children = rectChildren_;
    if (reverseArrangement) std::reverse(children.begin(), children.end());

    if (alongOtherAxis) {
        float innerSize = size - (axis == 0 ? padding.Horizontal() : padding.Vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // With inner size 200, minimum 20 and preferred 80, an inflexible child gets 80 and a
            // flexible one 200. A child whose minimum exceeds the inner size keeps it and
            // overflows.
            float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float offsetInCell = (required - child->SizeDelta()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding.left : padding.top;
    float flexibleMultiplier = 0;
    float totalPreferred = GetTotalPreferredSize(axis), totalMin = GetTotalMinSize(axis);
    float totalFlexible = GetTotalFlexibleSize(axis);
    float surplus = size - totalPreferred;
    if (surplus > 0) {
        if (totalFlexible == 0) {
            // No child takes the surplus, so the block is aligned as a whole. The stored total
            // includes padding, which is removed because GetStartOffset is given the content size
            // alone.
            pos = GetStartOffset(axis,
                                 totalPreferred - (axis == 0 ? padding.Horizontal() : padding.Vertical()));
        } else if (totalFlexible > 0) {
            // A surplus of 60 over flexible shares 1 and 2 gives 20 per share, so the children
            // grow by 20 and 40.
            flexibleMultiplier = surplus / totalFlexible;
        }
    }
    float minMaxLerp = 0;
    // Size 150 between a minimum of 100 and a preferred 200 gives 0.5, so a child with 20 and 60
    // gets 40. Below the total minimum it stays 0: children keep their minimum and run past the
    // edge.
    if (totalMin != totalPreferred)
        minMaxLerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.f, 1.f);
    for (RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - child->SizeDelta()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not the child's own size, so an uncontrolled child does not shift
        // the ones after it.
        pos += childSize + spacing;
    }
}

}  // namespace platform::ui
