#pragma once
// AnalyticsManager: the one door through which the game and the kit send analytics: events
// with parameters, user properties and ad revenue.
//
// A kit scene object (SdkMonoSingleton) given its two sinks: the analytics sink
// (FirebaseManager) and the attribution sink (AppsflyerManager). Every operation is static and
// runs on the main thread; without an instance (or a sink) the call is dropped. Initialize
// starts both sinks; events logged before a sink is ready wait in that sink's queue.
//
//   AnalyticsManager::LogEvent("splash_loading_end", "duration", 4);            // both sinks
//   AnalyticsManager::LogFirebaseEvent("app_review_show");                       // analytics only
//   AnalyticsManager::SetFirebaseProperty("pvp_score", "120");
//
// Routing: a sink gets the event when its own switch is given and true, or when it is not
// given and isLogAll is true; the analytics sink is called first.
//
// Sessions: each start of the application raises the stored session count ("prop_" +
// "session_count") when the facade is created and logs "app_sesion_start" when it starts; a
// resume after a pause longer than the session time-out counts and logs a new session. A
// low-memory notice logs "app_low_memory" and, when the remote switch
// "app_unload_unused_assets_on_low_memory" is on, releases unused assets. Ad revenue goes to the
// analytics sink and the attribution sink by their switches and always to the social
// advertising sink (ISocialAdRevenue).
//
// While it is the instance it is also the kit's IAnalyticsLogger, so kit parts built on that
// interface reach the analytics sink through it.

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/object.h"
#include "platform/services/memory_monitor.h"
#include "services/analytics/appsflyer_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/i_analytics_logger.h"
#include "services/analytics/sdk_param_value.h"
#include "services/core/sdk_event.h"
#include "services/core/sdk_mono_singleton.h"
#include "services/data/ad_enums.h"

class AnalyticsManager : public SdkMonoSingleton<AnalyticsManager> {
public:
    // Raised once when both sinks have ended their start, then cleared.
    inline static SdkEvent<> OnInitialized{SdkEventScope::Engine};

    AnalyticsManager() = default;
    AnalyticsManager(FirebaseManager* firebase, AppsflyerManager* appsflyer);
    ~AnalyticsManager() override;

    // The sinks, as the scene assigns them.
    void SetSinks(FirebaseManager* firebase, AppsflyerManager* appsflyer);
    FirebaseManager* Firebase() const { return firebaseManager_.Get(); }
    AppsflyerManager* Appsflyer() const { return appsflyerManager_.Get(); }

    // Empty until both sinks have ended their start (either way); then true.
    static std::optional<bool> IsInitialized();
    // Starts both sinks (analytics first); `onInitialized` joins OnInitialized, or runs at once
    // when the facade has started already.
    static void Initialize(std::function<void()> onInitialized = {});

    // One event with a one-entry parameter map.
    static void LogEvent(std::string_view eventName, std::string_view paramName, SdkParamValue paramValue,
                         bool isLogAll = true, std::optional<bool> isLogFirebase = std::nullopt,
                         std::optional<bool> isLogAppsflyer = std::nullopt, bool isParamHasNumber = false);
    // One event with a parameter map (empty: none), routed as above.
    static void LogEvent(std::string_view eventName, const SdkParams& paramValues = {}, bool isLogAll = true,
                         std::optional<bool> isLogFirebase = std::nullopt,
                         std::optional<bool> isLogAppsflyer = std::nullopt, bool isParamHasNumber = false);
    // The analytics sink only.
    static void LogFirebaseEvent(std::string_view eventName, std::string_view paramName, SdkParamValue paramValue,
                                 bool isParamHasNumber = false);
    static void LogFirebaseEvent(std::string_view eventName, const SdkParams& paramValues = {},
                                 bool isParamHasNumber = false);
    // The same as the map form of LogFirebaseEvent; used by the ad tracking.
    static void LogAdEvent(std::string_view eventName, const SdkParams& paramValues = {},
                           bool isParamHasNumber = false);
    // Ad revenue: the analytics sink when `isLogFirebase`, the attribution sink when
    // `isLogAppsflyer`, the social advertising sink always.
    static void LogAdRevenue(double revenue, std::string_view currency, Vexlo::Data::AdNetwork adPlatform,
                             std::string_view adSource, std::string_view adUnit, std::string_view adFormat,
                             std::string_view placement, std::string_view countryCode, bool isLogFirebase,
                             bool isLogAppsflyer);
    // One user property on the analytics sink (refused there before its start).
    static void SetFirebaseProperty(std::string_view key, std::string_view value);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    // The kit's IAnalyticsLogger, forwarding to the analytics sink with text values.
    class Logger : public IAnalyticsLogger {
    public:
        void LogFirebaseEvent(std::string_view eventName, const Params& params) override;
    };

    void StartSinks();
    void UpdateInitialized();
    void SetSessionProperties();
    void LogSessionStart();
    void OnLowMemory();

    platform::Ref<FirebaseManager> firebaseManager_;
    platform::Ref<AppsflyerManager> appsflyerManager_;
    bool _isPausedAtLeastOnce = false;
    float _timePaused = -99999.0f;
    platform::MemoryMonitor::Token lowMemoryToken_ = 0;
    Logger logger_;
};
