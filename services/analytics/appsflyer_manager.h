#pragma once
// AppsflyerManager: the attribution sink: feeds the attribution service with events (text
// values) and ad revenue reports, and receives its conversion callbacks.
//
// A scene component the analytics facade is given (not a kit singleton). Initialize configures
// the service at once (IsInitialized true) and then, in a timed routine, waits until consent
// allows it (at most 60 s of real time, tested every 0.1 s; at once when the settings do not
// ask for automatic consent) before starting it (IsStarted true). Events logged before the
// start wait in a queue of at most 100 and are sent in arrival order when it starts; ad revenue
// before the start is dropped with an error line.
//
//   appsflyer->Initialize(nullptr, [] { /* started */ });
//   appsflyer->LogEvent("pvp_win", {{"level_id", 3}});
//
// Main thread only. The routine stops with the component's object.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/services/attribution_service.h"
#include "services/analytics/sdk_param_value.h"
#include "services/core/sdk_event.h"
#include "services/data/ad_enums.h"

class AppsflyerManager : public platform::Component, public platform::AttributionService::ConversionReceiver {
public:
    static constexpr std::size_t LimitQueuedEvents = 100;
    // Consent wait: budget and test step, in real seconds.
    static constexpr float kConsentWaitSeconds = 60.0f;
    static constexpr float kConsentStepSeconds = 0.1f;

    struct QueuedEvent {
        std::string EventName;
        SdkParams Params;
    };

    // Raised once when configuring has ended, then cleared.
    SdkEvent<> OnInitialized;

    // True once the service has been configured.
    std::optional<bool> IsInitialized() const { return isInitialized_; }
    // True once the service has been started; events are sent only from then on.
    std::optional<bool> IsStarted() const { return isStarted_; }

    // Configures the service and starts the consent wait. `onInitialized` joins OnInitialized;
    // `onStartSuccess`, when given, replaces the one callback run when the service has started.
    // Called again after configuring, it only runs the completions that are due.
    void Initialize(std::function<void()> onInitialized = {}, std::function<void()> onStartSuccess = {});

    // Sends the event with every value as invariant text (absent values as ""), or queues it
    // until the service has started.
    void LogEvent(std::string_view eventName, const SdkParams& paramValues = {});
    // One ad revenue report; dropped with an error line before the start or without currency.
    void LogAdRevenue(std::string_view monetizationNetwork, Vexlo::Data::AdNetwork mediationNetwork, double revenue,
                      std::string_view revenueCurrency, std::string_view adUnit, std::string_view adType,
                      std::string_view placement, std::string_view countryCode);

    // The service's mediation kind for a network (Custom for anything it does not know).
    static platform::AttributionService::MediationKind GetNetworkType(Vexlo::Data::AdNetwork adNetwork);

    std::size_t QueuedCount() const { return queuedEvents_.size(); }

    // The attribution service in use: the one installed by UseService, else a stand-in made on
    // first use. Dropped at engine shutdown.
    static platform::AttributionService& Service();
    static void UseService(std::shared_ptr<platform::AttributionService> service);

    // The service's conversion callbacks: written to the configured service's own log only
    // (nothing before Initialize configured one).
    void OnConversionDataSuccess(const std::string& data) override;
    void OnConversionDataFail(const std::string& error) override;
    void OnAppOpenAttribution(const std::string& data) override;
    void OnAppOpenAttributionFailure(const std::string& error) override;

protected:
    void OnDestroy() override;

private:
    platform::Routine WaitConsentThenStart();
    void StartService();
    void CompleteInitialize();
    void CompleteStart();
    void WriteToServiceLog(const std::string& line);

    std::optional<bool> isInitialized_;
    std::optional<bool> isStarted_;
    std::function<void()> onStartSuccess_;
    std::vector<QueuedEvent> queuedEvents_;
    std::shared_ptr<platform::AttributionService> service_;  // the configured one
};
