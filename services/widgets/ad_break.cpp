/*
 * Shows an interstitial at intervals, after a 3-2-1 countdown with game time stopped. Start
 * creates the hidden overlay and may launch CoMain, which loops through waiting, checking,
 * countdown, ad and restoring. StopAutoAd can end that loop at any wait, so the two share
 * savedTimeScale_: it holds a value just while the routine has game time stopped, which tells
 * StopAutoAd whether there is a scale to put back.
 */
#include "services/widgets/ad_break.h"

#include <memory>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/invariant.h"
#include "platform/templates.h"
#include "platform/time.h"
#include "platform/ui/text.h"
#include "services/ads/ads_manager.h"
#include "services/data/data_sdk_manager.h"
#include "services/data/sdk_debug_switch.h"
#include "services/remote/remote_config_manager.h"
#include "services/utils/sdk_logger.h"

namespace {
void Debug(const std::string& line) {
    if (SdkDebugOn(SdkDebugSwitch::Ads)) SdkLogger::Log(line);
}
const char* TrueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

void AdBreakObject::SetCountText(const std::string& countText) {
    if (_textCount != nullptr) _textCount->SetText(countText);
}

bool AdBreak::IsActive() {
    return DataSdkManager::IaaSettings::AdBreakEnable() && RemoteConfigManager::GetBoolean("ad_break_active", true) &&
           !DataSdkManager::IsRemoveInters();
}

void AdBreak::Start() {
    // Checked once, here: the running loop does not ask again, so a later change of these
    // conditions does not end it.
    if (!IsActive()) return;
    platform::GameObject* overlay =
        platform::Engine::Current().Templates().Instantiate(DataSdkManager::IaaSettings::AdBreakPrefab(), &transform());
    if (overlay != nullptr) {
        // A prefab without this component leaves the pointer null; ShowOverlay then does nothing
        // and StartAutoAd does not start the loop.
        _adBreak = overlay->GetComponent<AdBreakObject>();
        ShowOverlay(false);
    }
    if (DataSdkManager::IaaSettings::AdBreakAutoStart()) StartAutoAd();
}

void AdBreak::ShowOverlay(bool visible) {
    if (_adBreak != nullptr) _adBreak->gameObject().SetActive(visible);
}

void AdBreak::StartAutoAd() {
    // While the handle is valid a second call changes nothing, not even IsPaused, so two loops
    // cannot compete for the time scale.
    if (_coMain.Valid() || _adBreak == nullptr) return;
    IsPaused = false;
    _coMain = StartRoutine(CoMain());
    if (!_coMain.Valid()) _coMain = {};
}

void AdBreak::StopAutoAd() {
    if (_coMain.Valid()) StopRoutine(_coMain);
    _coMain = {};
    ShowOverlay(false);
    // Stopped mid-countdown: game time must not stay stopped.
    if (savedTimeScale_) {
        platform::Time::SetTimeScale(*savedTimeScale_);
        savedTimeScale_.reset();
    }
    Debug("AdBreak: Stop");
}

platform::Routine AdBreak::CoMain() {
    Debug("AdBreak: Start");
    const std::string& name = DataSdkManager::IaaSettings::AdBreakAdInterName();
    if (AdsManager::GetInterstitialByName(name) == nullptr || _adBreak == nullptr) {
        Debug(platform::Invariant::Format("AdBreak: Stop [Inter {0}] [AdBreakObject {1}]",
                                          TrueFalse(AdsManager::GetInterstitialByName(name) == nullptr),
                                          TrueFalse(_adBreak == nullptr)));
        co_return;
    }
    float period = static_cast<float>(RemoteConfigManager::GetDouble("ad_break_time_show", -1));
    // The -1 passed above, or a remote value such as 0.5, gives way to the settings' period. It is
    // read before the loop, so a new remote value counts from the next start of the routine.
    if (period < 1) period = DataSdkManager::IaaSettings::AdBreakTimeShow();
    while (true) {
        co_yield platform::WaitForSeconds{period};
        // A paused round is dropped, not postponed: with a period of 60, unpausing at second 61
        // still means waiting until 120.
        if (IsPaused) continue;
        std::string checkList;
        bool pass = AdsManager::IsCanShowInterstitial("ad_break", checkList);
        // Looked up again in each round, so no pointer is kept across the long wait.
        AbstractInterstitial* unit = AdsManager::GetInterstitialByName(name);
        bool ready = unit != nullptr && unit->IsReadyToShow();
        if (!pass || !ready) {
            Debug(platform::Invariant::Format("AdBreak: [Loaded {0}] {1}", TrueFalse(ready), checkList));
            continue;
        }
        AdsManager::BannerCollapsibleDeactive();
        // Saved before the stop so that a game running at scale 2 returns to 2, not to 1.
        savedTimeScale_ = platform::Time::TimeScale();
        platform::Time::SetTimeScale(0);
        ShowOverlay(true);
        // Game time stands still here, so the waits count real time; waits in game time would not
        // end.
        for (const char* digit : {"3", "2", "1"}) {
            _adBreak->SetCountText(digit);
            co_yield platform::WaitForSecondsRealtime{1.0f};
        }
        _adBreak->SetCountText("0");
        // Shared with the callback, which may run after this routine has stopped waiting or been
        // stopped; a plain local would be gone by then.
        auto ended = std::make_shared<bool>(false);
        AdsManager::ShowInterstitial("ad_break", nullptr, 0, [ended](Vexlo::Data::AdShowStatus) { *ended = true; });
        // Waits at most 12 x 0.25 = 3 seconds of real time for the callback, whatever status it
        // brings, so a callback that does not come cannot leave the game stopped.
        for (int step = 0; step < 12; ++step) {
            co_yield platform::WaitForSecondsRealtime{0.25f};
            if (*ended) break;
        }
        platform::Time::SetTimeScale(*savedTimeScale_);
        // Emptied once restored, so a later StopAutoAd does not put this old scale over one the
        // game has set since.
        savedTimeScale_.reset();
        ShowOverlay(false);
        AdsManager::BannerCollapsibleActive(DataSdkManager::IaaSettings::BannerCollTimeShow());
    }
}
