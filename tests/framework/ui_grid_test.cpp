/*
 * Checks how a grid turns its child list into cell positions, and how that list is filtered and
 * sorted first. Children are plain objects parented to the grid, and each test sets columns, cell
 * size and options before asking for a layout or a list. Positions are local to the grid with y
 * upwards, so lower rows have smaller y. The expected numbers follow from centring the block on
 * the origin unless a pivot or alignment says otherwise.
 */
#include "framework/layout/ui_grid.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;
using QuarnEngine::UI::Sorting;
using QuarnEngine::UI::UIGrid;

class UIGridTest : public ::testing::Test {
protected:
    void SetUp() override {
        grid = GameObject::Create("Grid")->AddComponent<UIGrid>();
    }
    // Children are parented in creation order, so index i in the result is also the i-th child of
    // the grid.
    std::vector<Transform*> Children(int count) {
        std::vector<Transform*> out;
        for (int i = 0; i < count; ++i) {
            GameObject* child = GameObject::Create("Child" + std::to_string(i));
            child->transform().SetParent(&grid->transform());
            out.push_back(&child->transform());
        }
        return out;
    }
    static void ExpectAt(const Transform* t, float x, float y) {
        EXPECT_FLOAT_EQ(t->LocalPosition().x, x) << t->Name();
        EXPECT_FLOAT_EQ(t->LocalPosition().y, y) << t->Name();
        // Depth is checked as well, since a layout resets all three coordinates.
        EXPECT_FLOAT_EQ(t->LocalPosition().z, 0.0f) << t->Name();
    }

    Engine engine;
    UIGrid* grid = nullptr;
};

TEST_F(UIGridTest, FiveChildrenInThreeColumnsCentreTheShortLastRow) {
    std::vector<Transform*> c = Children(5);
    grid->col = 3;
    grid->SetCellSize({100, 50});
    grid->Reposition();
    // Three cells of 100 centred on zero lie at -100, 0 and 100; two rows of 50 lie at 25 and -25.
    // The last row has two children, which centre at -50 and 50.
    ExpectAt(c[0], -100, 25);
    ExpectAt(c[1], 0, 25);
    ExpectAt(c[2], 100, 25);
    ExpectAt(c[3], -50, -25);
    ExpectAt(c[4], 50, -25);
    // After a layout this is the number of children in the last row, not the configured three
    // columns.
    EXPECT_EQ(grid->CurrentCol(), 2);
}

TEST_F(UIGridTest, VariantWidthForTheLastRowSizeWidensEveryCell) {
    std::vector<Transform*> c = Children(5);
    grid->col = 3;
    grid->SetCellSize({100, 50});
    // Entries pair a last-row size with a cell width. Five children in three columns leave two in
    // the last row, so the second entry applies and its 120 is used in the full row too; the
    // height stays 50.
    grid->variantCellSize = {{3, 80}, {2, 120}};
    grid->Reposition();
    ExpectAt(c[0], -120, 25);
    ExpectAt(c[2], 120, 25);
    ExpectAt(c[3], -60, -25);
    ExpectAt(c[4], 60, -25);
    EXPECT_FLOAT_EQ(grid->CellSize().x, 120);
    EXPECT_FLOAT_EQ(grid->CellSize().y, 50);
}

TEST_F(UIGridTest, AnchorsMoveTheBlockAndTheShortRow) {
    std::vector<Transform*> c = Children(3);
    grid->col = 2;
    grid->SetCellSize({10, 10});
    grid->pivot = {0, 1};      // block hangs from its top-left corner
    // The short row has one free cell of 10 units; alignment 0 puts it all on the right, leaving x
    // at 0, and alignment 1 moves the child to 10.
    grid->alignment = {0, 0};  // short row flush left
    grid->Reposition();
    ExpectAt(c[0], 0, 0);
    ExpectAt(c[1], 10, 0);
    ExpectAt(c[2], 0, -10);
    grid->alignment = {1, 0};  // flush right
    grid->Reposition();
    ExpectAt(c[2], 10, -10);
}

TEST_F(UIGridTest, OneChildSitsAtTheOrigin) {
    std::vector<Transform*> c = Children(1);
    // Starts away from zero on every axis, so the result must come from the layout.
    c[0]->SetLocalPosition({7, 7, 7});
    grid->col = 4;
    grid->SetCellSize({30, 30});
    grid->Reposition();
    ExpectAt(c[0], 0, 0);
}

TEST_F(UIGridTest, HiddenInactiveChildKeepsItsPlaceAndTheOthersCloseTheGap) {
    std::vector<Transform*> c = Children(3);
    c[1]->SetLocalPosition({99, 99, 0});
    c[1]->gameObject().SetActive(false);
    grid->col = 3;
    grid->SetCellSize({10, 10});
    grid->hideInactive = true;
    grid->Reposition();
    // Only the two active children are counted, so they sit half a cell either side of the centre,
    // while the skipped child is not moved at all.
    ExpectAt(c[0], -5, 0);
    ExpectAt(c[2], 5, 0);
    ExpectAt(c[1], 99, 99);
}

TEST_F(UIGridTest, SortPositionsFollowTheActualChildrenForTheVariantWidth) {
    Children(3);  // last row of 1
    grid->col = 2;
    grid->SetCellSize({10, 10});
    // Asks for four slots although the grid has three children; the result covers the requested
    // count.
    std::vector<Vector3> positions = grid->GetSortPosition(4);
    ASSERT_EQ(positions.size(), 4u);
    const std::vector<Vector2> expected{{-5, 5}, {5, 5}, {-5, -5}, {5, -5}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(positions[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(positions[i].y, expected[i].y) << i;
    }
    // Key 1 matches the last row of the three real children; the four requested slots would leave
    // two there. The entry therefore applies, and the second slot moves from 5 to 40 / 2 = 20.
    grid->variantCellSize = {{1, 40}};
    EXPECT_FLOAT_EQ(grid->GetSortPosition(4)[1].x, 20);
}

TEST_F(UIGridTest, SortingOrdersTheListedChildren) {
    std::vector<Transform*> c = Children(3);
    c[0]->gameObject().SetName("b");
    c[1]->gameObject().SetName("c");
    c[2]->gameObject().SetName("a");
    // Names, x and y are all out of step with creation order, so each sorted result differs from
    // the unsorted one. Horizontal goes by rising x, Vertical by falling y, that is from top to
    // bottom.
    c[0]->SetLocalPosition({5, 1, 0});
    c[1]->SetLocalPosition({-5, 3, 0});
    c[2]->SetLocalPosition({0, 2, 0});
    struct Case {
        Sorting sorting;
        std::vector<Transform*> order;
    };
    const Case cases[] = {
        {Sorting::None, {c[0], c[1], c[2]}},
        {Sorting::Alphabetic, {c[2], c[0], c[1]}},
        {Sorting::Horizontal, {c[1], c[2], c[0]}},
        {Sorting::Vertical, {c[1], c[2], c[0]}},
    };
    for (const Case& k : cases) {
        grid->sorting = k.sorting;
        EXPECT_EQ(grid->GetChildList(), k.order) << static_cast<int>(k.sorting);
    }
    grid->sorting = Sorting::Custom;
    // The operands are swapped, so names come out in descending order: c, b, a.
    grid->onCustomSort = [](Transform* a, Transform* b) { return b->Name().compare(a->Name()); };
    EXPECT_EQ(grid->GetChildList(), (std::vector<Transform*>{c[1], c[0], c[2]}));
}

// Custom without a comparison hands the list to the Sort hook.
class ReversedGrid : public UIGrid {
public:
    void Sort(std::vector<Transform*>& list) override { std::reverse(list.begin(), list.end()); }
};

TEST_F(UIGridTest, CustomWithoutComparisonUsesTheSortHook) {
    auto* reversed = GameObject::Create("Reversed")->AddComponent<ReversedGrid>();
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    first->transform().SetParent(&reversed->transform());
    second->transform().SetParent(&reversed->transform());
    // No comparison is set here, which is what sends the list to the overridden Sort.
    reversed->sorting = Sorting::Custom;
    EXPECT_EQ(reversed->GetChildList(), (std::vector<Transform*>{&second->transform(), &first->transform()}));
}

TEST_F(UIGridTest, ZeroColumnsIsRefused) {
    // Gives the grid something to lay out, so the exception is not tested on an empty list.
    Children(2);
    grid->col = 0;
    EXPECT_THROW(grid->Reposition(), std::logic_error);
}

}  // namespace
