// AdsManager: banners and medium rectangles (forwarded to the banner network), the strip behind
// banners, the collapsible banner's hooks, banner sizes in pixels, and open ads.

#include <algorithm>

#include "platform/services/screen_metrics.h"
#include "services/ads/ads_manager.h"
#include "services/data/ad_size_const.h"
#include "services/utils/sdk_screen_utils.h"
#include "services/widgets/banner_background.h"
#include "services/widgets/banner_collapsiable.h"

using Vexlo::Data::AdShowStatus;
using Vexlo::Data::AdUnitPosition;
using Vexlo::Data::AdUnitSize;

// Forwards banner, medium-rectangle and open-ad calls to the adapter chosen for the format. The
// static calls look that adapter up through the stored facade each time, so a missing facade and a
// missing network look the same to them. The strip behind banners and the collapsible widget come
// from the scene wiring instead, through this accessor, and need no network. The pixel helpers
// build on each other: the height helper takes the capped size and adds the safe-area inset.
struct AdsManagerWidgets {
    static BannerBackground* Cover(const AdsManager& m) { return m._bannerBackgroundCover.Get(); }
    static BannerCollapsiable* Collapsible(const AdsManager& m) { return m._bannerCollapsible.Get(); }
};

namespace {

// Callers use the pointer within one call and look it up again on the next, so nothing here
// outlives the facade. They must check for nullptr before use.
AbstractNetworkManager* Banners() {
    AdsManager* self = AdsManager::Instance();
    return self ? self->BannerNetwork() : nullptr;
}
AbstractNetworkManager* OpenAds() {
    AdsManager* self = AdsManager::Instance();
    return self ? self->OpenAdNetwork() : nullptr;
}

}  // namespace

void AdsManager::LoadBanner(std::string_view adName) {
    if (auto* n = Banners()) n->LoadBanner(adName);
}
AbstractBanner* AdsManager::GetBannerByName(std::string_view adName) {
    auto* n = Banners();
    return n ? n->GetBannerByName(adName) : nullptr;
}
void AdsManager::ShowBanner(const std::string& placement, std::string_view adName) {
    // Unlike ShowMRec, the adapter's banner show takes the unit as well as the name, so the unit
    // is looked up first and handed on as found.
    if (auto* n = Banners()) n->ShowBanner(placement, n->GetBannerByName(adName), adName);
}
void AdsManager::HideBanner(std::string_view adName) {
    if (auto* n = Banners()) n->HideBanner(adName);
}
// The empty name is passed on as it is; the adapter decides which unit it stands for.
void AdsManager::UpdateAdViewBanner(const Vexlo::Data::AdViewOptions& options) { UpdateAdViewBanner({}, options); }
void AdsManager::UpdateAdViewBanner(std::string_view adName, const Vexlo::Data::AdViewOptions& options) {
    if (auto* n = Banners()) n->UpdateAdViewBanner(adName, options);
}
void AdsManager::ResetAdViewBanner(std::string_view adName) {
    if (auto* n = Banners()) n->ResetAdViewBanner(adName);
}
void AdsManager::LoadMRec(std::string_view adName) {
    if (auto* n = Banners()) n->LoadMRec(adName);
}
AbstractBanner* AdsManager::GetMRecByName(std::string_view adName) {
    auto* n = Banners();
    return n ? n->GetMRecByName(adName) : nullptr;
}
void AdsManager::ShowMRec(const std::string& placement, std::string_view adName) {
    if (auto* n = Banners()) n->ShowMRec(placement, adName);
}
void AdsManager::HideMRec(std::string_view adName) {
    if (auto* n = Banners()) n->HideMRec(adName);
}
void AdsManager::UpdateAdViewMRec(const Vexlo::Data::AdViewOptions& options) { UpdateAdViewMRec({}, options); }
void AdsManager::UpdateAdViewMRec(std::string_view adName, const Vexlo::Data::AdViewOptions& options) {
    if (auto* n = Banners()) n->UpdateAdViewMRec(adName, options);
}
void AdsManager::ResetAdViewMRec(std::string_view adName) {
    if (auto* n = Banners()) n->ResetAdViewMRec(adName);
}

void AdsManager::HideAllBanner() {
    if (auto* n = Banners()) n->HideAllBanner();
}
std::optional<platform::Rect> AdsManager::GetShownMRecAreaInPx() {
    AbstractNetworkManager* network = Banners();
    if (network == nullptr) return std::nullopt;
    const float screenHeight = static_cast<float>(platform::ScreenMetrics::Height());
    // Every unit is taken to have the standard medium-rectangle size, so the conversion is done
    // once, before the loop.
    const float w = static_cast<float>(SdkScreenUtils::ConvertDpToPixel(Vexlo::Data::AdSizeConst::MediumRectangle.Width));
    const float h = static_cast<float>(SdkScreenUtils::ConvertDpToPixel(Vexlo::Data::AdSizeConst::MediumRectangle.Height));
    std::optional<platform::Rect> area;
    for (const auto& unit : network->MRecUnits()) {
        // Empty slots are skipped like units not asked for. If no unit qualifies, the area is
        // never set and the caller gets nullopt.
        if (!unit || !unit->IsShowing) continue;
        // The unit's corner counts from the top edge; the area's from the bottom.
        const platform::Vector2 corner = unit->GetMRecCustomPosition();
        // On a 1920 px high screen, a corner 100 px below the top with h = 500 gives a bottom edge
        // at 1920 - 100 - 500 = 1320.
        const platform::Rect one(corner.x, screenHeight - corner.y - h, w, h);
        // The first rectangle is taken whole, because growing from an empty one would pull the
        // origin into the area. Rectangles spanning x 0 to 300 and 400 to 700 give 0 to 700, with
        // the gap included.
        area = area ? platform::Rect::MinMaxRect(std::min(area->xMin(), one.xMin()), std::min(area->yMin(), one.yMin()),
                                                 std::max(area->xMax(), one.xMax()), std::max(area->yMax(), one.yMax()))
                    : one;
    }
    return area;
}

// The collapsible widget is stopped before the network check, so it stops even without a banner
// network. HideAllBanner does not touch that widget.
void AdsManager::HideAllMrec() {
    BannerCollapsibleDeactive();
    if (auto* n = Banners()) n->HideAllMrec();
}
void AdsManager::HideAllBannerMrec() {
    BannerCollapsibleDeactive();
    if (auto* n = Banners()) {
        n->HideAllBanner();
        n->HideAllMrec();
    }
}
void AdsManager::DismissBannerMRecs() {
    if (auto* n = Banners()) n->DismissBannerMRecs();
}
void AdsManager::RestoreBannerMRecs() {
    if (auto* n = Banners()) n->RestoreBannerMRecs();
}
// Works on its own object, so it reads the member directly instead of going through Banners(). It
// calls the adapter's separate internet pair, so this dismissal and the one from
// DismissBannerMRecs reach the adapter as different requests.
void AdsManager::DismissInternetBannerMRecs() {
    if (_bannerNetwork) _bannerNetwork->DismissInternetBannerMRecs();
}
void AdsManager::RestoreInternetBannerMRecs() {
    if (_bannerNetwork) _bannerNetwork->RestoreInternetBannerMRecs();
}

void AdsManager::BannerCollapsibleActive(float timeDelayShow) {
    AdsManager* self = Instance();
    if (BannerCollapsiable* widget = self ? AdsManagerWidgets::Collapsible(*self) : nullptr) widget->StartAd(timeDelayShow);
}
void AdsManager::BannerCollapsibleDeactive() {
    AdsManager* self = Instance();
    if (BannerCollapsiable* widget = self ? AdsManagerWidgets::Collapsible(*self) : nullptr) widget->StopAd();
}

void AdsManager::ShowBannerBg(AdUnitSize adBannerSize, AdUnitPosition adPosition) {
    AdsManager* self = Instance();
    if (BannerBackground* cover = self ? AdsManagerWidgets::Cover(*self) : nullptr) cover->Show(adBannerSize, adPosition);
}
void AdsManager::HideBannerBg() {
    AdsManager* self = Instance();
    if (BannerBackground* cover = self ? AdsManagerWidgets::Cover(*self) : nullptr) cover->Hide();
}

platform::Vector2 AdsManager::GetBannerSizeInPx(AdUnitSize adBannerSize) {
    AbstractNetworkManager* network = Banners();
    if (network == nullptr) return {0, 0};
    const float screenWidth = static_cast<float>(platform::ScreenMetrics::Width());
    const float screenHeight = static_cast<float>(platform::ScreenMetrics::Height());
    // A dp value of 0 or less means the ad spans the screen on that axis, so the screen length is
    // used unconverted.
    auto pixels = [](float dp, float screen) {
        return dp > 0 ? static_cast<float>(SdkScreenUtils::ConvertDpToPixel(dp)) : screen;
    };
    float width = screenWidth;
    float height = screenHeight;
    switch (adBannerSize) {
        // None keeps the full width, and its full-screen height is cut by the cap below: a 1080 x
        // 2000 screen gives 1080 x 300.
        case AdUnitSize::None: break;
        case AdUnitSize::Adaptive: {
            // Only the height is asked of the adapter; the width stays that of the screen.
            float heightDp = network->GetAdaptiveBannerHeight(-1);
            height = heightDp > 0 ? static_cast<float>(SdkScreenUtils::ConvertDpToPixel(heightDp)) : screenHeight;
            // Catches a positive dp height whose conversion still comes out at 0 or less.
            if (height <= 0) height = screenHeight;
            break;
        }
        default: {
            // Banner is the fallback for each size not tested below, so a new enum value gets the
            // banner's size until it has its own line.
            Vexlo::Data::AdSize size = Vexlo::Data::AdSizeConst::Banner;
            if (adBannerSize == AdUnitSize::MREC) size = Vexlo::Data::AdSizeConst::MediumRectangle;
            if (adBannerSize == AdUnitSize::IABBanner) size = Vexlo::Data::AdSizeConst::IABBanner;
            if (adBannerSize == AdUnitSize::Leaderboard) size = Vexlo::Data::AdSizeConst::Leaderboard;
            width = pixels(size.Width, screenWidth);
            height = pixels(size.Height, screenHeight);
            break;
        }
    }
    // Has to follow the switch, since the fallbacks above can leave the height at the full screen.
    if (adBannerSize != AdUnitSize::MREC) height = std::min(height, 0.15f * screenHeight);
    return {width, height};
}

float AdsManager::GetBannerHeightInPx(AdUnitSize adBannerSize, AdUnitPosition adPosition, bool ignoreSafeArea) {
    // Without a banner network this is 0, and the result is then just the inset, or 0 when the
    // safe area is ignored.
    float height = GetBannerSizeInPx(adBannerSize).y;
    if (ignoreSafeArea) return height;
    const platform::Rect safe = platform::ScreenMetrics::SafeArea();
    // Any position not listed here is treated as lying on the bottom edge.
    bool top = adPosition == AdUnitPosition::Top || adPosition == AdUnitPosition::TopLeft ||
               adPosition == AdUnitPosition::TopRight;
    // The safe rectangle counts from the bottom, so its top edge is y + height. With a 2400 px
    // screen, y = 60 and height = 2240, the top inset is 2400 - 2300 = 100 px.
    if (top) return height + (static_cast<float>(platform::ScreenMetrics::Height()) - (safe.y + safe.height));
    return height + safe.y;
}

void AdsManager::LoadOpenAd(std::string_view adName) {
    if (auto* n = OpenAds()) n->LoadOpenAd(adName);
}

void AdsManager::ShowOpenAd(const std::string& placement, const std::string& adName, ShowDone onAdShowDone) {
    ShowOpenAd(placement, 0, adName, std::move(onAdShowDone));
}

void AdsManager::ShowOpenAd(const std::string& placement, float timeWaitToLoading, const std::string& adName,
                            ShowDone onAdShowDone) {
    AbstractNetworkManager* network = OpenAds();
    if (network == nullptr) {
        // Every request ends in one outcome, also without a network.
        if (onAdShowDone) onAdShowDone(AdShowStatus::NoMediation);
        return;
    }
    // The adapter takes the name before the wait, the reverse of this overload. From here on the
    // adapter owns the callback.
    network->ShowOpenAd(placement, adName, timeWaitToLoading, std::move(onAdShowDone));
}

AbstractOpenAd* AdsManager::GetOpenAdByName(std::string_view adName) {
    auto* n = OpenAds();
    return n ? n->GetOpenAdByName(adName) : nullptr;
}
