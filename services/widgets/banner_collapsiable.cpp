/*
 * Opens and closes a half-screen panel with a medium-rectangle ad in a loop. Start checks the
 * configured unit, fits the panel to that unit's side of the screen and reads the times; StartAd
 * then runs CoAdControl, which alternates ShowAd and HideAd with a wait after each, until StopAd
 * ends it. The panel's active flag is the record of open or closed, and through it the loop
 * notices a tap on the close button. ShowAd dismisses the ordinary banners and HideAd restores
 * them, so an opening has to be followed by a HideAd.
 */
#include "services/widgets/banner_collapsiable.h"

#include "platform/game_object.h"
#include "platform/invariant.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "services/ads/ads_manager.h"
#include "services/data/data_sdk_manager.h"
#include "services/data/sdk_debug_switch.h"
#include "services/remote/remote_config_manager.h"
#include "services/utils/sdk_logger.h"

using Vexlo::Data::AdUnitPosition;
using Vexlo::Data::AdUnitSize;

namespace {
void Debug(const std::string& line) {
    if (SdkDebugOn(SdkDebugSwitch::Ads)) SdkLogger::Log(line);
}
}  // namespace

bool BannerCollapsiable::IsActive() {
    return DataSdkManager::IaaSettings::BannerCollEnable() &&
           RemoteConfigManager::GetBoolean("ad_banner_collapsible_active", true) && !DataSdkManager::IsRemoveBanner();
}

bool BannerCollapsiable::IsShowing() const {
    return _bannerBg != nullptr && _bannerBg->gameObject().ActiveSelf();
}

void BannerCollapsiable::Start() {
    using IaaSettings = DataSdkManager::IaaSettings;
    if (_bannerBg != nullptr) _bannerBg->SetColor(IaaSettings::BannerCollBgColor());
    if (_closeImage != nullptr) _closeImage->SetColor(IaaSettings::BannerCollCloseIcColor());
    if (_adIconImage != nullptr) _adIconImage->SetColor(IaaSettings::BannerCollAdIcColor());
    if (IsActive()) {
        const std::string& name = IaaSettings::BannerCollAdName();
        AbstractBanner* unit = AdsManager::GetMRecByName(name);
        if (unit == nullptr) unit = AdsManager::GetBannerByName(name);  // to say it is the wrong kind
        if (unit == nullptr) {
            SdkLogger::LogError("BannerCollapsiable: " + name + " was not found.");
        } else if (unit->Config.Size != AdUnitSize::MREC) {
            SdkLogger::LogError("BannerCollapsiable: " + platform::Invariant::Format("{0} {1} wrong format.", name,
                                                                                     Vexlo::Data::ToString(unit->Config.Size)));
        } else {
            _adMrecName = name;
            AdUnitPosition position = unit->Config.Position;
            bool top = position == AdUnitPosition::Top || position == AdUnitPosition::TopLeft ||
                       position == AdUnitPosition::TopRight;
            if (_bannerBg != nullptr) {
                auto& rect = _bannerBg->rectTransform();
                // With a size delta of 0 the anchors alone give the area: y from 0.5 to 1 is the
                // upper half, 0 to 0.5 the lower half.
                rect.SetAnchors({0, top ? 0.5f : 0.0f}, {1, top ? 1.0f : 0.5f});
                rect.SetSizeDelta({0, 0});
                rect.SetAnchoredPosition({0, 0});
            }
            if (_closeButton != nullptr) {
                auto* rect = _closeButton->gameObject().GetComponent<platform::ui::RectTransform>();
                if (rect != nullptr) {
                    // The button takes the right-hand corner facing the middle of the screen: (1,
                    // 0) for a panel at the top, (1, 1) for one at the bottom. Using the corner as
                    // pivot too keeps the whole button inside the panel.
                    platform::Vector2 corner{1, top ? 0.0f : 1.0f};
                    rect->SetAnchors(corner, corner);
                    rect->SetPivot(corner);
                }
            }
        }
    }
    if (_bannerBg != nullptr) _bannerBg->gameObject().SetActive(false);
    if (_closeButton != nullptr) _closeButton->onClick.AddListener([this] { HideAd(); });
    float open = static_cast<float>(RemoteConfigManager::GetDouble("ad_banner_coll_time_hide", 0));
    float closed = static_cast<float>(RemoteConfigManager::GetDouble("ad_banner_coll_time_show", 0));
    // An absent key reads as 0 and so falls back to the setting. A remote 0.5 does the same, while
    // 8 is used as it is.
    _waitHide = open < 1 ? IaaSettings::BannerCollTimeHide() : open;
    _waitShow = closed < 1 ? IaaSettings::BannerCollTimeShow() : closed;
}

void BannerCollapsiable::StartAd(float timeDelayShow) {
    _isActived = IsActive();
    if (!_isActived) return;
    // The earlier cycle goes first, since two loops would open and close the same panel against
    // each other.
    if (_coAdControl.Valid()) StopRoutine(_coAdControl);
    _coAdControl = StartRoutine(CoAdControl(timeDelayShow));
}

platform::Routine BannerCollapsiable::CoAdControl(float timeDelayShow) {
    Debug("BannerCollapsible: Start");
    if (timeDelayShow > 0) {
        Debug(platform::Invariant::Format("BannerCollapsible: Delay {0}s", timeDelayShow));
        co_yield platform::WaitForSeconds{timeDelayShow};
    }
    while (_isActived) {
        // After a restart the panel can still be open from the stopped cycle; it then stays up for
        // a fresh open time without a second ShowAd.
        if (!IsShowing()) ShowAd();
        co_yield platform::WaitForSeconds{_waitHide};
        // The player may have closed the panel already, and the banners are then not restored
        // twice. A tap does not shorten the wait: with 5 s open and 30 s closed, a close at 2 s
        // still means the next opening at 35 s.
        if (IsShowing()) HideAd();
        co_yield platform::WaitForSeconds{_waitShow};
    }
}

void BannerCollapsiable::ShowAd() {
    Debug("BannerCollapsible: ShowAd");
    AdsManager::DismissBannerMRecs();
    if (_bannerBg != nullptr) _bannerBg->gameObject().SetActive(true);
    AdsManager::ShowMRec("collapsible", _adMrecName);
}

void BannerCollapsiable::HideAd() {
    Debug("BannerCollapsible: HideAd");
    // The panel goes off along with the unit, so IsShowing is false by the time the loop looks
    // again.
    if (_bannerBg != nullptr) _bannerBg->gameObject().SetActive(false);
    AdsManager::HideMRec(_adMrecName);
    AdsManager::RestoreBannerMRecs();
}

void BannerCollapsiable::StopAd() {
    Debug("BannerCollapsible: Stop");
    if (_bannerBg != nullptr) _bannerBg->gameObject().SetActive(false);
    // Without a started cycle only the panel is closed. Otherwise HideAd runs even between two
    // openings, so the ordinary banners are restored whatever the phase.
    if (!_isActived) return;
    if (_coAdControl.Valid()) StopRoutine(_coAdControl);
    _coAdControl = {};
    _isActived = false;
    HideAd();
}
