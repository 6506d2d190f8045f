/*
 * Configures the attribution service, holds back its start until consent passes or the wait runs
 * out, and then sends what was logged meanwhile. Two flags mark the stages: isInitialized_ means
 * configured, isStarted_ decides whether LogEvent sends or queues. Initialize launches the waiting
 * routine, which ends in StartService, where the start callback runs and the queue is drained. The
 * object also registers itself as the service's conversion receiver, so it has to withdraw when it
 * is destroyed.
 */
#include "services/analytics/appsflyer_manager.h"

#include <utility>

#include "services/analytics/sdk_event_utils.h"
#include "services/consent/google_ump_manager.h"
#include "services/core/sdk_service_slot.h"
#include "services/data/data_sdk_manager.h"
#include "services/data/sdk_debug_switch.h"
#include "services/utils/sdk_logger.h"

namespace {

using platform::AttributionService;

SdkServiceSlot<AttributionService> g_service;

bool DebugOn() { return SdkDebugOn(SdkDebugSwitch::Analytics); }

// Without automatic consent in the settings there is nothing to wait for, and GoogleUmpManager is
// not asked at all.
bool ConsentPassed() { return !DataSdkManager::IsSdkAutoUmp() || GoogleUmpManager::CanRequestAds(); }

} // namespace

platform::AttributionService& AppsflyerManager::Service() { return g_service.Get(); }

void AppsflyerManager::UseService(std::shared_ptr<platform::AttributionService> service) {
    g_service.Use(std::move(service));
}

platform::AttributionService::MediationKind AppsflyerManager::GetNetworkType(Vexlo::Data::AdNetwork adNetwork) {
    using Kind = AttributionService::MediationKind;
    switch (adNetwork) {
        case Vexlo::Data::AdNetwork::Admob: return Kind::GoogleAdMob;
        case Vexlo::Data::AdNetwork::IronSource: return Kind::IronSource;
        case Vexlo::Data::AdNetwork::AppLovin: return Kind::ApplovinMax;
        default: return Kind::Custom;
    }
}

void AppsflyerManager::Initialize(std::function<void()> onInitialized, std::function<void()> onStartSuccess) {
    if (onInitialized) OnInitialized.Subscribe(std::move(onInitialized));
    if (onStartSuccess) onStartSuccess_ = std::move(onStartSuccess);
    // Returning from here keeps a repeated call from configuring again and launching a second
    // wait, which would start the service twice.
    if (isInitialized_ == true) {
        CompleteInitialize();
        // Only once started: a start callback given while consent is still awaited runs then.
        if (isStarted_ == true) CompleteStart();
        return;
    }
    SdkLogger::Log("AppsflyerManager: Initializing");
    // Kept for the life of this sink, so a service installed later through UseService does not
    // receive the events of one configured here.
    service_ = g_service.Shared();
    service_->SetDebug(DataSdkManager::Appsflyer::IsDebug());
    service_->Configure(DataSdkManager::Appsflyer::DevKey(), DataSdkManager::Appsflyer::AppId(), this);
    service_->SetConsentStringReading(true);
    // Configured before the wait starts, so a wait that passes at its first test reports the
    // start as the success it is.
    isInitialized_ = true;
    StartRoutine(WaitConsentThenStart());
    // If the routine passes its first test inside StartRoutine, the start callback has already run
    // by now, ahead of the OnInitialized subscribers.
    CompleteInitialize();
}

platform::Routine AppsflyerManager::WaitConsentThenStart() {
    // The tracking permission counts as passed on this platform.
    const int steps = static_cast<int>(kConsentWaitSeconds / kConsentStepSeconds + 0.5f);
    bool consentPassed = false;
    for (int step = 0;; ++step) {
        if (!consentPassed) consentPassed = ConsentPassed();
        if (consentPassed || step >= steps) break;
        co_yield platform::WaitForSecondsRealtime{kConsentStepSeconds};
    }
    // Reached by both exits of the loop: consent passed, or all waits used up.
    StartService();
}

void AppsflyerManager::StartService() {
    service_->Start();
    SdkLogger::Log("AppsflyerManager: Start SDK completed");
    // Must be set before the drain below, or LogEvent would put each event back in the queue.
    isStarted_ = true;
    // Runs before the drain, so an event logged from the start callback goes out ahead of the
    // queued ones.
    CompleteStart();
    std::vector<QueuedEvent> copy;
    // Swapping empties the member queue first, so the loop runs over a list that nothing called
    // from LogEvent can change.
    copy.swap(queuedEvents_);
    for (const QueuedEvent& event : copy) LogEvent(event.EventName, event.Params);
}

void AppsflyerManager::CompleteInitialize() {
    if (DebugOn()) {
        SdkLogger::Log(std::string("AppsflyerManager: Initialization ") +
                       (isInitialized_ == true ? "succeeded" : "failed"));
    }
    OnInitialized.Raise();
    OnInitialized.Clear();
}

void AppsflyerManager::CompleteStart() {
    if (DebugOn()) {
        SdkLogger::Log(std::string("AppsflyerManager: StartSDK ") + (isInitialized_ == true ? "succeeded" : "failed"));
    }
    // Taken out of the member before the call, so it runs once and a new callback set from inside
    // it is kept. The explicit nullptr is needed because a moved-from std::function has an
    // unspecified state.
    std::function<void()> callback = std::move(onStartSuccess_);
    onStartSuccess_ = nullptr;
    if (callback) callback();
}

void AppsflyerManager::LogEvent(std::string_view eventName, const SdkParams& paramValues) {
    if (isStarted_ != true) {
        if (DebugOn()) {
            SdkLogger::Log("AppsflyerManager:LogEvent: Event is queued " +
                           SdkEventUtils::ConvertEventToString(eventName, paramValues));
        }
        // When full, the newest event is the one dropped: the first 100 stay and the 101st is
        // lost.
        if (queuedEvents_.size() >= LimitQueuedEvents) {
            SdkLogger::LogWarning("AppsflyerManager:LogEvent: QueuedEvents has reached the limit of 100");
            return;
        }
        // The name is copied because the view may not outlive this call.
        queuedEvents_.push_back(QueuedEvent{std::string(eventName), paramValues});
        return;
    }
    if (DebugOn()) {
        SdkLogger::Log("AppsflyerManager:LogEvent: " + SdkEventUtils::ConvertEventToString(eventName, paramValues));
    }
    AttributionService::Values values;
    for (const auto& [name, value] : paramValues) values.emplace_back(name, SdkParamText(value));
    service_->LogEvent(eventName, std::move(values));
}

void AppsflyerManager::LogAdRevenue(std::string_view monetizationNetwork, Vexlo::Data::AdNetwork mediationNetwork,
                                    double revenue, std::string_view revenueCurrency, std::string_view adUnit,
                                    std::string_view adType, std::string_view placement,
                                    std::string_view countryCode) {
    if (isStarted_ != true) {
        SdkLogger::LogError("AppsflyerManager:LogAdRevenue: SDK not started");
        return;
    }
    if (revenueCurrency.empty()) {
        SdkLogger::LogError("AppsflyerManager:LogAdRevenue: RevenueCurrency is empty");
        return;
    }
    // Ad unit and type are sent even when empty, while country and placement are left out if they
    // have no text.
    AttributionService::Values additional{{"ad_unit", std::string(adUnit)}, {"ad_type", std::string(adType)}};
    if (!countryCode.empty()) additional.emplace_back("country", std::string(countryCode));
    if (!placement.empty()) additional.emplace_back("placement", std::string(placement));

    AttributionService::RevenueRecord record;
    record.monetizationNetwork = monetizationNetwork.empty() ? std::string("None") : std::string(monetizationNetwork);
    record.mediation = GetNetworkType(mediationNetwork);
    record.currency = std::string(revenueCurrency);
    record.revenue = revenue;
    // Both are passed without a move because the debug line below still reads them.
    service_->LogAdRevenue(record, additional);

    if (DebugOn()) {
        SdkParams shown{{"adMediation", std::string(Vexlo::Data::ToString(mediationNetwork))},
                        {"adMonetization", record.monetizationNetwork},
                        {"revenue", revenue},
                        {"currency", record.currency}};
        for (const auto& [name, value] : additional) shown.emplace_back(name, value);
        SdkLogger::Log("AppsflyerManager:LogAdRevenue: " + SdkEventUtils::ConvertDicParamsToString(shown));
    }
}

// The callbacks come from the service this sink configured, and are written to that service's
// log: never to whatever the global lookup would make or hold by now.
void AppsflyerManager::WriteToServiceLog(const std::string& line) {
    if (service_) service_->WriteLog(line);
}
void AppsflyerManager::OnConversionDataSuccess(const std::string& data) {
    WriteToServiceLog("didReceiveConversionData: " + data);
}
void AppsflyerManager::OnConversionDataFail(const std::string& error) {
    WriteToServiceLog("didReceiveConversionDataWithError: " + error);
}
void AppsflyerManager::OnAppOpenAttribution(const std::string& data) {
    WriteToServiceLog("onAppOpenAttribution: " + data);
}
void AppsflyerManager::OnAppOpenAttributionFailure(const std::string& error) {
    WriteToServiceLog("onAppOpenAttributionFailure: " + error);
}

void AppsflyerManager::OnDestroy() {
    // The service must not call a receiver that is gone.
    if (service_) service_->Configure(service_->DevKey(), service_->AppId(), nullptr);
}
