/*
 * Turns the consent service's asynchronous answers into main-thread callbacks, analytics events
 * and one cached flag that says whether ads may be requested. A request captures the manager and
 * the service on the calling thread; the service's completion copies out what it needs and queues
 * the rest on MainThreadExecutor. The consent update leaves the flag alone: it turns true when a
 * read finds the service allowing ads, when the service allows them after the form step, or by
 * SetCanRequestAds.
 */
#include "services/consent/google_ump_manager.h"

#include <atomic>
#include <utility>

#include "services/analytics/i_analytics_logger.h"
#include "services/core/main_thread_executor.h"
#include "services/core/sdk_service_slot.h"
#include "services/data/data_sdk_manager.h"
#include "services/data/sdk_keys.h"
#include "services/utils/sdk_logger.h"

namespace {

using platform::ConsentService;
using Event = SdkKeys::Event;

std::atomic<bool> g_cachedCanRequestAds{false};
SdkServiceSlot<ConsentService> g_service;

// Without this reset, a true cached under one engine would still allow ads under the next.
SdkEngineReset& StaticsReset() {
    static SdkEngineReset reset([] { g_cachedCanRequestAds.store(false); });
    return reset;
}

// What one answer of the service hands to the main thread.
struct Outcome {
    // Being set is what marks a failure, so an error with an empty message still counts as one.
    std::optional<std::string> error;
    std::string status;  // the service's status name at the answer
};

// Runs on the service's thread; `service` is alive while its completions run.
Outcome Capture(const ConsentService& service, const std::optional<ConsentService::FormError>& error) {
    return Outcome{error ? std::optional<std::string>(error->message) : std::nullopt,
                   ConsentService::ToString(service.ConsentStatus())};
}

void LogOutcome(std::string_view successEvent, std::string_view failedEvent, const Outcome& outcome) {
    if (outcome.error) {
        IAnalyticsLogger::Log(failedEvent, {{std::string(Event::ParamStatus), outcome.status},
                                            {std::string(Event::ParamMessage), *outcome.error}});
    } else {
        IAnalyticsLogger::Log(successEvent, {{std::string(Event::ParamStatus), outcome.status}});
    }
}

} // namespace

bool GoogleUmpManager::CanRequestAds() {
    StaticsReset().Arm();
    // Only a true is cached. With service answers false, false, true, the first three reads ask
    // the service and the fourth does not.
    if (g_cachedCanRequestAds.load()) return true;
    bool answer = Service().CanRequestAds();
    if (answer) g_cachedCanRequestAds.store(true);
    return answer;
}

// Storing true skips the service from then on; storing false forbids nothing, since the next
// CanRequestAds asks the service again.
void GoogleUmpManager::SetCanRequestAds(bool value) {
    StaticsReset().Arm();
    g_cachedCanRequestAds.store(value);
}

platform::ConsentService& GoogleUmpManager::Service() {
    // The default is made on the main thread (first use comes from the kit's start-up); service
    // threads only read it afterwards.
    return g_service.Get();
}

void GoogleUmpManager::UseService(std::shared_ptr<platform::ConsentService> service) {
    g_service.Use(std::move(service));
}

void GoogleUmpManager::UpdateConsentStatus(std::function<void()> onUpdateCompleted) {
    IAnalyticsLogger::Log(Event::UmpUpdate);

    ConsentService::RequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = false;
    // Test devices are handed over only together with the forced EEA geography; otherwise the
    // debug settings stay unset.
    if (DataSdkManager::UmpSettings::IsEnableDebugGeo()) {
        parameters.debugSettings = ConsentService::DebugSettings{ConsentService::DebugGeography::EEA,
                                                                 DataSdkManager::UmpSettings::TestDevices()};
    }

    platform::Ref<platform::Object> self(this);
    ConsentService* service = &Service();
    service->Update(parameters, [self, service, onUpdateCompleted = std::move(onUpdateCompleted)](
                                    std::optional<ConsentService::FormError> error) {
        // On the service's thread: only hand the payload over.
        Outcome outcome = Capture(*service, error);
        // Bound to this manager: if it is gone before the drain, neither the callback nor the
        // event happens, so a caller that waits needs its own time limit.
        MainThreadExecutor::Execute(self, [onUpdateCompleted, outcome] {
            if (onUpdateCompleted) onUpdateCompleted();
            LogOutcome(Event::UmpUpdateSuccess, Event::UmpUpdateFailed, outcome);
        });
    });
}

void GoogleUmpManager::LoadShowConsent() {
    IAnalyticsLogger::Log(Event::UmpLoadShow);
    platform::Ref<platform::Object> self(this);
    ConsentService* service = &Service();
    service->LoadAndShowConsentFormIfRequired([self, service](std::optional<ConsentService::FormError> error) {
        Outcome outcome = Capture(*service, error);
        // Read here, when the form step ends, and carried over as a plain value, so the main
        // thread need not touch the service.
        bool serviceAllows = service->CanRequestAds();
        MainThreadExecutor::Execute(self, [outcome, serviceAllows] {
            // What the service says after the form, not "the form step ended": a form that
            // failed, or was closed unanswered, has not made ads requestable.
            if (serviceAllows) g_cachedCanRequestAds.store(true);
            LogOutcome(Event::UmpLoadShowSuccess, Event::UmpLoadShowFailed, outcome);
        });
    });
}

void GoogleUmpManager::ShowPrivacyOptionsForm(std::function<void(const std::string&)> onComplete) {
    platform::Ref<platform::Object> self(this);
    Service().ShowPrivacyOptionsForm([self, onComplete = std::move(onComplete)](
                                         std::optional<ConsentService::FormError> error) {
        // Success becomes the empty text. This path sends no analytics event and leaves the cached
        // flag as it was.
        std::string message = error ? error->message : std::string();
        MainThreadExecutor::Execute(self, [onComplete, message] {
            if (onComplete) onComplete(message);
        });
    });
}

bool GoogleUmpManager::IsNeedEnablePrivacyButton() const {
    return Service().PrivacyOptionsRequirementStatus() == ConsentService::PrivacyOptionsRequirement::Required;
}
