/*
 * Runs the kit's start-up as one routine: consent first, then the managers in a fixed order. The
 * consent answer arrives through a shared flag that the routine polls with a time limit, so a
 * silent service delays the start but cannot block it. Managers missing from the wiring are
 * skipped.
 */
#include "services/core/vexlo_sdk.h"

#include <memory>

#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/facebook_manager.h"
#include "services/analytics/tiktok_manager.h"
#include "services/consent/app_tracking_manager.h"
#include "services/consent/google_ump_manager.h"
#include "services/data/data_sdk_manager.h"
#include "services/remote/remote_config_manager.h"

void VexloSDK::Start() {
    if (DataSdkManager::IsSdkAutoInit()) InitSDK();
}

void VexloSDK::InitSDK() {
    done_ = false;
    StartRoutine(CoInitSDK());
}

platform::Routine VexloSDK::CoInitSDK() {
    // Shared with the consent callback, which may run after this routine was stopped.
    auto isUmpUpdated = std::make_shared<bool>(false);
    // Read once, so the request above the wait and the wait itself follow the same setting.
    const bool autoUmp = DataSdkManager::IsSdkAutoUmp();
    if (autoUmp && wiring_.googleUmpManager != nullptr) {
        wiring_.googleUmpManager->UpdateConsentStatus([isUmpUpdated] { *isUmpUpdated = true; });
    }
    if (DataSdkManager::IsSdkAutoAtt() && !AppTrackingManager::IsRequestAuthorized()) {
        AppTrackingManager::RequestAuthorization();
    }
    if (autoUmp) {
        float timeOut = 5;
        constexpr float timeWaitStep = 0.05f;
        // Gives up after about 100 waits (5 / 0.05) and carries on without an answer.
        while (!(*isUmpUpdated && AppTrackingManager::IsRequestAuthorized()) && timeOut > 0) {
            co_yield platform::WaitForSeconds{timeWaitStep};
            timeOut -= timeWaitStep;
        }
        // A refused tracking permission sets the cached flag, so the next check passes and no
        // consent form is loaded.
        if (!AppTrackingManager::IsAttAccepted()) GoogleUmpManager::SetCanRequestAds(true);
        if (!GoogleUmpManager::CanRequestAds() && wiring_.googleUmpManager != nullptr) {
            // Not awaited: the managers below start while the form may still be open.
            wiring_.googleUmpManager->LoadShowConsent();
        }
    }
    AnalyticsManager::Initialize();
    if (wiring_.remoteConfigManager != nullptr) wiring_.remoteConfigManager->Initialize();
    if (wiring_.adsManager != nullptr) wiring_.adsManager->Initialize();
    if (wiring_.facebookManager != nullptr) wiring_.facebookManager->Initialize();
    if (wiring_.tiktokManager != nullptr) wiring_.tiktokManager->Initialize();
    // Means every start was requested, not finished; the managers may still be waiting in routines
    // of their own.
    done_ = true;
}
