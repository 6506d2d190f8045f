// Layout groups, fitters and when layouts rebuild.

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/content_size_fitter.h"
#include "platform/ui/font_metrics.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/text.h"
#include "platform/ui/vertical_layout_group.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

// Checks where layout groups and fitters put rectangles, by comparing exact centres and sizes with
// sums worked out from the parent's size. A test builds a parent with Rect, adds a group, fills it
// with children and then lets a frame run through Step; one forces the rebuild instead. Positions
// are read in the parent's local space, with the origin at its middle and y growing upwards, so a
// 600-high panel has its top at 300. Later edits to fields, texts or children are followed only by
// another Step, since the frame itself has to notice them.
class UiLayoutTest : public testing::UiFixture {
protected:
    // The children all start at the parent's centre, on top of each other, so any spread seen
    // later comes from the group. The vector keeps their sibling order, which is the order of
    // placement.
    std::vector<RectTransform*> Children(RectTransform* parent, int n, Vector2 size) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i) out.push_back(Rect("Child" + std::to_string(i), parent, {0, 0}, size));
        return out;
    }
    // Centre of a child in its parent's local space.
    static Vector2 Centre(const RectTransform* rt) {
        // The local position is that of the pivot; adding the rectangle's own centre offset gives
        // the middle wherever the pivot lies.
        return Vector2(rt->LocalPosition()) + rt->GetRect().center();
    }
};

TEST_F(UiLayoutTest, VerticalGroupStacksWithPaddingSpacingAndAlignment) {
    RectTransform* panel = Rect("Panel", nullptr, {0, 0}, {400, 600});
    auto* group = panel->gameObject().AddComponent<VerticalLayoutGroup>();
    group->padding = {20, 20, 20, 20};
    group->spacing = 10;
    group->childAlignment = TextAnchor::UpperCenter;
    group->childControlWidth = group->childControlHeight = false;
    group->childForceExpandWidth = group->childForceExpandHeight = false;
    auto kids = Children(panel, 3, {100, 50});
    Step();
    // The top edge 300 less padding 20 less half a height 25 gives 255; each next child is 50 + 10
    // lower.
    EXPECT_EQ(Centre(kids[0]), Vector2(0, 255));
    EXPECT_EQ(Centre(kids[1]), Vector2(0, 195));
    EXPECT_EQ(Centre(kids[2]), Vector2(0, 135));

    // Rebuilt in the frame without being asked: a hidden child leaves a gap closed, a new one joins.
    kids[0]->gameObject().SetActive(false);
    RectTransform* late = Rect("Late", panel, {0, 0}, {100, 50});
    Step();
    EXPECT_EQ(Centre(kids[1]), Vector2(0, 255));
    EXPECT_EQ(Centre(kids[2]), Vector2(0, 195));
    EXPECT_EQ(Centre(late), Vector2(0, 135));

    // Lower-right alignment moves the block down and right.
    group->childAlignment = TextAnchor::LowerRight;
    Step();
    // The block now rests on the bottom padding: two later children take 60 each, and half of this
    // one's height is 25, giving y = -135.
    EXPECT_EQ(Centre(kids[1]), Vector2(200 - 20 - 50, -300 + 20 + 60 + 60 + 25));
}

TEST_F(UiLayoutTest, HorizontalGroupSharesRoomByFlexibleSize) {
    RectTransform* bar = Rect("Bar", nullptr, {0, 0}, {400, 100});
    bar->gameObject().AddComponent<HorizontalLayoutGroup>();  // controls sizes, expands children
    auto kids = Children(bar, 2, {10, 10});
    auto* wide = kids[1]->gameObject().AddComponent<LayoutElement>();
    wide->flexibleWidth = 3;  // takes three shares of the surplus
    // Lays out at once, without a frame, so the sizes can be read on the next line.
    LayoutRebuilder::ForceRebuildLayoutImmediate(*bar);
    // The children's own 10 x 10 size does not count. Expansion gives the first child one share
    // against three, so 400 splits into 100 and 300.
    EXPECT_EQ(kids[0]->Size(), Vector2(100, 100));
    EXPECT_EQ(kids[1]->Size(), Vector2(300, 100));
    EXPECT_EQ(Centre(kids[0]), Vector2(-150, 0));
    EXPECT_EQ(Centre(kids[1]), Vector2(50, 0));
}

TEST_F(UiLayoutTest, GridFillsRowsFromTheStartCorner) {
    RectTransform* grid = Rect("Grid", nullptr, {0, 0}, {400, 300});
    auto* g = grid->gameObject().AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->spacing = {10, 10};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    auto kids = Children(grid, 5, {1, 1});
    Step();
    struct Want {
        int child;
        Vector2 centre;
    } cases[] = {{0, {-150, 125}}, {2, {70, 125}}, {3, {-150, 65}}, {4, {-40, 65}}};
    for (const Want& w : cases) {
        SCOPED_TRACE(w.child);
        EXPECT_EQ(Centre(kids[w.child]), w.centre);
        EXPECT_EQ(kids[w.child]->Size(), Vector2(100, 50));
    }
    // A lower-right start mirrors the grid: the first child ends in the bottom row, right-most.
    g->startCorner = GridLayoutGroup::Corner::LowerRight;
    Step();
    // The block of cells stays at the upper left; only the filling order turns round, so child 0
    // gets the third column of the second row.
    EXPECT_EQ(Centre(kids[0]), Vector2(70, 65));
}

TEST_F(UiLayoutTest, FitterFollowsTheTextAndTheGroupAboveItFollowsTheFitter) {
    RectTransform* list = Rect("List", nullptr, {0, 0}, {600, 800});
    auto* group = list->gameObject().AddComponent<VerticalLayoutGroup>();
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    RectTransform* first = Rect("First", list, {0, 0}, {600, 10});
    auto* label = first->gameObject().AddComponent<Text>();
    label->SetFontSize(20);
    label->SetText("one line");
    RectTransform* second = Rect("Second", list, {0, 0}, {600, 40});
    // The group controls heights, so the 40 has to come from a layout element, not from the
    // rectangle's size.
    second->gameObject().AddComponent<LayoutElement>()->preferredHeight = 40;
    Step();
    float lineHeight = CurrentFontMetrics().LineHeight(20);
    EXPECT_FLOAT_EQ(first->Size().y, lineHeight);
    // The list's top is 400; below it come the text's line and half of the second element's 40.
    EXPECT_FLOAT_EQ(Centre(second).y, 400 - lineHeight - 20);

    // Changing the text is enough: two lines push the second element down.
    label->SetText("one line\nand another");
    Step();
    EXPECT_FLOAT_EQ(first->Size().y, 2 * lineHeight);
    EXPECT_FLOAT_EQ(Centre(second).y, 400 - 2 * lineHeight - 20);

    // A fitter sizes its own rectangle to the text.
    RectTransform* tag = Rect("Tag", nullptr, {0, -300}, {10, 10});
    auto* tagText = tag->gameObject().AddComponent<Text>();
    tagText->SetFontSize(30);
    // Without wrapping, the starting width of 10 cannot break the text, and one line's height is
    // expected below.
    tagText->horizontalOverflow = HorizontalWrapMode::Overflow;
    tagText->SetText("NEW");
    auto* fitter = tag->gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Step();
    EXPECT_FLOAT_EQ(tag->Size().x, MeasureTextWidth("NEW", 30, FontStyle::Normal, CurrentFontMetrics()));
    EXPECT_FLOAT_EQ(tag->Size().y, CurrentFontMetrics().LineHeight(30));
}

TEST_F(UiLayoutTest, AChildMovedByHandStaysUntilTheLayoutChanges) {
    RectTransform* row = Rect("Row", nullptr, {0, 0}, {300, 100});
    auto* group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = false;
    auto kids = Children(row, 2, {50, 50});
    Step();
    Vector2 placed = kids[0]->AnchoredPosition();
    kids[0]->SetAnchoredPosition(placed + Vector2(0, 40));  // a hop tween
    Step();
    EXPECT_EQ(kids[0]->AnchoredPosition(), placed + Vector2(0, 40));
    group->spacing = 5;  // a real change lays out again
    Step();
    // Spacing acts along x, so y can only return to its old value if the group placed the child
    // again.
    EXPECT_EQ(kids[0]->AnchoredPosition().y, placed.y);
}

}  // namespace
}  // namespace platform::ui
