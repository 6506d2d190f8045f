#pragma once
// HorizontalOrVerticalLayoutGroup: lines children up along one axis with spacing, and sizes them
// across it.
//
// With childControlWidth/Height the group sets the children's sizes from their layout sizes
// (min, then preferred, then flexible share of the room left); without, each child keeps its size
// and is only placed. childForceExpand gives every child a flexible share of at least 1, so the
// children fill the group. Content narrower than the group is placed by childAlignment.

#include "platform/ui/layout_group.h"

namespace platform::ui {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool reverseArrangement = false;

    std::uint64_t SettingsSignature() const override;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

}  // namespace platform::ui
