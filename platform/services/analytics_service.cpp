/*
 * Records events and user properties, but only while the latest answered dependency check has said
 * Available. A check takes its delay on the caller's thread and hands the worker a job, which
 * stores the status and then calls back. AdvanceTime drives the worker's clock, so a delayed check
 * needs it before anything is accepted. One mutex guards settings, gate and records, and readers
 * get copies.
 */
#include "platform/services/analytics_service.h"

#include <utility>

namespace platform {

const char* AnalyticsService::ToString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::Missing: return "Missing";
        case DependencyStatus::Disabled: return "Disabled";
        case DependencyStatus::UpdateRequired: return "UpdateRequired";
        case DependencyStatus::Other: return "Other";
    }
    return "Other";
}

AnalyticsService::AnalyticsService() = default;

AnalyticsService::~AnalyticsService() { Shutdown(); }

void AnalyticsService::CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) {
    std::optional<double> delay;
    {
        std::lock_guard lock(mutex_);
        ++checkCount_;
        // The delay is fixed when the check is asked for, so a later SetCheckDelay leaves this
        // check alone.
        delay = checkDelay_;
    }
    worker_.Schedule(delay, [this, onDone = std::move(onDone)] {
        DependencyStatus status;
        {
            std::lock_guard lock(mutex_);
            // The status is read when the answer runs, so SetDependencyStatus still affects a
            // check that is waiting.
            status = answer_;
            // A later check can close the gate again: Available, then Missing, leaves this false
            // and the next LogEvent is counted as rejected.
            available_ = status == DependencyStatus::Available;
        }
        // Called after the lock is released and the gate is set, so the callback can log events at
        // once without deadlocking on the mutex.
        if (onDone) onDone(status);
    });
}

bool AnalyticsService::IsAvailable() const {
    std::lock_guard lock(mutex_);
    return available_;
}

void AnalyticsService::SetReportUncaughtExceptionsAsFatal(bool fatal) {
    std::lock_guard lock(mutex_);
    fatal_ = fatal;
}

void AnalyticsService::LogEvent(std::string_view name, std::vector<Parameter> parameters) {
    std::lock_guard lock(mutex_);
    if (!available_) {
        ++rejected_;
        return;
    }
    events_.Add(Event{std::string(name), std::move(parameters)});
}

void AnalyticsService::SetUserProperty(std::string_view name, std::string_view value) {
    std::lock_guard lock(mutex_);
    if (!available_) {
        ++rejected_;
        return;
    }
    properties_[std::string(name)] = std::string(value);
}

void AnalyticsService::SetDependencyStatus(DependencyStatus status) {
    std::lock_guard lock(mutex_);
    answer_ = status;
}

void AnalyticsService::SetCheckDelay(std::optional<double> seconds) {
    std::lock_guard lock(mutex_);
    checkDelay_ = seconds;
}

void AnalyticsService::AdvanceTime(double seconds) { worker_.AdvanceTime(seconds); }
void AnalyticsService::WaitIdle() { worker_.WaitIdle(); }
void AnalyticsService::Shutdown() { worker_.Shutdown(); }

std::vector<AnalyticsService::Event> AnalyticsService::Events() const {
    std::lock_guard lock(mutex_);
    return events_.Items();
}

std::vector<std::string> AnalyticsService::EventNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    events_.ForEach([&names](const Event& e) { names.push_back(e.name); });
    return names;
}

std::map<std::string, std::string> AnalyticsService::UserProperties() const {
    std::lock_guard lock(mutex_);
    return properties_;
}

bool AnalyticsService::ReportsUncaughtExceptionsAsFatal() const {
    std::lock_guard lock(mutex_);
    return fatal_;
}

int AnalyticsService::CheckCount() const {
    std::lock_guard lock(mutex_);
    return checkCount_;
}

int AnalyticsService::RejectedCount() const {
    std::lock_guard lock(mutex_);
    return rejected_;
}

} // namespace platform
