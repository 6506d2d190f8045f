#pragma once
// AnalyticsService: the analytics service (events with typed parameters, user properties, crash
// reporting) as this platform provides it: a stand-in that records what it got and that tests
// steer. Nothing leaves the machine.
//
// Before use the service checks its dependencies (CheckAndFixDependencies); the answer comes on
// the service's own thread, as on the device, after a delay a test sets (at once by default, or
// never), and is Available unless a test sets another status. Events and user properties reach
// the service only once a check has answered Available; earlier ones are counted as rejected.
//
//   platform::AnalyticsService analytics;
//   analytics.SetCheckDelay(2.0);
//   analytics.CheckAndFixDependencies([](auto status) { ... });   // on the worker, later
//   analytics.AdvanceTime(2.0);
//   analytics.WaitIdle();
//
// Thread-safe.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/internal/recent_records.h"
#include "platform/services/internal/service_worker.h"

namespace platform {

class AnalyticsService {
public:
    enum class DependencyStatus { Available, Missing, Disabled, UpdateRequired, Other };
    // The status's name, as the service reports it ("Available", "Missing", ...).
    static const char* ToString(DependencyStatus status);

    using ParameterValue = std::variant<std::int64_t, double, std::string>;
    struct Parameter {
        std::string name;
        ParameterValue value;
        bool operator==(const Parameter&) const = default;
    };
    struct Event {
        std::string name;
        std::vector<Parameter> parameters;
    };

    AnalyticsService();
    ~AnalyticsService();
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    // --- The service -----------------------------------------------------------------------
    // Checks (and would repair) the service's dependencies; `onDone` gets the status on the
    // service's thread.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone);
    // Whether a check has answered Available.
    bool IsAvailable() const;
    // Crash reporting: report uncaught exceptions as fatal.
    void SetReportUncaughtExceptionsAsFatal(bool fatal);
    void LogEvent(std::string_view name, std::vector<Parameter> parameters = {});
    void SetUserProperty(std::string_view name, std::string_view value);

    // --- Controls ----------------------------------------------------------------------------
    // What the next checks answer (default Available).
    void SetDependencyStatus(DependencyStatus status);
    // Checks answer after `seconds` of AdvanceTime (0: at once; empty: never).
    void SetCheckDelay(std::optional<double> seconds);
    void AdvanceTime(double seconds);
    // Blocks until every delivered answer has run.
    void WaitIdle();
    // Stops the service's thread; answers not yet delivered are dropped.
    void Shutdown();

    // --- What it got (the latest internal::kEventLimit of each kind) ------------------------
    std::vector<Event> Events() const;
    std::vector<std::string> EventNames() const;
    std::map<std::string, std::string> UserProperties() const;
    bool ReportsUncaughtExceptionsAsFatal() const;
    int CheckCount() const;
    // Events and user properties sent before the service was available (a caller's fault).
    int RejectedCount() const;

private:
    mutable std::mutex mutex_;
    DependencyStatus answer_ = DependencyStatus::Available;
    std::optional<double> checkDelay_ = 0.0;
    bool available_ = false;
    bool fatal_ = false;
    int checkCount_ = 0;
    int rejected_ = 0;
    internal::RecentRecords<Event> events_;
    std::map<std::string, std::string> properties_;
    internal::ServiceWorker worker_{"analytics service"};
};

} // namespace platform
