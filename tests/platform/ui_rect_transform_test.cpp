#include <gtest/gtest.h>

#include "platform/render/screen.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/rect_transform_utility.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

using RectTransformTest = testing::UiFixture;

TEST_F(RectTransformTest, CanvasCoversTheScreenInCanvasUnits) {
    EXPECT_EQ(root->Size(), Vector2(1080, 1920));
    EXPECT_EQ(Vector2(root->Position()), Vector2(540, 960));

    // A scaler from the 1080 x 1920 reference on a 540 x 960 screen halves every unit.
    root->gameObject().AddComponent<CanvasScaler>();
    Screen::SetSize(540, 960);
    Step();
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 0.5f);
    EXPECT_EQ(root->Size(), Vector2(1080, 1920));
    auto corners = root->GetWorldCorners();
    EXPECT_EQ(Vector2(corners[0]), Vector2(0, 0));
    EXPECT_EQ(Vector2(corners[2]), Vector2(540, 960));
}

TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangle) {
    RectTransform* panel = Rect("Panel", nullptr, {0, 0}, {400, 200});
    panel->SetPivot({0, 1});  // keeps the anchored position: the rectangle hangs from its top-left
    auto c = panel->GetWorldCorners();
    EXPECT_EQ(Vector2(c[0]), Vector2(540, 760));  // bottom-left
    EXPECT_EQ(Vector2(c[1]), Vector2(540, 960));  // top-left
    EXPECT_EQ(Vector2(c[2]), Vector2(940, 960));  // top-right
    EXPECT_EQ(Vector2(c[3]), Vector2(940, 760));  // bottom-right

    // Stretched over the parent with a 20-unit margin.
    RectTransform* fill = RectTransform::Create("Fill", panel);
    fill->SetAnchors({0, 0}, {1, 1});
    fill->SetSizeDelta({-40, -40});
    fill->SetAnchoredPosition({0, 0});
    EXPECT_EQ(fill->Size(), Vector2(360, 160));
    EXPECT_EQ(fill->OffsetMin(), Vector2(20, 20));
    EXPECT_EQ(fill->OffsetMax(), Vector2(-20, -20));

    fill->SetOffsetMin({10, 30});  // the top-right stays
    EXPECT_EQ(fill->Size(), Vector2(370, 150));
    EXPECT_EQ(fill->OffsetMax(), Vector2(-20, -20));
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentResizes) {
    RectTransform* panel = Rect("Panel", nullptr, {0, 0}, {400, 200});
    RectTransform* stretched = RectTransform::Create("Stretched", panel);
    stretched->SetAnchors({0, 0}, {1, 1});
    stretched->SetSizeDelta({0, 0});
    RectTransform* corner = RectTransform::Create("TopRight", stretched);
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetSizeDelta({50, 50});
    corner->SetAnchoredPosition({-25, -25});  // tucked into the top-right corner

    panel->SetSizeDelta({600, 300});
    EXPECT_EQ(stretched->Size(), Vector2(600, 300));
    EXPECT_EQ(corner->AnchoredPosition(), Vector2(-25, -25));
    EXPECT_EQ(Vector2(corner->GetWorldCorners()[2]), Vector2(540 + 300, 960 + 150));
}

TEST_F(RectTransformTest, ChildrenOfAStretchedTemplateFollowWhenItIsPlacedUnderACanvas) {
    // Built without a parent (as templates are), then put under the canvas: a child pinned to the
    // top-left corner ends at the canvas's top-left corner.
    RectTransform* panel = RectTransform::Create("Panel");
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, 0});
    RectTransform* corner = RectTransform::Create("Corner", panel);
    corner->SetAnchors({0, 1}, {0, 1});
    corner->SetPivot({0, 1});
    corner->SetSizeDelta({100, 50});
    corner->SetAnchoredPosition({10, -20});
    panel->SetParent(root, false);
    const auto corners = corner->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[1].x, 10.0f);         // top-left
    EXPECT_FLOAT_EQ(corners[1].y, 1920.0f - 20);  // canvas units are screen pixels, y up
    EXPECT_EQ(corner->AnchoredPosition(), Vector2(10, -20));
}

TEST_F(RectTransformTest, ACopyKeepsTheLayoutInsideAStretchedChild) {
    // A card: a sized panel, a stretched group inside, a badge pinned to the group's top-right.
    RectTransform* card = Rect("Card", nullptr, {0, 0}, {400, 200});
    RectTransform* group = RectTransform::Create("Group", card);
    group->SetAnchors({0, 0}, {1, 1});
    group->SetSizeDelta({-20, -20});
    group->SetAnchoredPosition({0, 0});
    RectTransform* badge = RectTransform::Create("Badge", group);
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetSizeDelta({40, 40});
    badge->SetAnchoredPosition({-20, -20});
    const Vector2 badgeInCard = Vector2(badge->Position()) - Vector2(card->Position());

    // Copied under the same parent, and under a wider row: the badge keeps its corner.
    RectTransform* row = Rect("Row", nullptr, {0, 0}, {800, 400});
    for (Transform* parent : {static_cast<Transform*>(root), static_cast<Transform*>(row)}) {
        GameObject* copy = Instantiate(card->gameObject(), parent);
        auto* copyCard = static_cast<RectTransform*>(&copy->GetTransform());
        auto* copyBadge = static_cast<RectTransform*>(copyCard->Find("Group/Badge"));
        ASSERT_NE(copyBadge, nullptr);
        EXPECT_EQ(copyBadge->AnchoredPosition(), Vector2(-20, -20)) << parent->Name();
        EXPECT_EQ(Vector2(copyBadge->Position()) - Vector2(copyCard->Position()), badgeInCard) << parent->Name();
    }

    // A stretched copy under a wider parent: the badge follows the group's new corner.
    card->SetAnchors({0, 0}, {1, 1});
    card->SetSizeDelta({0, 0});
    RectTransform* sized = Rect("Sized", nullptr, {0, 0}, {300, 100});
    card->SetParent(sized, false);
    GameObject* wide = Instantiate(card->gameObject(), row);
    auto* wideGroup = static_cast<RectTransform*>(wide->GetTransform().Find("Group"));
    auto* wideBadge = static_cast<RectTransform*>(wide->GetTransform().Find("Group/Badge"));
    EXPECT_EQ(wideGroup->Size(), Vector2(780, 380));
    EXPECT_EQ(Vector2(wideBadge->GetWorldCorners()[2]), Vector2(wideGroup->GetWorldCorners()[2]));
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* panel = Rect("Panel", nullptr, {10, 20}, {100, 100});
    panel->SetAnchors({0, 0}, {0, 0});  // anchored position kept: the panel moves to the corner
    EXPECT_EQ(panel->AnchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(Vector2(panel->Position()), Vector2(10, 20));
    panel->SetLocalPosition({-500, -900, 0});  // as a position tween would
    EXPECT_EQ(panel->AnchoredPosition(), Vector2(40, 60));
}

TEST_F(RectTransformTest, EdgeInsetsAndScreenPoints) {
    RectTransform* bar = RectTransform::Create("Bar", root);
    bar->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 30, 120);
    bar->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0, 1080);
    auto c = bar->GetWorldCorners();
    EXPECT_EQ(Vector2(c[1]), Vector2(0, 1920 - 30));
    EXPECT_EQ(Vector2(c[3]), Vector2(1080, 1920 - 150));

    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*bar, {540, 1920 - 90}, local));
    EXPECT_EQ(local, Vector2(0, 0));
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*bar, {1, 1800}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*bar, {1, 1700}));

    // Turned a quarter about z: the point is found in the rotated rectangle.
    RectTransform* turned = Rect("Turned", nullptr, {0, 0}, {200, 50});
    turned->SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(*turned, {540, 960 + 90}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*turned, {540 + 90, 960}));
}

}  // namespace
}  // namespace platform::ui
