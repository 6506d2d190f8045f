/*
 * Starts the social ads service and reports ad impressions with their revenue to it. Awake makes
 * revenue_ the current ISocialAdRevenue, and Uninstall takes it back. Initialize either requests a
 * start, whose answer is passed through MainThreadExecutor, or adopts a service that is already
 * running; both ways end in Complete. Revenue is accepted only after a successful start and is
 * otherwise dropped, not queued.
 */
#include "services/analytics/facebook_manager.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "services/analytics/sdk_param_value.h"
#include "services/core/main_thread_executor.h"
#include "services/core/sdk_service_slot.h"
#include "services/data/sdk_debug_switch.h"
#include "services/utils/sdk_logger.h"

namespace {

using platform::SocialAdsService;

constexpr std::string_view kPrefix = "FacebookManager: ";

SdkServiceSlot<SocialAdsService> g_service;

bool DebugOn() { return SdkDebugOn(SdkDebugSwitch::Facebook); }

void Always(std::string_view message) { SdkLogger::Log(std::string(kPrefix) + std::string(message)); }
void Debug(std::string_view message) {
    if (DebugOn()) SdkLogger::Log(std::string(kPrefix) + std::string(message));
}
void DebugWarning(std::string_view message) {
    if (DebugOn()) SdkLogger::LogWarning(std::string(kPrefix) + std::string(message));
}

// Sends the impression; a revenue that is not a positive finite number is dropped (with a debug
// line), never changed into another value.
void Send(double revenue, std::string_view currency, std::string_view adNetwork, std::string_view adFormat,
          std::string_view adUnitId) {
    // isfinite is needed for infinity, which would pass the > 0 test; NaN fails both.
    if (!(std::isfinite(revenue) && revenue > 0)) {
        Debug("LogAdRevenue: revenue " + SdkParamText(revenue) + " is not above 0, not reported");
        return;
    }
    // The revenue travels as the event's own value, narrowed to float, and the currency as a
    // parameter.
    FacebookManager::Service().LogAppEvent("AdImpression", static_cast<float>(revenue),
                                           {{"ad_network", std::string(adNetwork)},
                                            {"ad_format", std::string(adFormat)},
                                            {"ad_unit_name", std::string(adUnitId)},
                                            {"fb_currency", std::string(currency)}});
}

} // namespace

platform::SocialAdsService& FacebookManager::Service() { return g_service.Get(); }

void FacebookManager::UseService(std::shared_ptr<platform::SocialAdsService> service) {
    g_service.Use(std::move(service));
}

FacebookManager::~FacebookManager() { Uninstall(); }

void FacebookManager::Awake() {
    SdkMonoSingleton::Awake();
    // Marks the launch, so that the first pause notice does not activate the app a second time.
    _isAwake = true;
    if (IsInstance()) ISocialAdRevenue::SetCurrent(&revenue_);
}

void FacebookManager::OnDestroy() { Uninstall(); }

void FacebookManager::Uninstall() {
    // Runs from both OnDestroy and the destructor; the comparison makes the second call do nothing
    // and spares a reporter installed by another object.
    if (ISocialAdRevenue::Current() == &revenue_) ISocialAdRevenue::SetCurrent(nullptr);
}

void FacebookManager::Initialize(std::function<void()> onInitialized) {
    if (onInitialized) OnInitialized.Subscribe(std::move(onInitialized));
    // Only success ends here. After a failed start the flag is false, so calling Initialize again
    // makes a new attempt.
    if (isInitialized_ == true) {
        Complete();
        return;
    }
    Always("Initializing");
    SocialAdsService& service = Service();
    if (!service.IsInitialized()) {
        platform::Ref<platform::Object> self(this);
        // The answer may come on the service's thread: only hand it over.
        service.Init([self, this] { MainThreadExecutor::Execute(self, [this] { OnServiceInitialized(); }); });
        Always("Start initialization");
    } else {
        // No callback will come from a service that is already running, so activation and
        // completion are done here.
        service.ActivateApp();
        isInitialized_ = true;
        Complete();
        Always("Already initialized");
    }
}

void FacebookManager::OnServiceInitialized() {
    SocialAdsService& service = Service();
    bool initialized = service.IsInitialized();
    if (initialized) service.ActivateApp();
    isInitialized_ = initialized;
    Complete();
}

// Raises OnInitialized after a failure too, so subscribers cannot take the call as proof of
// success. The flag must be set beforehand, since the log line reads it.
void FacebookManager::Complete() {
    Always(std::string("Initialization ") + (isInitialized_ == true ? "succeeded" : "failed"));
    OnInitialized.Raise();
    OnInitialized.Clear();
}

void FacebookManager::OnApplicationPause(bool paused) {
    // After Awake, a first resume notice only clears the flag; a following pause and resume then
    // activates the app. A pause as the first notice clears it as well.
    if (!paused && !_isAwake) {
        Debug("Activating Facebook SDK on app resume");
        if (Service().IsInitialized()) Service().ActivateApp();
    }
    _isAwake = false;
}

void FacebookManager::LogAdRevenue(double revenue, std::string_view currency, std::string_view adNetwork,
                                   std::string_view adFormat, std::string_view adUnitId) {
    FacebookManager* instance = Instance();
    if (instance == nullptr || instance->isInitialized_ != true) {
        DebugWarning("LogAdRevenue: SDK not initlized");
        return;
    }
    try {
        // An exception from the service is logged here so that it does not reach the code
        // reporting the ad.
        Send(revenue, currency, adNetwork, adFormat, adUnitId);
    } catch (const std::exception& e) {
        SdkLogger::LogException(e);
    }
    // Records the request, not its delivery: it is also written when Send dropped the revenue or
    // threw.
    Debug("LogAdRevenue: " + SdkParamText(revenue) + " | " + std::string(currency) + " | " + std::string(adNetwork) +
          " | " + std::string(adFormat) + " | UnitID: " + std::string(adUnitId));
}
