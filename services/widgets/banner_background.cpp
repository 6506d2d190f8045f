/*
 * Keeps a coloured strip at the banner's edge of the screen and switches it on and off. Show and
 * Hide record the wish in wanted_ at once and queue the visible change through MainThreadExecutor;
 * each queued step reads wanted_ again when it runs, so the latest call decides what is seen. The
 * last size and position are remembered, so repeated shows of one banner leave the rectangle
 * alone.
 */
#include "services/widgets/banner_background.h"

#include "platform/game_object.h"
#include "platform/services/screen_metrics.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "services/ads/ads_manager.h"
#include "services/core/main_thread_executor.h"
#include "services/data/data_sdk_manager.h"
#include "services/remote/remote_config_manager.h"

using Vexlo::Data::AdUnitPosition;

void BannerBackground::Awake() {
    if (_canvasUI != nullptr) _canvasUI->sortingOrder = DataSdkManager::IaaSettings::BannerCoverCanvasOrder();
    if (_bannerBackground != nullptr) _bannerBackground->SetColor(DataSdkManager::IaaSettings::BannerCoverColor());
    _isShowing = false;
    wanted_ = false;
    // None differs from every real banner size, so the first sized Show lays the strip out even
    // when its position is Bottom, the starting value.
    _curAdBannerSize = Vexlo::Data::AdUnitSize::None;
    _curAdPosition = AdUnitPosition::Bottom;
    SetVisible(false);
}

bool BannerBackground::IsSwitchedOff() {
    return !RemoteConfigManager::GetBoolean("ad_banner_cover_enable", true) || DataSdkManager::IsRemoveBanner();
}

void BannerBackground::SetVisible(bool visible) {
    if (_bannerBackground != nullptr) _bannerBackground->gameObject().SetActive(visible);
}

float BannerBackground::HeightInCanvas(const platform::ui::Canvas* canvas, Vexlo::Data::AdUnitSize adBannerSize,
                                       Vexlo::Data::AdUnitPosition adPosition) {
    float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    // Guards the division: 150 px at a scale of 1.5 give 100 units, and a scale of 0 counts as 1
    // and gives 150.
    if (scale <= 0) scale = 1;
    return AdsManager::GetBannerHeightInPx(adBannerSize, adPosition, false) / scale;
}

void BannerBackground::Show(Vexlo::Data::AdUnitSize adBannerSize, AdUnitPosition adPosition) {
    // The switches are read on each call, so a sized Show made after they turn off also takes down
    // a strip that is still up.
    if (IsSwitchedOff()) {
        Hide();
        return;
    }
    wanted_ = true;
    MainThreadExecutor::Execute(platform::Ref<platform::Object>(this), [this, adBannerSize, adPosition] {
        if (!wanted_) return;  // hidden again before this ran
        if (adBannerSize != _curAdBannerSize || adPosition != _curAdPosition) {
            ++layoutCount_;
            if (_rectBackground != nullptr) {
                const float height = HeightInCanvas(_canvasUI, adBannerSize, adPosition);
                bool top = adPosition == AdUnitPosition::Top || adPosition == AdUnitPosition::TopLeft ||
                           adPosition == AdUnitPosition::TopRight;
                float edge = top ? 1.0f : 0.0f;
                // The anchors span the parent's width at one edge, so a size delta of 0 in x means
                // full width and y is the plain height. The pivot lies on the same edge, so the
                // strip grows from there into the screen.
                _rectBackground->SetAnchors({0, edge}, {1, edge});
                _rectBackground->SetPivot({0.5f, edge});
                _rectBackground->SetSizeDelta({0, height});
                _rectBackground->SetAnchoredPosition({0, 0});
            }
        }
        _curAdBannerSize = adBannerSize;
        _curAdPosition = adPosition;
        SetVisible(true);
        _isShowing = true;
    });
}

void BannerBackground::Show() {
    if (IsSwitchedOff()) return;
    wanted_ = true;
    MainThreadExecutor::Execute(platform::Ref<platform::Object>(this), [this] {
        if (!wanted_) return;
        SetVisible(true);
        _isShowing = true;
    });
}

void BannerBackground::Hide() {
    // Read before the flag is cleared: a Show still in the queue has not set _isShowing yet, and
    // only this tells it from a Hide with nothing to hide, which queues no work.
    bool wasWanted = wanted_;
    wanted_ = false;
    if (!_isShowing && !wasWanted) return;
    _isShowing = false;
    MainThreadExecutor::Execute(platform::Ref<platform::Object>(this), [this] {
        // A Show made after this Hide has set wanted_ again, and the strip then stays up.
        if (!wanted_) SetVisible(false);
    });
}
