/*
 * Arranges children as equal cells in two passes, horizontal before vertical. The first reports a
 * width from the column count and sizes the cells; the second can then read the group's real width
 * to count rows, and sets both positions. Both passes work from the same child list, whose order
 * decides which cell a child gets.
 */
#include "platform/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ui/rect_transform.h"

namespace platform::ui {
namespace {
// Rounds up for a non-negative count: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int a, int b) { return b <= 0 ? a : (a + b - 1) / b; }
}  // namespace

std::uint64_t GridLayoutGroup::SettingsSignature() const {
    LayoutHash h;
    h.Add(cellSize);
    h.Add(spacing);
    // Each enum gets its own four bits, so different choices cannot collide: UpperRight, Vertical
    // and FixedRowCount give 256 + 16 + 2 = 274. A new setting that affects the layout has to be
    // added to the hash too.
    h.Add(static_cast<std::uint64_t>(startCorner) << 8 | static_cast<std::uint64_t>(startAxis) << 4 |
          static_cast<std::uint64_t>(constraint));
    h.Add(static_cast<std::uint64_t>(constraintCount));
    return h.value;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren_.size());
    int n = std::max(constraintCount, 1);
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = n;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, n);
    } else {
        minColumns = 1;
        // Aims for a roughly square grid: 10 children prefer ceil(3.16) = 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    // Each column is counted with a gap after it and the last gap is taken off: 3 columns of 100
    // with spacing 10 need 330 - 10 = 320, plus padding.
    SetLayoutInputForAxis(padding.Horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x,
                          padding.Horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1,
                          0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren_.size());
    int n = std::max(constraintCount, 1);
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, n);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = n;
    } else {
        float width = rectTransform().GetRect().width;
        // Adding one spacing to the width gives the last cell a gap as well, so whole steps can be
        // counted: width 320 without padding, cell 100 and spacing 10 give 330.001 / 110, so 3
        // columns. The 0.001 keeps a rounding error from losing a column that fits exactly, and a
        // group too narrow for one cell still gets one.
        int cellCountX =
            std::max(1, static_cast<int>(std::floor((width - padding.Horizontal() + spacing.x + 0.001f) /
                                                    (cellSize.x + spacing.x))));
        minRows = CeilDiv(count, cellCountX);
    }
    float minSpace = padding.Vertical() + (cellSize.y + spacing.y) * minRows - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int count = static_cast<int>(rectChildren_.size());
    // Sizes on the horizontal pass; both positions on the vertical pass, when the size is known.
    if (axis == 0) {
        for (RectTransform* child : rectChildren_) {
            // With both anchors on the same point, the size delta is the child's size whatever the
            // parent's size is.
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    // The clamps below need an upper bound of at least 1, which an empty group would not give.
    if (count == 0) return;
    Rect rect = rectTransform().GetRect();
    int n = std::max(constraintCount, 1);
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = n;
        if (count > cellCountX) cellCountY = CeilDiv(count, cellCountX);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = n;
        if (count > cellCountY) cellCountX = CeilDiv(count, cellCountY);
    } else {
        cellCountX = cellSize.x + spacing.x <= 0
                         ? INT_MAX
                         : std::max(1, static_cast<int>(std::floor(
                                           (rect.width - padding.Horizontal() + spacing.x + 0.001f) /
                                           (cellSize.x + spacing.x))));
        cellCountY =
            cellSize.y + spacing.y <= 0
                ? INT_MAX
                : std::max(
                      1, static_cast<int>(std::floor((rect.height - padding.Vertical() + spacing.y + 0.001f) /
                                                     (cellSize.y + spacing.y))));
    }
    // Relies on the order of the Corner values: the remainder picks right over left, the quotient
    // lower over upper. LowerLeft is 2, so cornerX is 0 and cornerY is 1.
    int cornerX = static_cast<int>(startCorner) % 2, cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Cuts the grid down to the cells in use, so alignment and mirroring work on the occupied
        // block: 2 children with room for 5 columns give actualX 2.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, CeilDiv(count, cellsPerMainAxis));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, CeilDiv(count, cellsPerMainAxis));
    }
    Vector2 required(actualX * cellSize.x + (actualX - 1) * spacing.x,
                     actualY * cellSize.y + (actualY - 1) * spacing.y);
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors within the occupied block: with actualX 3, column 0 becomes 2, so a part-filled
        // last row gathers on the right.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(*rectChildren_[i], 0, start.x + (cellSize.x + spacing.x) * px, cellSize.x);
        SetChildAlongAxis(*rectChildren_[i], 1, start.y + (cellSize.y + spacing.y) * py, cellSize.y);
    }
}

}  // namespace platform::ui
