// The kit's overlay canvas: drawn at the kit setting OVERLAY_CANVAS_ORDER, matching the screen's
// shorter side on phones and its longer side on tablets; the kit popups built on it.
#include "services/ui/overlay_canvas.h"

#include <gtest/gtest.h>

#include <memory>

#include "kit_fixture.h"
#include "platform/game_object.h"
#include "platform/services/screen_metrics.h"
#include "platform/ui/canvas_scaler.h"
#include "services/network/internet_checker_object.h"
#include "services/popups/option_select_consent.h"
#include "services/popups/popup_rating.h"
#include "services/ui/kit_ui.h"

namespace {

using platform::ScreenMetrics;

class OverlayCanvasTest : public KitFixture {
protected:
    // The size is set through static calls, so a test that leaves a landscape or tablet size would
    // pass it on to the next one. The reset sits in the destructor so that it also runs after an
    // ASSERT has ended a test early.
    ~OverlayCanvasTest() override { ScreenMetrics::SetSize(1080, 1920); }

    static platform::ui::Canvas* CanvasOf(platform::GameObject& object) {
        return object.GetComponent<platform::ui::Canvas>();
    }
    static float MatchOf(platform::GameObject& object) {
        return object.GetComponent<platform::ui::CanvasScaler>()->matchWidthOrHeight;
    }
};

TEST_F(OverlayCanvasTest, MatchFollowsTheShorterSideOnPhonesAndTheLongerOnTablets) {
    struct Case {
        int width, height;
        float match;
    } cases[] = {
        {1080, 1920, 0},  // phone, portrait: width
        {1920, 1080, 1},  // phone, landscape: height
        {1536, 2048, 1},  // tablet, portrait: height
        {2048, 1536, 0},  // tablet, landscape: width
    };
    for (const Case& c : cases) {
        // The size goes in before the canvas is made, and the match is read only after a frame has
        // run. Each pass builds another root named "Popup" and reads that one, so the roots of
        // earlier passes don't affect the result.
        ScreenMetrics::SetSize(c.width, c.height);
        platform::ui::RectTransform* root = KitUi::OverlayCanvas("Popup");
        Frame();
        EXPECT_EQ(MatchOf(root->gameObject()), c.match) << c.width << " x " << c.height;
    }
}

TEST_F(OverlayCanvasTest, KitPopupsDrawAtTheConfiguredOverlayOrder) {
    // Without the kit's data manager the default order.
    EXPECT_EQ(CanvasOf(BuildPopupRating(PopupRating::Type::Star)->gameObject().transform().Root().gameObject())->sortingOrder, 500);

    // Order matters here: the check above needs the default of 500, so it runs before CreateKit.
    // The order of 700 is in the settings before the kit starts, and the three popups are built
    // after that.
    auto settings = std::make_shared<SdkSettings>();
    settings->OVERLAY_CANVAS_ORDER = 700;
    CreateKit(settings);
    platform::GameObject* popups[] = {
        &BuildPopupRating(PopupRating::Type::Star)->gameObject().transform().Root().gameObject(),
        &BuildOptionSelectConsent({"Accept", "Decline"})->gameObject().transform().Root().gameObject(),
        BuildInternetCheckerPopup(),
    };
    Frame();
    for (platform::GameObject* popup : popups) {
        // ASSERT rather than EXPECT, because the next line dereferences the canvas.
        ASSERT_NE(CanvasOf(*popup), nullptr) << popup->Name();
        EXPECT_EQ(CanvasOf(*popup)->sortingOrder, 700) << popup->Name();
        EXPECT_EQ(MatchOf(*popup), 0.0f) << popup->Name() << ": a phone in portrait follows its width";
    }
}

TEST_F(OverlayCanvasTest, AdjustsTheCanvasItIsGiven) {
    ScreenMetrics::SetSize(1920, 1080);
    platform::ui::RectTransform* canvasRoot = platform::ui::RectTransform::Create("Canvas");
    auto* canvas = canvasRoot->gameObject().AddComponent<platform::ui::Canvas>();
    canvasRoot->gameObject().AddComponent<platform::ui::CanvasScaler>();
    auto* overlay = platform::GameObject::Create("Overlay")->AddComponent<OverlayCanvas>();
    // The overlay sits on an object of its own and reaches the canvas only through this field,
    // which must be set before the first frame. No kit exists, so the order is 500, and 1920 x
    // 1080 is a phone in landscape, so the match is 1.
    overlay->_canvasUI = canvas;
    Frame();
    EXPECT_EQ(canvas->sortingOrder, 500);
    EXPECT_EQ(MatchOf(canvasRoot->gameObject()), 1.0f);
}

}  // namespace
