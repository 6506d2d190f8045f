/*
 * Turns a child count and a cell size into local positions, then hands these to the children in
 * sorted order. Reposition and GetSortPosition share one formula in Positions, so a preview with
 * the current child count matches the real layout. The cell width comes from the object's own
 * listed children, even when GetSortPosition is asked about another count. The column count is
 * read through a check that throws before a division by it can happen.
 */
#include "framework/layout/ui_grid.h"

#include <algorithm>
#include <locale>
#include <stdexcept>
#include <string>

#include "platform/game_object.h"

namespace QuarnEngine::UI {

using platform::Transform;
using platform::Vector2;
using platform::Vector3;

namespace {

void SortBy(std::vector<Transform*>& list, const std::function<int(Transform*, Transform*)>& compare) {
    // The sign of the three-way result becomes a strict "less than": equal keys give false both
    // ways, as std::sort requires.
    std::sort(list.begin(), list.end(), [&](Transform* a, Transform* b) { return compare(a, b) < 0; });
}

}  // namespace

std::int32_t UIGrid::Columns() const {
    if (col < 1) throw std::logic_error("UIGrid: col must be at least 1 (it is " + std::to_string(col) + ")");
    return col;
}

std::vector<Transform*> UIGrid::ListedChildren() const {
    std::vector<Transform*> list;
    const Transform& self = transform();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        Transform& child = self.GetChild(i);
        if (hideInactive && !child.gameObject().ActiveSelf()) continue;
        list.push_back(&child);
    }
    return list;
}

std::vector<Transform*> UIGrid::GetChildList() {
    std::vector<Transform*> list = ListedChildren();
    switch (sorting) {
        case Sorting::None:
            break;
        case Sorting::Alphabetic:
            SortBy(list, &UIGrid::SortByName);
            break;
        case Sorting::Horizontal:
            SortBy(list, &UIGrid::SortHorizontal);
            break;
        case Sorting::Vertical:
            SortBy(list, &UIGrid::SortVertical);
            break;
        // Takes Sorting::Custom and also a value outside the enum.
        default:
            if (onCustomSort)
                SortBy(list, onCustomSort);
            else
                Sort(list);
            break;
    }
    return list;
}

// With `col` 3, seven children give 1 and six give 0. Inactive children count only while
// `hideInactive` is off.
int UIGrid::CurrentCol() const { return static_cast<int>(ListedChildren().size() % Columns()); }

Vector2 UIGrid::CellSize() const {
    const int current = CurrentCol();
    // The first matching entry wins. An entry with `col` 0 applies when the last row is full or
    // there are no children.
    for (const VariantSizeWithQuantity& variant : variantCellSize)
        if (variant.col == current) return {variant.size, cellSize.y};
    return cellSize;
}

std::vector<Vector3> UIGrid::Positions(int count, Vector2 cell) const {
    std::vector<Vector3> positions;
    if (count <= 0) return positions;
    const int columns = Columns();
    // Fewer children than columns narrow the block: two children in three columns of width 100
    // give `full` 100, so they sit at -50 and 50 under a centred pivot.
    const int cols = std::min(count, columns);
    const int rows = (count + columns - 1) / columns;
    const float full = cell.x * static_cast<float>(cols - 1);
    positions.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        // A full last row has remainder 0 and must not count as short, or its width would come out
        // negative.
        const bool lastShortRow = row == rows - 1 && count % columns != 0;
        const int inRow = lastShortRow ? count % columns : columns;
        const float shortWidth = cell.x * static_cast<float>(inRow - 1);
        // Four children in three columns of width 100, with alignment.x 1 and a centred pivot: the
        // last one gets 1 * (200 - 0) + 0 - 100 = 100, under the right column.
        const float x = alignment.x * (full - shortWidth) + cell.x * static_cast<float>(column) - full * pivot.x;
        const float y = cell.y * static_cast<float>(rows - 1) * (1.0f - pivot.y) - cell.y * static_cast<float>(row);
        positions.emplace_back(x, y, 0.0f);
    }
    return positions;
}

std::vector<Vector3> UIGrid::GetSortPosition(int count) const { return Positions(count, CellSize()); }

// List and positions pair up by index. A `col` below 1 throws here before a child has moved, even
// when the grid is empty.
void UIGrid::Reposition() {
    const std::vector<Transform*> children = GetChildList();
    const std::vector<Vector3> positions = Positions(static_cast<int>(children.size()), CellSize());
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetLocalPosition(positions[i]);
}

int UIGrid::SortByName(Transform* a, Transform* b) {
    const std::string& left = a->gameObject().Name();
    const std::string& right = b->gameObject().Name();
    const auto& collate = std::use_facet<std::collate<char>>(std::locale());
    return collate.compare(left.data(), left.data() + left.size(), right.data(), right.data() + right.size());
}

int UIGrid::SortHorizontal(Transform* a, Transform* b) {
    const float ax = a->LocalPosition().x;
    const float bx = b->LocalPosition().x;
    return ax < bx ? -1 : (ax > bx ? 1 : 0);
}

// The signs are the reverse of SortHorizontal because y grows upwards while rows run down.
int UIGrid::SortVertical(Transform* a, Transform* b) {
    const float ay = a->LocalPosition().y;
    const float by = b->LocalPosition().y;
    return ay > by ? -1 : (ay < by ? 1 : 0);
}

}  // namespace QuarnEngine::UI
