#pragma once
// FirebaseManager: the analytics sink: feeds the analytics service with events (typed
// parameters), user properties and ad revenue (as the "ad_impression" event), and switches on
// its crash reporting.
//
// A scene component the analytics facade is given (not a kit singleton). The service starts
// asynchronously: Initialize asks it to check its dependencies, and the answer (on the
// service's thread) is handed to the main thread, where IsInitialized is set, the events queued
// meanwhile are sent in arrival order, and then OnInitialized is raised once and cleared. Events
// logged before the start has ended (or after it failed) wait in a queue of at most 100; a
// further one is dropped with a warning. User properties are not queued: before the start they
// are refused with an error line.
//
//   firebase->Initialize([] { ... });
//   firebase->LogEvent("pvp_win", {{"level_id", 3}}, /*isParamHasNumber=*/true);
//
// Main thread only (the service's answer reaches it through MainThreadExecutor). Debug lines
// follow the settings' ANALYTICS_DEBUG_LOG_ENABLE; warnings and errors are always written.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/services/analytics_service.h"
#include "services/analytics/sdk_param_value.h"
#include "services/core/sdk_event.h"
#include "services/data/ad_enums.h"

class FirebaseManager : public platform::Component {
public:
    static constexpr std::size_t LimitQueuedEvents = 100;
    static constexpr std::size_t LimitLengthParamValue = 65;

    // One event waiting for the start (its map copied). Replayed, it carries every value as text.
    struct QueuedEvent {
        std::string EventName;
        SdkParams Params;
    };

    // Raised once when the start attempt has ended (either way), then cleared.
    SdkEvent<> OnInitialized;

    // Empty until the start attempt has ended; then whether the service is available.
    std::optional<bool> IsInitialized() const;

    // Starts the service; `onInitialized` (may be empty) joins OnInitialized. After a good
    // start it only runs the completion again (raising OnInitialized for the new subscribers);
    // while a start is under way it only subscribes; after a failed one it checks again.
    void Initialize(std::function<void()> onInitialized = {});

    // Sends the event, or queues it while the service is not started. Absent values are
    // skipped. With `isParamHasNumber` integers and reals stay numeric, else every value is
    // sent as its invariant text (cut by TrimParamValue).
    void LogEvent(std::string_view eventName, const SdkParams& paramValues = {}, bool isParamHasNumber = false);
    // "ad_impression" with ad_platform, ad_source, ad_unit_name, ad_format, currency and the
    // revenue as the real "value"; queued like any event before the start.
    void LogAdRevenue(double revenue, std::string_view currency, Vexlo::Data::AdNetwork adPlatform,
                      std::string_view adSource, std::string_view adUnit, std::string_view adFormat);
    // Sets a user property; refused with an error line before the service has started.
    void SetUserProperty(std::string_view name, std::string_view value);

    // Texts up to 65 characters pass unchanged; a longer one loses its white space at both ends
    // and is then cut to 64 characters.
    static std::string TrimParamValue(std::string_view value);

    // Events waiting for the start.
    std::size_t QueuedCount() const { return queuedEvents_.size(); }

    // The analytics service in use: the one installed by UseService, else a stand-in made on
    // first use (available at once). Dropped at engine shutdown.
    static platform::AnalyticsService& Service();
    static void UseService(std::shared_ptr<platform::AnalyticsService> service);

private:
    void OnDependencies(platform::AnalyticsService::DependencyStatus status);
    void Complete();
    void Replay();
    void Send(std::string_view eventName, const SdkParams& paramValues, bool isParamHasNumber);

    // -1 unset, 0 false, 1 true.
    std::atomic<int> isInitialized_{-1};
    bool checking_ = false;
    std::vector<QueuedEvent> queuedEvents_;
    std::shared_ptr<platform::AnalyticsService> app_;  // kept after a successful start
};
