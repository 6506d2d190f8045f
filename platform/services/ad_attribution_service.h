#pragma once
// AdAttributionService: the second attribution service (standard ad events and ad revenue,
// user identification) as this platform provides it: a stand-in that records what it got and
// that tests steer. Nothing leaves the machine.
//
// The caller configures it (package identifier, app ids, an optional access token, the
// low-performance and debug switches and the log level) and starts it; the start answers
// (success, a code and a message) on the service's own thread, as it may on the device, after
// a delay a test sets (at once by default, or never). Events, revenue and identification reach
// it only after a successful start; earlier ones are counted as rejected. A test can make
// sending fail (the Track* calls throw), as a broken service would.
//
// The access token is kept only in memory and is never written to a log.
//
// Thread-safe.

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/services/internal/recent_records.h"
#include "platform/services/internal/service_worker.h"

namespace platform {

class AdAttributionService {
public:
    enum class LogLevel { Info, Warning };
    // The service's standard in-app events used here.
    enum class StandardEvent { InAppAdImpression, InAppAdClick };
    // The service's own name of a standard event.
    static const char* ToString(StandardEvent event);

    struct Config {
        std::string packageName;
        std::string appIds;  // joined by ","
        std::optional<std::string> accessToken;
        bool lowPerformance = false;
        bool debug = false;
        LogLevel logLevel = LogLevel::Warning;
    };
    struct Identity {
        std::string externalId, externalUserName, phoneNumber, email;
    };
    struct Event {
        std::string name;
        std::string eventId;
    };
    using Value = std::variant<std::string, std::int64_t, double, bool>;
    using Properties = std::vector<std::pair<std::string, Value>>;
    struct Revenue {
        Properties properties;
        std::string eventId;
    };
    using StartDone = std::function<void(bool success, int code, const std::string& message)>;

    AdAttributionService() = default;
    ~AdAttributionService();  // Shutdown()
    AdAttributionService(const AdAttributionService&) = delete;
    AdAttributionService& operator=(const AdAttributionService&) = delete;

    // --- The service -----------------------------------------------------------------------
    void Configure(Config config);
    // `onDone` runs on the service's thread when it has answered.
    void Start(StartDone onDone);
    bool IsStarted() const;
    void Identify(Identity identity);
    // Throw std::runtime_error while a test makes sending fail.
    void TrackEvent(StandardEvent event, std::string_view eventId);
    void TrackAdRevenue(Properties properties, std::string_view eventId);

    // --- Controls ----------------------------------------------------------------------------
    // What the next starts answer (default success, code 0, "").
    void SetStartAnswer(bool success, int code = 0, std::string message = {});
    // Starts answer after `seconds` of AdvanceTime (0: at once; empty: never).
    void SetStartDelay(std::optional<double> seconds);
    void SetSendFails(bool fails);
    void AdvanceTime(double seconds);
    void WaitIdle();
    void Shutdown();

    // --- What it got (the latest of each kind: internal::kEventLimit, of ad revenue kRevenueLimit)
    std::vector<Config> Configs() const;
    int StartCount() const;
    std::vector<Identity> Identities() const;
    std::vector<Event> Events() const;
    std::vector<Revenue> Revenues() const;
    int RejectedCount() const;

private:
    mutable std::mutex mutex_;
    bool answerSuccess_ = true;
    int answerCode_ = 0;
    std::string answerMessage_;
    std::optional<double> startDelay_ = 0.0;
    bool sendFails_ = false;
    bool started_ = false;
    int startCount_ = 0;
    int rejected_ = 0;
    std::vector<Config> configs_;
    std::vector<Identity> identities_;
    internal::RecentRecords<Event> events_;
    internal::RecentRecords<Revenue, internal::kRevenueLimit> revenues_;
    internal::ServiceWorker worker_{"ad attribution service"};
};

} // namespace platform
