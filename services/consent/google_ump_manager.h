#pragma once
// GoogleUmpManager: the kit's consent manager over the platform's consent-management service.
//
// At start-up the kit asks it for the consent status (UpdateConsentStatus), and, when ads may
// not be requested yet, to load and show the consent form if the service requires one
// (LoadShowConsent). The rest of the kit asks one question: CanRequestAds. Each step is reported
// to analytics ("ump_update", "ump_update_success"/"ump_update_failed", "ump_loadshow",
// "ump_loadshow_success"/"ump_loadshow_failed", with the service's status name and any message).
//
// The service answers on its own threads; those answers only hand their payload to
// MainThreadExecutor, so callbacks, analytics events and logging run on the main thread (one
// frame later at the earliest). The cached can-request-ads flag is atomic.
//
// A consent form that fails to load or show is not consent: after the form step the cache takes
// what the service itself answers, so ads wait until the service allows them.
//
//   umpManager->UpdateConsentStatus([] { consentAnswered = true; });
//   if (!GoogleUmpManager::CanRequestAds()) umpManager->LoadShowConsent();

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/consent_service.h"
#include "services/core/sdk_mono_singleton.h"

class GoogleUmpManager : public SdkMonoSingleton<GoogleUmpManager> {
public:
    // Whether ads may be requested: true for the rest of the run once the service has said so;
    // until then each read asks the service again.
    static bool CanRequestAds();
    // Sets the cached answer.
    static void SetCanRequestAds(bool value);

    // Requests the consent information; `onUpdateCompleted` (may be empty) runs on the main
    // thread when the service answers, on success and on failure alike.
    void UpdateConsentStatus(std::function<void()> onUpdateCompleted);
    // Asks the service to load its consent form and show it if required; returns at once.
    void LoadShowConsent();
    // Shows the privacy-options form; `onComplete` (may be empty) gets the error message, or
    // the empty text when there was none, on the main thread.
    void ShowPrivacyOptionsForm(std::function<void(const std::string&)> onComplete);
    // Whether the service requires a privacy-options entry point.
    bool IsNeedEnablePrivacyButton() const;

    // The consent service in use: the one installed by UseService, else a stand-in made on
    // first use with the platform's defaults (consent not required). Dropped at engine shutdown.
    static platform::ConsentService& Service();
    static void UseService(std::shared_ptr<platform::ConsentService> service);
};
