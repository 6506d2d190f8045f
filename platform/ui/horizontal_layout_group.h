/*
 * Forwards the four layout passes to the shared axis routines with isVertical false, making axis 0
 * the line-up direction.
 */
#pragma once
// HorizontalLayoutGroup: children side by side, left to right (see HorizontalOrVerticalLayoutGroup).

#include "platform/ui/horizontal_or_vertical_layout_group.h"

namespace platform::ui {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    // Does not list the children again, so the horizontal input pass must have run first.
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace platform::ui
