/*
 * Draws the ads that the mediation service reports as on screen, asking it anew on each Update
 * instead of keeping a state of its own. Refresh sets the full-screen card with its countdown and
 * close button, then the banner strip and the medium-rectangle box from the service's views;
 * PlaceMRec turns a view's anchor or point into canvas units. Input goes the other way: a button
 * only calls the service, and the card disappears when a later Refresh finds no shown ad.
 */
#include "services/widgets/house_ad_view.h"

#include <cmath>
#include <functional>

#include "platform/game_object.h"
#include "platform/invariant.h"
#include "platform/services/ad_mediation_service.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/ads/max_network_manager.h"
#include "platform/services/screen_metrics.h"
#include "services/data/ad_size_const.h"
#include "services/utils/sdk_screen_utils.h"
#include "services/widgets/banner_background.h"

using platform::AdMediationService;

namespace {

// The game's own features, as its house ads tell them.
constexpr HouseAdView::Feature kFeatures[] = {
    {"Tournament season is on!", "Pick three cards, climb the score board and win gold and gems."},
    {"Open a card pack", "Six rarities, up to five stars: find the Ultimate cards."},
    {"Spin the wheel", "Free spins every day, and a card waiting at the end."},
    {"Mini-games", "Match, sort and memorize cards for stars and coins."},
    {"Daily quests", "Finish three quests a day for packs and tickets."},
};

}  // namespace

const HouseAdView::Feature& HouseAdView::FeatureFor(const std::string& adUnitId) {
    // The remainder keeps the index inside the table, and one id gives the same entry throughout a
    // run. Refresh asks on each frame, so a pick that varied would make the card's text flicker.
    return kFeatures[std::hash<std::string>{}(adUnitId) % std::size(kFeatures)];
}

void HouseAdView::Awake() {
    if (_cardButton != nullptr) _cardButton->onClick.AddListener([] { MaxNetworkManager::Service().ClickShownAd(); });
    if (_closeButton != nullptr) _closeButton->onClick.AddListener([] { MaxNetworkManager::Service().CloseShownAd(); });
}

void HouseAdView::Update() { Refresh(MaxNetworkManager::Service()); }

void HouseAdView::Refresh(AdMediationService& service) {
    std::optional<AdMediationService::ShownAd> shown = service.CurrentShownAd();
    if (_card != nullptr) _card->gameObject().SetActive(shown.has_value());
    if (shown) {
        const Feature& feature = FeatureFor(shown->adUnitId);
        if (_cardTitle != nullptr) _cardTitle->SetText(feature.title);
        if (_cardBody != nullptr) _cardBody->SetText(feature.body);
        bool rewarded = shown->format == AdMediationService::Format::Rewarded;
        double wait = rewarded ? shown->rewardAfterSeconds : kCloseAfterSeconds;
        // Rounded up, so the count reaches 0 only when the wait is over: with a wait of 3 s, 0.2 s
        // on screen shows 3, 2.9 s shows 1, and 3 s shows an empty text and the close button.
        int remaining = static_cast<int>(std::ceil(wait - shown->secondsOnScreen));
        if (_closeButton != nullptr) _closeButton->gameObject().SetActive(remaining <= 0);
        if (_countdown != nullptr) {
            std::string text;
            if (remaining > 0) {
                text = platform::Invariant::Format(rewarded ? "Reward in {0}" : "Close in {0}", remaining);
            }
            _countdown->SetText(text);
        }
    }
    // There is one strip and one box: several banners share the strip, and the first visible,
    // loaded view of another format gets the box.
    bool banner = false;
    std::optional<AdMediationService::View> mrec;
    for (const AdMediationService::View& view : service.Views()) {
        if (!view.visible || !view.loaded) continue;
        if (view.format == AdMediationService::Format::Banner) banner = true;
        else if (!mrec) mrec = view;
    }
    if (_bannerStrip != nullptr) {
        _bannerStrip->gameObject().SetActive(banner);
        // As tall as the room the screens leave for the banner (the cover under it), not more.
        if (banner) {
            const float height = BannerBackground::HeightInCanvas(_bannerStrip->GetComponentInParent<platform::ui::Canvas>(),
                                                                  Vexlo::Data::AdUnitSize::Adaptive,
                                                                  Vexlo::Data::AdUnitPosition::Bottom);
            // A height of 0 keeps the size the strip already has. The comparison avoids setting an
            // unchanged size on each frame.
            if (height > 0 && _bannerStrip->SizeDelta().y != height) _bannerStrip->SetSizeDelta({0, height});
        }
    }
    if (_bannerText != nullptr && banner) _bannerText->SetText(kFeatures[0].title);
    if (_mrecBox != nullptr) {
        _mrecBox->gameObject().SetActive(mrec.has_value());
        if (mrec) PlaceMRec(*mrec);
    }
}

// Where a device draws the view: its anchor on the screen's grid, or its point in dp from the
// safe area's top-left corner; 300 x 250 dp in either case.
void HouseAdView::PlaceMRec(const platform::AdMediationService::View& view) {
    const auto* canvas = _mrecBox->GetComponentInParent<platform::ui::Canvas>();
    const float scale = canvas != nullptr && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
    // From dp to screen pixels, then to canvas units: if 300 dp are 600 px, a scale of 1.5 makes
    // them 400 units.
    auto units = [scale](float dp) { return static_cast<float>(SdkScreenUtils::ConvertDpToPixel(dp)) / scale; };
    const platform::Vector2 size{units(Vexlo::Data::AdSizeConst::MediumRectangle.Width),
                                 units(Vexlo::Data::AdSizeConst::MediumRectangle.Height)};
    // The default is the top-left corner, for a view given as a point. Canvas y runs upwards, so
    // the way down from there is negative.
    platform::Vector2 anchor{0, 1};
    platform::Vector2 at{0, 0};
    using Position = platform::AdMediationService::Position;
    if (view.position) {
        const int column = static_cast<int>(*view.position) % 3;  // left, centre, right
        const int row = static_cast<int>(*view.position) / 3;     // top, middle, bottom
        // Position 5 has column 2 and row 1, which gives the anchor (1, 0.5), the middle of the
        // right edge; BottomRight, 8, gives (1, 0). The values must keep their row-by-row order
        // for this to hold.
        anchor = {0.5f * static_cast<float>(column), 1.0f - 0.5f * static_cast<float>(row)};
        static_assert(static_cast<int>(Position::BottomRight) == 8, "the grid runs row by row from the top left");
    } else {
        const platform::Rect safe = platform::ScreenMetrics::SafeArea();
        // The safe area's y counts from the bottom of the screen, so the inset at the top is what
        // remains above it: a height of 2000 with y 60 and a safe height of 1840 leaves 100 px.
        const float top = static_cast<float>(platform::ScreenMetrics::Height()) - (safe.y + safe.height);
        at = {units(static_cast<float>(view.x)) + safe.x / scale, -units(static_cast<float>(view.y)) - top / scale};
    }
    // This runs on each frame while a box is shown, so each property is set only when it differs.
    // The pivot equals the anchor, which keeps the box inside the screen at an edge or corner.
    if (_mrecBox->AnchorMin() != anchor || _mrecBox->AnchorMax() != anchor) _mrecBox->SetAnchors(anchor, anchor);
    if (_mrecBox->Pivot() != anchor) _mrecBox->SetPivot(anchor);
    if (_mrecBox->SizeDelta() != size) _mrecBox->SetSizeDelta(size);
    if (_mrecBox->AnchoredPosition() != at) _mrecBox->SetAnchoredPosition(at);
}
