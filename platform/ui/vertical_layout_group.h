/*
 * Binds the shared stacking code to the vertical direction: each override passes its axis, 0
 * horizontal or 1 vertical, with the flag true.
 */
#pragma once
// VerticalLayoutGroup: children stacked top to bottom (see HorizontalOrVerticalLayoutGroup).

#include "platform/ui/horizontal_or_vertical_layout_group.h"

namespace platform::ui {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        // Needs the qualifier, since an unqualified call would re-enter this override without end.
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace platform::ui
