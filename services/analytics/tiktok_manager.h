#pragma once
// TiktokManager: the second attribution sink: starts the second attribution service from the
// kit's settings and remote values once consent and remote configuration are settled,
// identifies the installation to it, and reports ad impressions, ad clicks and ad revenue as
// that service's standard events.
//
// A kit singleton started by the kit's start-up (after the social advertising sink).
// Initialize runs a timed start: it waits (real time, tested every 0.1 s) for the tracking
// permission (at most 3 s; at once on this platform), for consent to allow ads when the
// settings ask for automatic consent (at most 10 s) and for remote configuration to end its
// start (at most 5 s), then picks the app ids and access token (ResolveConfig) and configures
// and starts the service. Nothing is queued: reports before the service answered its start
// with success are dropped with a debug line.
//
//   tiktok->Initialize([] { /* ended, either way */ });
//   TiktokManager::LogAdImpression();
//   TiktokManager::LogAdRevenue(SdkParams{{"revenue", 0.002}, {"currency", "USD"}});
//
// The service answers its start on its own thread; the answer is handed to the main thread
// (MainThreadExecutor), where the user is identified before the sink counts as started. The
// access token is never written to the log. Log lines start "TiktokManager: "; debug lines only
// with TIKTOK_DEBUG_LOG_ENABLE on.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/routine.h"
#include "platform/services/ad_attribution_service.h"
#include "services/analytics/sdk_param_value.h"
#include "services/core/sdk_event.h"
#include "services/core/sdk_mono_singleton.h"

class TiktokManager : public SdkMonoSingleton<TiktokManager> {
public:
    // Remote texts that override the settings' ids and token.
    static constexpr std::string_view kRemoteAppIds = "app_tiktok_app_ids";
    static constexpr std::string_view kRemoteAccessToken = "app_tiktok_access_token";
    // Budgets of the start's waits, and their test step (real seconds).
    static constexpr float kTrackingWaitSeconds = 3.0f;
    static constexpr float kConsentWaitSeconds = 10.0f;
    static constexpr float kRemoteWaitSeconds = 5.0f;
    static constexpr float kWaitStepSeconds = 0.1f;

    // The ids and token the service is configured with.
    struct ResolvedConfig {
        std::vector<std::string> appIds;
        std::string accessToken;
        bool operator==(const ResolvedConfig&) const = default;
    };

    // Raised once at the end of the start, then cleared.
    SdkEvent<> OnInitialized;

    // True once the configuration step has ended (also for an invalid configuration).
    std::optional<bool> IsInitialized() const { return isInitialized_; }
    // The service's answer to the start; false for an invalid configuration.
    std::optional<bool> IsInitSuccess() const;

    // Starts the timed start; `onInitialized` joins OnInitialized. After the start has ended it
    // only writes an error line and raises OnInitialized for the new subscriber; while the
    // start is under way it only subscribes.
    void Initialize(std::function<void()> onInitialized = {});

    // The service's standard ad impression and ad click events.
    static void LogAdImpression();
    static void LogAdClick();
    // The service's ad revenue event carrying the whole map, unchanged; its "revenue" must be a
    // finite number above 0, else nothing is sent (debug line). An absent map sends nothing.
    static void LogAdRevenue(std::optional<SdkParams> adRevenueValue);

    // The settings' ids (trimmed, empty ones and repeats left out) and token, unless the remote
    // id text (split at commas, trimmed, empty pieces and repeats left out) names any: then the
    // trimmed remote token counts, with only the first remote id when it is not empty, else all.
    static ResolvedConfig ResolveConfig(const std::vector<std::string>& settingIds, std::string_view settingToken,
                                        std::string_view remoteIds, std::string_view remoteToken);

    // The second attribution service in use: the one installed by UseService, else a stand-in
    // made on first use. Dropped at engine shutdown.
    static platform::AdAttributionService& Service();
    static void UseService(std::shared_ptr<platform::AdAttributionService> service);

private:
    platform::Routine InitRoutine();
    void Configure();
    void OnStarted(bool success);
    void Complete();
    static bool IsReady();
    static void LogBaseEvent(platform::AdAttributionService::StandardEvent event);

    std::optional<bool> isInitialized_;
    // -1 unset, 0 false, 1 true (set on the main thread, after identification).
    std::atomic<int> isInitSuccess_{-1};
    bool starting_ = false;
};
