/*
 * Checks conversions between world points, canvases and rectangles, and the lookup of the canvas,
 * camera and pointer target behind a UI element. The fixture sets up one orthographic main camera
 * and a canvas fitted to a 1080 by 1920 screen. Expected positions are worked out separately,
 * through the transforms or from viewport fractions, so an error in scale, pivot or parent space
 * shows up as an offset.
 */
#include "framework/utils/canvas_utils.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/render/screen.h"
#include "platform/ui/image.h"

namespace {

using platform::Vector2;
using platform::Vector3;
using platform::ui::RectTransform;
using Tolm::Utils::CanvasUtils;

class CanvasUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Screen::SetSize(1080, 1920);
        platform::GameObject* object = platform::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        camera = object->AddComponent<platform::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5;
        // Ten units back along z, so a viewport depth of 10 lands on the plane z = 0.
        camera->transform().SetPosition({0, 0, -10});
        canvasRect = RectTransform::Create("Canvas");
        canvas = canvasRect->gameObject().AddComponent<platform::ui::Canvas>();
        canvas->FitToScreen();
    }

    platform::Engine engine;
    platform::Camera* camera = nullptr;
    RectTransform* canvasRect = nullptr;
    platform::ui::Canvas* canvas = nullptr;
};

TEST_F(CanvasUtilsTest, WorldToCanvasOfThePointAtTheViewsCentreIsTheCanvasOrigin) {
    platform::GameObject* parent = platform::GameObject::Create("Parent");
    // Moved off the origin so that parent space and world space differ; with a parent at zero a
    // missing conversion would go unseen.
    parent->transform().SetPosition({100, 50, 0});
    platform::GameObject* card = platform::GameObject::Create("Card");
    card->transform().SetParent(&parent->transform());
    card->transform().SetPosition({0, 0, 0});  // the centre of the view

    Vector3 local = CanvasUtils::WorldToCanvasPosition(*canvasRect, *camera, card->transform());
    // The canvas origin in the parent's space.
    Vector3 expected = parent->transform().InverseTransformPoint(canvasRect->Position());
    EXPECT_NEAR(local.x, expected.x, 1e-3f);
    EXPECT_NEAR(local.y, expected.y, 1e-3f);

    // Without a parent the transform's own space is used.
    platform::GameObject* root = platform::GameObject::Create("Root");
    root->transform().SetPosition({0, 2.5f, 0});  // a quarter of the view above the centre
    Vector3 own = CanvasUtils::WorldToCanvasPosition(*canvasRect, *camera, root->transform());
    // The view is 10 units high, so 2.5 is a quarter of it; the same share of the canvas height
    // gives the matching point.
    Vector3 world = canvasRect->TransformPoint({0, canvasRect->GetRect().height * 0.25f, 0});
    Vector3 want = root->transform().InverseTransformPoint(world);
    EXPECT_NEAR(own.y, want.y, 1e-2f);
}

TEST_F(CanvasUtilsTest, WorldToCanvasPositionOfAPointUsesTheSizeDeltaAndPivot) {
    RectTransform* panel = RectTransform::Create("Panel");
    panel->SetSizeDelta({200, 100});
    panel->SetPivot({0.5f, 0});
    // Viewport (0.75, 0.5): a quarter of the view right of the centre.
    Vector3 world = camera->ViewportToWorldPoint({0.75f, 0.5f, 10});
    Vector2 p = CanvasUtils::WorldToCanvasPosition(*panel, *camera, world);
    // The viewport fraction times the size, less the pivot times the size: 150 - 100 = 50 in x.
    // The pivot's y is 0, so y stays 0.5 * 100 = 50.
    EXPECT_NEAR(p.x, 0.75f * 200 - 100, 1e-3f);
    EXPECT_NEAR(p.y, 0.5f * 100, 1e-3f);
}

TEST_F(CanvasUtilsTest, SwitchToRectTransformExpressesOneRectangleInAnother) {
    RectTransform* from = RectTransform::Create("From", canvasRect);
    from->SetAnchoredPosition({120, -40});
    RectTransform* to = RectTransform::Create("To", canvasRect);
    to->SetAnchoredPosition({20, 10});
    Vector2 inTo = CanvasUtils::SwitchToRectTransform(*from, *to);
    // Both rectangles have the same parent, so the answer is the difference of their positions:
    // 120 - 20 = 100 and -40 - 10 = -50.
    EXPECT_NEAR(inTo.x, 100, 1e-3f);
    EXPECT_NEAR(inTo.y, -50, 1e-3f);
}

TEST_F(CanvasUtilsTest, CanvasAndItsCameraAreFoundUpwards) {
    RectTransform* button = RectTransform::Create("Button", RectTransform::Create("Panel", canvasRect));
    EXPECT_EQ(CanvasUtils::GetCanvas(*button), canvas);
    EXPECT_EQ(CanvasUtils::GetCanvasCamera(*button), nullptr);  // a screen overlay has none
    canvas->renderMode = platform::ui::RenderMode::ScreenSpaceCamera;
    // No worldCamera has been set, so a camera-mode canvas falls back to the main camera.
    EXPECT_EQ(CanvasUtils::GetCanvasCamera(*button), camera);
    platform::GameObject* loose = platform::GameObject::Create("Loose");
    EXPECT_EQ(CanvasUtils::GetCanvas(loose->transform()), nullptr);
    EXPECT_EQ(CanvasUtils::GetCanvasCamera(loose->transform()), nullptr);
}

TEST_F(CanvasUtilsTest, ACameraModeCanvasGivesItsOwnCameraNotTheMainOne) {
    // Left without the MainCamera tag, so Main() still returns the fixture's camera and the two
    // can be told apart.
    platform::Camera* uiCamera = platform::GameObject::Create("UI Camera")->AddComponent<platform::Camera>();
    ASSERT_EQ(platform::Camera::Main(), camera);
    RectTransform* button = RectTransform::Create("Button", RectTransform::Create("Panel", canvasRect));
    canvas->renderMode = platform::ui::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = uiCamera;
    EXPECT_EQ(CanvasUtils::GetCanvasCamera(*button), uiCamera);
    // A nested canvas draws with its root's camera.
    RectTransform* nested = RectTransform::Create("Nested", canvasRect);
    // The nested canvas has no camera set; the lookup must go on past it to the root instead of
    // stopping at the nearest canvas.
    nested->gameObject().AddComponent<platform::ui::Canvas>();
    EXPECT_EQ(CanvasUtils::GetCanvasCamera(*RectTransform::Create("Icon", nested)), uiCamera);
    canvas->renderMode = platform::ui::RenderMode::WorldSpace;
    EXPECT_EQ(CanvasUtils::GetCanvasCamera(*button), uiCamera);
    canvas->worldCamera = nullptr;  // names none: the main camera
    EXPECT_EQ(CanvasUtils::GetCanvasCamera(*button), camera);
}

TEST_F(CanvasUtilsTest, ThePointerIsOverTheUIOnlyAboveAPointerTarget) {
    engine.Step(0.016);
    EXPECT_FALSE(CanvasUtils::IsPointerOverUI());
    RectTransform* full = RectTransform::Create("Blocker", canvasRect);
    // Stretched anchors with a zero size delta make the rectangle as large as the canvas, so the
    // pointer's exact position does not matter.
    full->SetAnchors({0, 0}, {1, 1});
    full->SetSizeDelta({0, 0});
    full->gameObject().AddComponent<platform::ui::Image>();
    EXPECT_TRUE(CanvasUtils::IsPointerOverUIObject());
    EXPECT_TRUE(CanvasUtils::IsPointerOverUI());
}

}  // namespace
