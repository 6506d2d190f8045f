// The recycling scroll list: a few cells for many rows, each cell showing the row at its place,
// through drags, the wheel, jumps and data changes.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/ui/recyclable_scroll_rect.h"
#include "platform/ui/text.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

// Rows "row N"; each cell's label shows its row.
class Rows final : public IRecyclableScrollRectDataSource {
public:
    int count = 1000;
    std::string prefix = "row ";
    int binds = 0;
    int GetItemCount() override { return count; }
    void SetCell(RectTransform& cell, int index) override {
        ++binds;
        cell.gameObject().GetComponentInChildren<Text>(true)->SetText(prefix + std::to_string(index));
    }
};

class RecyclableScrollRectTest : public testing::UiFixture {
protected:
    static constexpr float kCell = 40, kView = 400;

    RecyclableScrollRectTest() {
        view = Rect("List", nullptr, {0, 0}, {300, kView});
        view->gameObject().AddComponent<Image>();
        list = view->gameObject().AddComponent<RecyclableScrollRect>();
        list->movementType = ScrollRect::MovementType::Clamped;
        list->inertia = false;
        content = RectTransform::Create("Content", view);
        list->content = Ref<RectTransform>(content);
        RectTransform* row = RectTransform::Create("Row", content);
        RectTransform::Create("Label", row)->gameObject().AddComponent<Text>()->raycastTarget = false;
        list->prototypeCell = Ref<RectTransform>(row);
        list->cellHeight = kCell;
    }

    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            MouseTo(from + (to - from) * (static_cast<float>(i) / steps));
            Step();
        }
        Release(to);
    }

    // The label of the active cell whose rectangle holds the screen point, or "" when none.
    std::string ShownAt(Vector2 screen) {
        for (int row = 0; row < rows.count; ++row) {
            RectTransform* cell = list->CellOf(row);
            if (!cell || !cell->gameObject().ActiveInHierarchy()) continue;
            const auto corners = cell->GetWorldCorners();
            if (screen.x >= corners[0].x && screen.x <= corners[2].x && screen.y >= corners[0].y &&
                screen.y <= corners[2].y)
                return cell->gameObject().GetComponentInChildren<Text>(true)->GetText();
        }
        return "";
    }
    // The screen point in the middle of the n-th visible row slot from the top of the view.
    static Vector2 Slot(int n) { return Screen({0, kView / 2 - kCell * (static_cast<float>(n) + 0.5f)}); }

    // Every cell in use shows the row it is bound to, at that row's place.
    void ExpectCellsMatchTheirRows() {
        std::set<int> shown;
        for (int row = 0; row < rows.count; ++row) {
            RectTransform* cell = list->CellOf(row);
            if (!cell) continue;
            shown.insert(row);
            EXPECT_EQ(cell->gameObject().GetComponentInChildren<Text>(true)->GetText(), "row " + std::to_string(row));
            EXPECT_FLOAT_EQ(cell->AnchoredPosition().y, -kCell * static_cast<float>(row));
        }
        EXPECT_EQ(static_cast<int>(shown.size()), list->PooledCellCount());
    }

    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    RecyclableScrollRect* list = nullptr;
    Rows rows;
};

TEST_F(RecyclableScrollRectTest, AThousandRowsUseAFewCellsAndEachShowsItsRow) {
    list->Initialize(&rows);
    Step();
    // A view of ten rows: ten, one more for a partly shown row, and one spare above and below.
    EXPECT_EQ(list->PooledCellCount(), 13);
    EXPECT_EQ(content->ChildCount(), 14u) << "the pool and the prototype, nothing more";
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 1000 * kCell);
    EXPECT_EQ(ShownAt(Slot(0)), "row 0");
    EXPECT_EQ(ShownAt(Slot(9)), "row 9");

    Drag(Screen({0, 0}), Screen({0, 205}));  // a finger pulls the list up by five rows and a bit
    EXPECT_EQ(list->TopVisibleIndex(), 5);
    EXPECT_EQ(ShownAt(Slot(0) + Vector2(0, 5)), "row 5");
    EXPECT_EQ(ShownAt(Slot(9) + Vector2(0, 5)), "row 14");
    ExpectCellsMatchTheirRows();

    for (int i = 0; i < 30; ++i) {  // the wheel scrolls on, three rows' worth a step
        Input::State().AddMouseScroll({0, -4});
        MouseTo(Screen({0, 0}));
        Step();
    }
    EXPECT_GT(list->TopVisibleIndex(), 50);
    EXPECT_EQ(content->ChildCount(), 14u);
    ExpectCellsMatchTheirRows();
}

TEST_F(RecyclableScrollRectTest, AJumpShowsTheRightRowsAndTheEndsClamp) {
    list->Initialize(&rows);
    list->ScrollToIndex(700);
    Step();
    EXPECT_EQ(list->TopVisibleIndex(), 700);
    EXPECT_EQ(ShownAt(Slot(0)), "row 700");
    EXPECT_EQ(ShownAt(Slot(3)), "row 703");
    ExpectCellsMatchTheirRows();

    list->ScrollToIndex(995);  // the last rows cannot reach the top: the list stops at its end
    Step();
    EXPECT_EQ(ShownAt(Slot(9)), "row 999");
    EXPECT_EQ(ShownAt(Slot(0)), "row 990");

    list->ScrollToIndex(-3);
    Step();
    EXPECT_EQ(ShownAt(Slot(0)), "row 0");
    ExpectCellsMatchTheirRows();
}

TEST_F(RecyclableScrollRectTest, CellsAreBoundOnlyWhenTheirRowChanges) {
    list->Initialize(&rows);
    list->ScrollToIndex(100);
    Step();
    const int before = rows.binds;
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(rows.binds, before) << "a still list binds nothing";

    rows.prefix = "new ";
    list->RefreshIndex(103);
    EXPECT_EQ(ShownAt(Slot(3)), "new 103");
    EXPECT_EQ(ShownAt(Slot(4)), "row 104");
    list->RefreshIndex(500);  // not shown: nothing to bind
    EXPECT_EQ(rows.binds, before + 1);
}

TEST_F(RecyclableScrollRectTest, FewerRowsThanCellsHidesTheSpareCellsAndReloadGrows) {
    rows.count = 3;
    list->Initialize(&rows);
    Step();
    int active = 0;
    for (size_t k = 0; k < content->ChildCount(); ++k) active += content->GetChild(k).gameObject().ActiveSelf();
    EXPECT_EQ(active, 3);
    EXPECT_EQ(ShownAt(Slot(2)), "row 2");
    EXPECT_EQ(ShownAt(Slot(3)), "");

    rows.count = 50;
    list->ReloadData();
    list->ScrollToIndex(40);
    Step();
    EXPECT_EQ(ShownAt(Slot(0)), "row 40");
    ExpectCellsMatchTheirRows();
}

}  // namespace
}  // namespace platform::ui
