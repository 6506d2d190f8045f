#pragma once
// FacebookManager: the social advertising sink: starts the social advertising service, tells
// it when the application is activated and reports each ad impression with its revenue as the
// app event "AdImpression".
//
// A kit singleton started by the kit's start-up (before the second attribution sink). While it
// is the instance it is also the kit's ISocialAdRevenue, so the analytics facade's revenue
// fan-out reaches it. Nothing is queued: a report before the service is ready is dropped with a
// debug line.
//
//   facebook->Initialize([] { /* started, either way */ });
//   FacebookManager::LogAdRevenue(0.002, "USD", "AppLovin", "Interstitial", "unit-1");
//
// The service answers its start on its own thread; the answer is handed to the main thread
// (MainThreadExecutor), so IsInitialized and OnInitialized change there only. Activation is
// reported at the start and at every resume after the first pause or resume notice. Log lines
// start "FacebookManager: "; debug lines only with FB_DEBUG_LOG_ENABLE on.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/services/social_ads_service.h"
#include "services/analytics/i_social_ad_revenue.h"
#include "services/core/sdk_event.h"
#include "services/core/sdk_mono_singleton.h"

class FacebookManager : public SdkMonoSingleton<FacebookManager> {
public:
    // Raised once at the end of the start, then cleared.
    SdkEvent<> OnInitialized;

    ~FacebookManager() override;

    // Unset until the start has ended; then whether the service reported itself initialised.
    std::optional<bool> IsInitialized() const { return isInitialized_; }
    // Starts the service; `onInitialized` joins OnInitialized, or runs at once after a good start.
    void Initialize(std::function<void()> onInitialized = {});

    // One ad impression with its revenue; dropped without an instance, before a good start, or
    // when the revenue is not a finite number above 0 (never sent as another value).
    static void LogAdRevenue(double revenue, std::string_view currency, std::string_view adNetwork,
                             std::string_view adFormat, std::string_view adUnitId);

    // The social advertising service in use: the one installed by UseService, else a stand-in
    // made on first use. Dropped at engine shutdown.
    static platform::SocialAdsService& Service();
    static void UseService(std::shared_ptr<platform::SocialAdsService> service);

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    class Revenue : public ISocialAdRevenue {
    public:
        void LogAdRevenue(double revenue, std::string_view currency, std::string_view adNetwork,
                          std::string_view adFormat, std::string_view adUnitId) override {
            FacebookManager::LogAdRevenue(revenue, currency, adNetwork, adFormat, adUnitId);
        }
    };

    void OnServiceInitialized();
    void Complete();
    void Uninstall();

    std::optional<bool> isInitialized_;
    bool _isAwake = false;
    Revenue revenue_;
};
