/*
 * Plays a consent service whose answers arrive later on a worker thread. Requests and settings
 * change the shared state under one mutex, and each request queues a job on the worker. That job
 * takes the same mutex to record its result, then releases it before calling the completion. An
 * update has to succeed before a consent form can be shown, since until then the status is
 * Unknown.
 */
#include "platform/services/consent_service.h"

#include <algorithm>
#include <utility>

#include "platform/log.h"

namespace platform {

ConsentService::ConsentService() = default;

// Stops the worker first, so no queued job can use this object while its members are destroyed.
ConsentService::~ConsentService() { Shutdown(); }

const char* ConsentService::ToString(Status status) {
    switch (status) {
        case Status::Unknown: return "Unknown";
        case Status::NotRequired: return "NotRequired";
        case Status::Required: return "Required";
        case Status::Obtained: return "Obtained";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "Unknown";
}

// The job holds its own copy of the parameters, because the caller's reference may be gone by the
// time the answer comes. Scheduling under the mutex is fine: a job that starts at once just waits
// at its own lock until this call returns.
void ConsentService::Update(const RequestParameters& parameters, Completion onDone) {
    std::lock_guard lock(mutex_);
    ++updateCount_;
    lastParameters_ = parameters;
    // The region and the debug settings are judged when the answer comes, as a server would.
    worker_.Schedule(updateDelay_, [this, parameters, onDone = std::move(onDone)] {
        std::optional<FormError> error;
        {
            std::lock_guard inner(mutex_);
            // A failed update leaves the status and the privacy requirement as they were, so an
            // earlier good answer stays valid.
            if (updateError_) {
                error = FormError{*updateError_};
            } else {
                bool required = consentRequired_;
                // The test for debugSettings must come first, as IsTestDevice dereferences it. On
                // a listed device EEA forces consent and NotEEA lifts it, while Disabled keeps the
                // region's setting.
                if (parameters.debugSettings && IsTestDevice(parameters)) {
                    if (parameters.debugSettings->geography == DebugGeography::EEA) required = true;
                    if (parameters.debugSettings->geography == DebugGeography::NotEEA) required = false;
                }
                informationReceived_ = true;
                privacyRequired_ = required;
                // An answer already given survives later updates; only privacyRequired_ follows
                // the new result. With status Obtained and required false, the status stays
                // Obtained but the privacy form is no longer offered.
                if (status_ != Status::Obtained) status_ = required ? Status::Required : Status::NotRequired;
            }
        }
        // Runs after the inner lock is gone, because the completion may call back into this
        // service and the mutex is not recursive.
        if (onDone) onDone(error);
    });
}

ConsentService::Status ConsentService::ConsentStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

bool ConsentService::CanRequestAds() const {
    std::lock_guard lock(mutex_);
    return status_ == Status::Obtained || status_ == Status::NotRequired;
}

ConsentService::PrivacyOptionsRequirement ConsentService::PrivacyOptionsRequirementStatus() const {
    std::lock_guard lock(mutex_);
    // Without one successful update, a false privacyRequired_ means nothing yet, so it must not be
    // reported as NotRequired.
    if (!informationReceived_) return PrivacyOptionsRequirement::Unknown;
    return privacyRequired_ ? PrivacyOptionsRequirement::Required : PrivacyOptionsRequirement::NotRequired;
}

void ConsentService::LoadAndShowConsentFormIfRequired(Completion onDone) {
    std::lock_guard lock(mutex_);
    if (status_ == Status::Unknown) {
        // Even an immediate result goes through the worker, so the completion never runs inside
        // this call, where mutex_ is still held.
        worker_.Schedule(0.0, [onDone = std::move(onDone)] {
            if (onDone) onDone(FormError{"Consent information is not available: request it first"});
        });
        return;
    }
    // Obtained and NotRequired both end here as success, with no form shown or counted.
    if (status_ != Status::Required) {
        worker_.Schedule(0.0, [onDone = std::move(onDone)] {
            if (onDone) onDone(std::nullopt);
        });
        return;
    }
    // The outcome is fixed when the form is requested, so a later SetFormOutcome affects only
    // later forms. The count also rises now, before the form delay has passed.
    FormOutcome outcome = formOutcome_;
    if (outcome != FormOutcome::FailedToLoad) ++formShowCount_;
    worker_.Schedule(formDelay_, [this, outcome, onDone = std::move(onDone)] {
        std::optional<FormError> error;
        {
            std::lock_guard inner(mutex_);
            switch (outcome) {
                case FormOutcome::Given:
                case FormOutcome::Declined:  // a refusal is an answer too: limited ads may run
                    status_ = Status::Obtained;
                    break;
                case FormOutcome::Dismissed:  // closed without an answer: still required
                    break;
                case FormOutcome::FailedToLoad:
                    error = FormError{"Consent form failed to load"};
                    break;
            }
        }
        if (onDone) onDone(error);
    });
}

void ConsentService::ShowPrivacyOptionsForm(Completion onDone) {
    std::lock_guard lock(mutex_);
    std::optional<FormError> error;
    // A set error wins over the check for whether the form is required.
    if (privacyFormError_) error = FormError{*privacyFormError_};
    else if (!informationReceived_ || !privacyRequired_) error = FormError{"Privacy options form is not required"};
    // Errors skip the form delay and arrive at once. Otherwise formDelay_ applies, and an empty
    // one means the completion never runs.
    worker_.Schedule(error ? std::optional<double>(0.0) : formDelay_, [error, onDone = std::move(onDone)] {
        if (onDone) onDone(error);
    });
}

void ConsentService::SetConsentRequired(bool required) {
    std::lock_guard lock(mutex_);
    consentRequired_ = required;
}

void ConsentService::SetDeviceHashedId(std::string id) {
    std::lock_guard lock(mutex_);
    deviceHashedId_ = std::move(id);
}

void ConsentService::SetUpdateError(std::optional<std::string> message) {
    std::lock_guard lock(mutex_);
    updateError_ = std::move(message);
}

void ConsentService::SetUpdateDelay(std::optional<double> seconds) {
    std::lock_guard lock(mutex_);
    updateDelay_ = seconds;
}

void ConsentService::SetFormOutcome(FormOutcome outcome) {
    std::lock_guard lock(mutex_);
    formOutcome_ = outcome;
}

void ConsentService::SetFormDelay(std::optional<double> seconds) {
    std::lock_guard lock(mutex_);
    formDelay_ = seconds;
}

void ConsentService::SetPrivacyFormError(std::optional<std::string> message) {
    std::lock_guard lock(mutex_);
    privacyFormError_ = std::move(message);
}

void ConsentService::AdvanceTime(double seconds) { worker_.AdvanceTime(seconds); }

void ConsentService::WaitIdle() { worker_.WaitIdle(); }

// Must not take mutex_: joining waits for a running job, and that job may itself be waiting for
// mutex_. WaitIdle stays lock-free here for the same reason.
void ConsentService::Shutdown() { worker_.Shutdown(); }

int ConsentService::UpdateCount() const {
    std::lock_guard lock(mutex_);
    return updateCount_;
}

int ConsentService::FormShowCount() const {
    std::lock_guard lock(mutex_);
    return formShowCount_;
}

std::optional<ConsentService::RequestParameters> ConsentService::LastParameters() const {
    std::lock_guard lock(mutex_);
    return lastParameters_;
}

// Needs debugSettings to be set and mutex_ to be held by the caller. The id must match a listed
// one exactly.
bool ConsentService::IsTestDevice(const RequestParameters& parameters) const {
    const auto& ids = parameters.debugSettings->testDeviceHashedIds;
    return std::find(ids.begin(), ids.end(), deviceHashedId_) != ids.end();
}

} // namespace platform
