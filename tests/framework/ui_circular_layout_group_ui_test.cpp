/*
 * Checks where a circular layout group puts its children. Each test builds children under one
 * ring, forces a rebuild and then reads the results. Positions are compared as top-left corners
 * measured from the ring's own top-left corner, so expected values read like screen coordinates.
 */
#include "framework/widgets/buttons/ui_circular_layout_group_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"

namespace {

using platform::Engine;
using platform::Vector2;
using platform::ui::LayoutRebuilder;
using platform::ui::RectTransform;

class UICircularLayoutGroupUITest : public ::testing::Test {
protected:
    void SetUp() override {
        ring = RectTransform::Create("Ring");
        ring->SetSizeDelta({200, 200});
        group = ring->gameObject().AddComponent<UICircularLayoutGroupUI>();
    }
    std::vector<RectTransform*> Children(int count) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < count; ++i) out.push_back(RectTransform::Create("Child" + std::to_string(i), ring));
        return out;
    }
    // A child's top-left corner measured from the group's top-left corner, y downwards.
    Vector2 TopLeft(const RectTransform* child) const {
        // Local y grows upwards, so the vertical distance is taken down from the parent's top
        // edge. With centred pivots, a 60 x 60 child at (0, 69) in a 200 x 200 ring gives x = 0 -
        // 30 + 100 = 70 and y = 100 - (69 + 30) = 1.
        const platform::Rect parent = ring->GetRect();
        const platform::Rect own = child->GetRect();
        const Vector2 at(child->LocalPosition());
        return {at.x + own.xMin() - parent.xMin(), parent.yMax() - (at.y + own.yMax())};
    }

    Engine engine;
    RectTransform* ring = nullptr;
    UICircularLayoutGroupUI* group = nullptr;
};

TEST_F(UICircularLayoutGroupUITest, FourChildrenStartAtTheTopAndGoClockwise) {
    std::vector<RectTransform*> kids = Children(4);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*ring);

    // Half the ring less half a child leaves 100 - 30 = 70, and the padded radius is one unit
    // shorter.
    EXPECT_FLOAT_EQ(group->radiusPadded, 69.0f);
    EXPECT_FLOAT_EQ(group->containerRadius, 100.0f);
    // Centres lie 69 from (100, 100), a quarter turn apart; the right-hand child's corner is at
    // 100 + 69 - 30 = 139.
    const Vector2 expected[] = {{70, 1}, {139, 70}, {70, 139}, {1, 70}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Vector2 corner = TopLeft(kids[i]);
        EXPECT_NEAR(corner.x, expected[i].x, 1e-3f);
        EXPECT_NEAR(corner.y, expected[i].y, 1e-3f);
        EXPECT_EQ(kids[i]->Size(), Vector2(60, 60));
    }
}

TEST_F(UICircularLayoutGroupUITest, EachAxisUsesItsOwnHalfSize) {
    ring->SetSizeDelta({300, 200});
    std::vector<RectTransform*> kids = Children(2);
    LayoutRebuilder::ForceRebuildLayoutImmediate(*ring);
    // Child 1 sits at the bottom centre of a 300 x 200 rectangle.
    const Vector2 bottom = TopLeft(kids[1]);
    EXPECT_NEAR(bottom.x, 120.0f, 1e-3f);  // 150 - 30
    EXPECT_NEAR(bottom.y, 139.0f, 1e-3f);  // 69 + 100 - 30
}

TEST_F(UICircularLayoutGroupUITest, NoChildrenPlacesNothingAndStaysFinite) {
    LayoutRebuilder::ForceRebuildLayoutImmediate(*ring);
    EXPECT_TRUE(group->RectChildren().empty());
    // The float comparison also fails on infinity or NaN, which a division by zero children could
    // give.
    EXPECT_FLOAT_EQ(group->angle, 0.0f);
}

}  // namespace
