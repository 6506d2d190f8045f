#pragma once
// ConsentService: the consent-management service as this platform provides it: a stand-in that
// behaves like the device's service and that tests steer.
//
// What the kit uses: Update asks for the consent information (the answer comes later, on another
// thread, as on the device); ConsentStatus / CanRequestAds / PrivacyOptionsRequirementStatus are
// what the service knows now (any thread); LoadAndShowConsentFormIfRequired shows the consent form
// when consent is required and not yet given; ShowPrivacyOptionsForm shows the privacy options.
// Every completion runs exactly once on the service's worker thread, or never when the answer
// never comes (it is dropped at Shutdown).
//
// Controls (any thread): whether the player's region requires consent, the device's hashed id
// (so debug settings that list it as a test device apply), an error for the next updates, when
// answers come (at once, after some seconds of AdvanceTime, or never), what the player does with
// the consent form, and an error for the privacy-options form. Time only passes through
// AdvanceTime, so tests decide exactly when an answer is delivered; WaitIdle blocks until every
// delivered completion has finished running.
//
//   platform::ConsentService consent;
//   consent.SetConsentRequired(true);
//   consent.SetFormOutcome(platform::ConsentService::FormOutcome::Declined);
//   consent.Update({}, [](std::optional<ConsentService::FormError> error) { ... });
//   consent.WaitIdle();

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/internal/service_worker.h"

namespace platform {

class ConsentService {
public:
    enum class Status { Unknown, NotRequired, Required, Obtained };
    enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };
    enum class DebugGeography { Disabled, EEA, NotEEA };
    // What the player does with the consent form when it is shown.
    enum class FormOutcome { Given, Declined, Dismissed, FailedToLoad };

    struct DebugSettings {
        DebugGeography geography = DebugGeography::Disabled;
        std::vector<std::string> testDeviceHashedIds;
    };
    struct RequestParameters {
        bool tagForUnderAgeOfConsent = false;
        std::optional<DebugSettings> debugSettings;
    };
    struct FormError {
        std::string message;
    };
    // Runs once with no error on success, or with the error.
    using Completion = std::function<void(std::optional<FormError>)>;

    ConsentService();
    ~ConsentService();  // Shutdown()
    ConsentService(const ConsentService&) = delete;
    ConsentService& operator=(const ConsentService&) = delete;

    // --- The service ---------------------------------------------------------------------
    // Requests the consent information; `onDone` (may be empty) gets the answer.
    void Update(const RequestParameters& parameters, Completion onDone);
    Status ConsentStatus() const;
    // True once consent is obtained or not required.
    bool CanRequestAds() const;
    PrivacyOptionsRequirement PrivacyOptionsRequirementStatus() const;
    // Shows the consent form when consent is required and not obtained; `onDone` runs when the
    // form step ends (answered, dismissed, not needed, or failed to load).
    void LoadAndShowConsentFormIfRequired(Completion onDone);
    // Shows the privacy-options form; `onDone` runs when it closes.
    void ShowPrivacyOptionsForm(Completion onDone);
    // Named status, as the service reports it: "Unknown", "NotRequired", "Required", "Obtained".
    static const char* ToString(Status status);

    // --- Controls --------------------------------------------------------------------------
    // Whether the player's region requires consent (default false).
    void SetConsentRequired(bool required);
    // The hashed id that debug settings compare with their test devices (default "test-device").
    void SetDeviceHashedId(std::string id);
    // Updates fail with `message` while set (default: they succeed).
    void SetUpdateError(std::optional<std::string> message);
    // Answers of later Update calls come after `seconds` of AdvanceTime (0: at once), or never.
    void SetUpdateDelay(std::optional<double> seconds);
    // What the player does with the consent form (default Given), and after how long.
    void SetFormOutcome(FormOutcome outcome);
    void SetFormDelay(std::optional<double> seconds);
    // The privacy-options form fails with `message` while set.
    void SetPrivacyFormError(std::optional<std::string> message);
    // Lets time pass for answers that wait; delivers the ones that are due.
    void AdvanceTime(double seconds);
    // Blocks until every delivered completion has run.
    void WaitIdle();
    // Stops the worker; completions not yet delivered are dropped. Idempotent.
    void Shutdown();

    // What the kit asked for (for tests).
    int UpdateCount() const;
    int FormShowCount() const;  // consent forms actually shown
    std::optional<RequestParameters> LastParameters() const;

private:
    bool IsTestDevice(const RequestParameters& parameters) const;  // under lock

    mutable std::mutex mutex_;  // guards the state below; answers take it on the worker
    Status status_ = Status::Unknown;
    bool consentRequired_ = false;
    bool informationReceived_ = false;
    bool privacyRequired_ = false;  // consent was required at the last answer
    std::string deviceHashedId_ = "test-device";
    std::optional<std::string> updateError_;
    std::optional<double> updateDelay_ = 0.0;
    FormOutcome formOutcome_ = FormOutcome::Given;
    std::optional<double> formDelay_ = 0.0;
    std::optional<std::string> privacyFormError_;
    int updateCount_ = 0;
    int formShowCount_ = 0;
    std::optional<RequestParameters> lastParameters_;
    // Last, so it stops (and joins) before the state its answers touch goes away.
    internal::ServiceWorker worker_{"consent service"};
};

} // namespace platform
