#pragma once
// SocialAdsService: the social advertising service (initialisation, application activation,
// app events with a value to sum) as this platform provides it: a stand-in that records what it
// got and that tests steer. Nothing leaves the machine.
//
// Init answers on the service's own thread, as it may on the device, after a delay a test sets
// (at once by default, or never); the service then counts as initialised unless a test made it
// refuse. Activations and app events reach it only once it is initialised; earlier ones are
// counted as rejected. A test can make sending fail (LogAppEvent throws), as a broken service
// would.
//
//   platform::SocialAdsService social;
//   social.Init([] { ... });          // on the service's thread, later
//   social.AdvanceTime(0.5);
//   social.WaitIdle();
//
// Thread-safe.

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/internal/recent_records.h"
#include "platform/services/internal/service_worker.h"

namespace platform {

class SocialAdsService {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    struct AppEvent {
        std::string name;
        std::optional<float> valueToSum;
        Parameters parameters;
    };

    SocialAdsService() = default;
    ~SocialAdsService();  // Shutdown()
    SocialAdsService(const SocialAdsService&) = delete;
    SocialAdsService& operator=(const SocialAdsService&) = delete;

    // --- The service -----------------------------------------------------------------------
    // Starts initialising; `onInitDone` runs on the service's thread when it has answered.
    void Init(std::function<void()> onInitDone);
    bool IsInitialized() const;
    // The application came to the foreground.
    void ActivateApp();
    // One app event; throws std::runtime_error while a test makes sending fail.
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum, Parameters parameters);

    // --- Controls ----------------------------------------------------------------------------
    // Whether the next Init answers count as initialised (default true).
    void SetInitSucceeds(bool succeeds);
    // Init answers after `seconds` of AdvanceTime (0: at once; empty: never).
    void SetInitDelay(std::optional<double> seconds);
    void SetSendFails(bool fails);
    void AdvanceTime(double seconds);
    // Blocks until every delivered answer has run.
    void WaitIdle();
    // Stops the service's thread; answers not yet delivered are dropped.
    void Shutdown();

    // --- What it got (the latest internal::kRevenueLimit app events) -------------------------
    int InitCount() const;
    int ActivateCount() const;
    std::vector<AppEvent> AppEvents() const;
    // Activations and events sent before initialisation (a caller's fault).
    int RejectedCount() const;

private:
    mutable std::mutex mutex_;
    bool succeeds_ = true;
    std::optional<double> initDelay_ = 0.0;
    bool sendFails_ = false;
    bool initialized_ = false;
    int initCount_ = 0;
    int activateCount_ = 0;
    int rejected_ = 0;
    // The game sends it ad impressions only, so it keeps what an ad revenue list keeps.
    internal::RecentRecords<AppEvent, internal::kRevenueLimit> events_;
    internal::ServiceWorker worker_{"social ads service"};
};

} // namespace platform
