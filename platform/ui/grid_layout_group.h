#pragma once
// GridLayoutGroup: children in a grid of equal cells.
//
// Cells of cellSize with spacing fill rows (startAxis Horizontal) or columns from startCorner;
// the number of columns or rows comes from the constraint, or (Flexible) from how many cells fit
// the group's width and height. The whole grid is placed by childAlignment within the padding.

#include "platform/math/vector2.h"
#include "platform/ui/layout_group.h"

namespace platform::ui {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;  // at least 1

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }
    std::uint64_t SettingsSignature() const override;

private:
    void SetCellsAlongAxis(int axis);
};

}  // namespace platform::ui
