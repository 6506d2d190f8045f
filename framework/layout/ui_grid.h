// QuarnEngine::UI::UIGrid: lines up the children of its object in rows of `col` columns.
//
// Rows run downwards from the top row. The block is anchored by `pivot` (0.5, 0.5: centred on
// the object's origin); a short last row sits at `alignment`.x within the full row width (0 left,
// 0.5 centred, 1 right). The cell width can follow the size of the last row (`variantCellSize`),
// so a row of two can use wider cells than a row of three.
//
//     auto* grid = panel->AddComponent<UIGrid>();
//     grid->col = 3;
//     grid->SetCellSize({100, 50});
//     grid->Reposition();   // 5 children: (-100,25) (0,25) (100,25) / (-50,-25) (50,-25)
//
// `col` must be at least 1: a smaller value is refused with std::logic_error.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/layout/i_layout_group.h"
#include "platform/component.h"
#include "platform/math/vector2.h"
#include "platform/math/vector3.h"
#include "platform/transform.h"

namespace QuarnEngine::UI {

enum class Sorting : std::int32_t { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };

// A cell width to use when the last row holds `col` children.
struct VariantSizeWithQuantity {
    std::int32_t col = 0;
    float size = 0.0f;
};

class UIGrid : public platform::Component, public ILayoutGroup {
public:
    // Negative when a goes first, positive when b goes first, 0 when equal.
    using Comparison = std::function<int(platform::Transform* a, platform::Transform* b)>;

    UIGrid() = default;
    UIGrid(const UIGrid& other) = default;

    platform::Vector2 cellSize{0.0f, 0.0f};
    std::vector<VariantSizeWithQuantity> variantCellSize;
    std::int32_t col = 1;
    // Leave out children whose objects are not active themselves.
    bool hideInactive = false;
    Sorting sorting = Sorting::None;
    platform::Vector2 pivot{0.5f, 0.5f};
    // x places a short last row; y is not used.
    platform::Vector2 alignment{0.5f, 0.5f};
    // The order for Sorting::Custom; without one the Sort hook orders the list.
    Comparison onCustomSort;

    // Gives every listed child its local position (see the header block).
    void Reposition() override;
    // The hook of Sorting::Custom without a comparison; orders `list` in place. Empty here.
    virtual void Sort(std::vector<platform::Transform*>& list) { (void)list; }

    // The local positions Reposition would give `count` children; touches no child. The cell
    // width follows the object's actual children.
    std::vector<platform::Vector3> GetSortPosition(int count) const;
    // Children in the last row when it is short; 0 when it is full.
    int CurrentCol() const;
    // (variant width for CurrentCol, cellSize.y) when `variantCellSize` has one, else `cellSize`.
    platform::Vector2 CellSize() const;
    void SetCellSize(platform::Vector2 size) { cellSize = size; }
    // The direct children in sibling order (without inactive ones under `hideInactive`), ordered
    // by `sorting`. The order is not stable for equal keys.
    std::vector<platform::Transform*> GetChildList();

    // The built-in orders: by name (the current locale's text comparison), by local x (smallest
    // first), by local y (largest, i.e. topmost, first).
    static int SortByName(platform::Transform* a, platform::Transform* b);
    static int SortHorizontal(platform::Transform* a, platform::Transform* b);
    static int SortVertical(platform::Transform* a, platform::Transform* b);

private:
    std::vector<platform::Transform*> ListedChildren() const;
    std::int32_t Columns() const;
    // Positions of `count` children with cells of `cell`.
    std::vector<platform::Vector3> Positions(int count, platform::Vector2 cell) const;
};

}  // namespace QuarnEngine::UI
