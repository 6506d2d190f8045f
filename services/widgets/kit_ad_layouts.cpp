// The layouts of the kit's ad widgets, one builder each, made of the kit's themed pieces
// (services/ui/kit_ui.h): the age gate, the ad-break countdown, the light loading overlay and the
// house ad, the banner cover strip and the collapsible banner. RegisterKitAdTemplates makes them the templates the settings name.

#include "services/widgets/kit_ad_layouts.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/templates.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/style_box_graphic.h"
#include "platform/ui/theme.h"
#include "services/data/data_sdk_manager.h"
#include "services/ui/kit_ui.h"
#include "services/widgets/ad_break.h"
#include "services/widgets/banner_background.h"
#include "services/widgets/banner_collapsiable.h"
#include "services/ui/overlay_canvas.h"
#include "services/widgets/house_ad_view.h"
#include "services/widgets/popup_age_consent.h"
#include "services/widgets/splash_loading_lite.h"

using platform::ui::RectTransform;

namespace {

// The common base of the overlays' sorting orders. The offsets in the builders rank them:
// collapsible banner -2, loading overlay 0, ad break +10, age gate +20, house ad +30. Changing one
// offset can change which overlay covers which.
int OverlayOrder() { return OverlayCanvas::Order(); }

}  // namespace

PopupAgeConsent* BuildPopupAgeConsent() {
    platform::Engine::ConstructionScope scope(platform::Engine::Current());  // Awake sees the wiring
    RectTransform* root = KitUi::OverlayCanvas("PopupAgeConsent", OverlayOrder() + 20);
    KitUi::Dimmer(root);
    RectTransform* box = KitUi::Rect(root, "BoxContent", {0, 0});
    // The box is sized by its anchors alone, 84% of the width and half of the height: on a canvas
    // of 1000 x 2000 it is 840 x 1000. Its centre lies at 61% of the height, a little above the
    // middle.
    box->SetAnchors({0.08f, 0.36f}, {0.92f, 0.86f});
    box->SetSizeDelta({0, 0});
    box->gameObject().AddComponent<platform::ui::StyleBoxGraphic>()->SetStyle("panel", "popup");
    auto* popup = root->gameObject().AddComponent<PopupAgeConsent>();
    // The scaler comes with the overlay canvas, so it is looked up on the root and not added a
    // second time.
    popup->_canvasScaler = root->gameObject().GetComponent<platform::ui::CanvasScaler>();
    popup->_rectBoxContent = box;
    KitUi::Label(box, "How old are you?", "heading", {420, 56}, {0, 170});
    KitUi::Label(box, "We use your age to show you suitable ads.", "body_muted", {400, 60}, {0, 110});
    popup->_buttonPrev = KitUi::MakeButton(box, "-", "secondary", {96, 96}, {-150, 10}, "Prev").button;
    popup->_textAge = KitUi::Label(box, "20", "huge", {160, 110}, {0, 10}, "Age");
    popup->_buttonNext = KitUi::MakeButton(box, "+", "secondary", {96, 96}, {150, 10}, "Next").button;
    // The {0} is left in the text here; this builder does not fill it in.
    popup->_textCountDown = KitUi::Label(box, "Closes in {0}s", "caption", {400, 36}, {0, -80}, "CountDown");
    popup->_buttonSubmit = KitUi::MakeButton(box, "Submit", "primary", {240, 72}, {0, -150}, "Submit").button;
    return popup;
}

AdBreakObject* BuildAdBreakObject() {
    platform::Engine::ConstructionScope scope(platform::Engine::Current());
    // Ranked below the house ad, because the countdown overlay is still up while the interstitial
    // it announced plays.
    RectTransform* root = KitUi::OverlayCanvas("AdBreakObject", OverlayOrder() + 10);
    KitUi::Dimmer(root);
    auto* overlay = root->gameObject().AddComponent<AdBreakObject>();
    KitUi::Panel(root, "popup", {320, 320}, {0, 40}, "Badge");
    KitUi::Label(root, "Ad break", "heading", {300, 50}, {0, 150});
    // Starts with the first figure of the countdown, so the overlay already reads right before the
    // first SetCountText.
    overlay->_textCount = KitUi::Label(root, "3", "huge", {260, 200}, {0, 20}, "Count");
    KitUi::Label(root, "A short ad keeps the game free", "caption", {300, 40}, {0, -90});
    return overlay;
}

SplashLoadingLite* BuildSplashLoadingLite() {
    platform::Engine::ConstructionScope scope(platform::Engine::Current());
    RectTransform* root = KitUi::OverlayCanvas("SplashLoadingLite", OverlayOrder());
    RectTransform* cover = KitUi::Rect(root, "Cover", {0, 0});
    KitUi::Stretch(cover);
    cover->gameObject().AddComponent<platform::ui::StyleBoxGraphic>()->SetStyle("screen");
    auto* lite = root->gameObject().AddComponent<SplashLoadingLite>();
    lite->_canvasScaler = root->gameObject().GetComponent<platform::ui::CanvasScaler>();
    KitUi::Panel(root, "dark", {400, 28}, {0, -120}, "Bar");
    // The fill sits at the same point as the bar and is 4 units smaller each way, which leaves a
    // thin rim of the bar around it.
    RectTransform* fill = KitUi::Rect(root, "Fill", {396, 24}, {0, -120});
    auto* bar = fill->gameObject().AddComponent<platform::ui::Image>();
    // A filled image shows a share of its width, so progress can be drawn without resizing the
    // rectangle.
    bar->type = platform::ui::Image::Type::Filled;
    bar->fillMethod = platform::ui::Image::FillMethod::Horizontal;
    bar->SetColor(platform::ui::Theme::Current().GetColor("accent"));
    lite->_progressBar = bar;
    KitUi::Label(root, "Loading", "heading", {300, 50}, {-10, -60});
    // Kept apart from the fixed word beside it, so a change of this text does not move the word.
    lite->_txtLoading = KitUi::Label(root, "", "heading", {60, 50}, {90, -60}, "Dots");
    lite->_txtPercent = KitUi::Label(root, "0%", "caption", {200, 36}, {0, -165}, "Percent");
    return lite;
}

HouseAdView* BuildHouseAdView() {
    // The scope has to be open before the component is added: HouseAdView::Awake attaches the
    // click handlers and skips a button that is still null, so without the delay neither button
    // would do anything.
    platform::Engine::ConstructionScope scope(platform::Engine::Current());
    RectTransform* root = KitUi::OverlayCanvas("HouseAdView", OverlayOrder() + 30);
    auto* view = root->gameObject().AddComponent<HouseAdView>();

    // The card is a child of the root, which carries the HouseAdView. Hiding the card therefore
    // leaves the component's own object active, and its Update can bring the card back.
    RectTransform* card = KitUi::Rect(root, "Card", {0, 0});
    KitUi::Stretch(card);
    view->_card = card;
    RectTransform* backdrop = KitUi::Rect(card, "Backdrop", {0, 0});
    KitUi::Stretch(backdrop);
    backdrop->gameObject().AddComponent<platform::ui::StyleBoxGraphic>()->SetStyle("screen");
    KitUi::Panel(card, "popup", {460, 520}, {0, 40}, "Feature");
    KitUi::Label(card, "Ad", "caption", {80, 30}, {-200, 280}, "AdMark");
    // The title, body and countdown start empty; Refresh writes them in the same pass that makes
    // the card visible.
    view->_cardTitle = KitUi::Label(card, "", "title", {420, 110}, {0, 190}, "Title");
    view->_cardBody = KitUi::Label(card, "", "body", {400, 140}, {0, 60}, "Body");
    view->_cardButton = KitUi::MakeButton(card, "Play now", "primary", {260, 76}, {0, -100}, "Play").button;
    view->_countdown = KitUi::Label(card, "", "caption", {300, 36}, {0, -190}, "Countdown");
    view->_closeButton = KitUi::MakeButton(card, "X", "danger", {64, 64}, {220, 420}, "Close").button;

    RectTransform* strip = KitUi::Rect(root, "BannerStrip", {0, 0});
    // Anchored along the bottom edge with the pivot on it, so a new height grows upwards. The 60
    // is only a starting height, which Refresh replaces once a positive banner height is known.
    strip->SetAnchors({0, 0}, {1, 0});
    strip->SetPivot({0.5f, 0});
    strip->SetSizeDelta({0, 60});
    strip->gameObject().AddComponent<platform::ui::StyleBoxGraphic>()->SetStyle("panel", "header");
    view->_bannerStrip = strip;
    // A child of the strip, so the text appears and disappears with it.
    view->_bannerText = KitUi::Label(strip, "", "body", {480, 40}, {0, 0}, "BannerText");

    RectTransform* mrec = KitUi::Rect(root, "MRecBox", {300, 250});  // placed and sized as its view by the house ad
    mrec->gameObject().AddComponent<platform::ui::StyleBoxGraphic>()->SetStyle("panel", "light");
    KitUi::Label(mrec, "Mini-games: play for stars", "heading", {260, 120}, {0, 0});
    view->_mrecBox = mrec;
    // All three start hidden, so nothing shows before the first Refresh has asked the service.
    card->gameObject().SetActive(false);
    strip->gameObject().SetActive(false);
    mrec->gameObject().SetActive(false);
    return view;
}

BannerBackground* BuildBannerBackground() {
    platform::Engine::ConstructionScope scope(platform::Engine::Current());
    // The setting is read only when the manager's instance exists; otherwise the order is 499.
    int order = DataSdkManager::Instance() != nullptr ? DataSdkManager::IaaSettings::BannerCoverCanvasOrder() : 499;
    RectTransform* root = KitUi::OverlayCanvas("BannerBackground", order);
    auto* cover = root->gameObject().AddComponent<BannerBackground>();
    cover->_canvasUI = root->gameObject().GetComponent<platform::ui::Canvas>();
    // The strip has no size yet: the sized Show gives it its edge and height. Awake hides it
    // through _bannerBackground, so that pointer must be wired before the scope ends.
    RectTransform* strip = KitUi::Rect(root, "Strip", {0, 0});
    cover->_bannerBackground = strip->gameObject().AddComponent<platform::ui::Image>();  // coloured by the settings
    cover->_rectBackground = strip;
    return cover;
}

BannerCollapsiable* BuildBannerCollapsiable() {
    platform::Engine::ConstructionScope scope(platform::Engine::Current());
    // Two below the base, so the loading overlay, the countdown, the age gate and the house ad all
    // rank above the panel.
    RectTransform* root = KitUi::OverlayCanvas("BannerCollapsiable", OverlayOrder() - 2);
    auto* widget = root->gameObject().AddComponent<BannerCollapsiable>();
    // Left without a size, because the half of the screen depends on the unit's position, which
    // BannerCollapsiable::Start looks up.
    RectTransform* panel = KitUi::Rect(root, "Panel", {0, 0});
    widget->_bannerBg = panel->gameObject().AddComponent<platform::ui::Image>();  // coloured by the settings
    RectTransform* mark = KitUi::Rect(panel, "AdMark", {40, 24});
    // Anchor and pivot are both the top-left corner, so the mark stays inside the panel there,
    // whichever half the panel takes.
    mark->SetAnchors({0, 1}, {0, 1});
    mark->SetPivot({0, 1});
    widget->_adIconImage = mark->gameObject().AddComponent<platform::ui::Image>();
    RectTransform* close = KitUi::Rect(panel, "Close", {56, 56});
    widget->_closeImage = close->gameObject().AddComponent<platform::ui::Image>();
    // The button shares its object with the close image and the rectangle: Start reaches the
    // rectangle through the button to pin it to a corner. As a child of the panel it is hidden
    // with it.
    widget->_closeButton = close->gameObject().AddComponent<platform::ui::Button>();
    KitUi::Label(close, "X", "button", {56, 56});
    return widget;
}

// Registers builders, not finished objects: nothing is made here, and each call of a builder makes
// a new overlay and hands out its root object. The house ad, the banner cover and the collapsible
// banner are not registered here and have only their build functions.
void RegisterKitAdTemplates(platform::Templates& templates) {
    templates.Register(kPopupAgeConsentPath, [] { return &BuildPopupAgeConsent()->gameObject(); });
    templates.Register(kAdBreakPath, [] { return &BuildAdBreakObject()->gameObject(); });
    templates.Register(kSplashLoadingLitePath, [] { return &BuildSplashLoadingLite()->gameObject(); });
}
