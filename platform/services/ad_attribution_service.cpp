/*
 * Keeps the calls it gets in memory under one mutex and answers each start later through worker_.
 * A start succeeds only if Configure has run by the time it is answered. The resulting started_
 * flag decides whether identities, events and revenue are stored or merely counted in rejected_.
 * The getters return copies, so callers can read them without holding the lock.
 */
#include "platform/services/ad_attribution_service.h"

#include <stdexcept>

namespace platform {

const char* AdAttributionService::ToString(StandardEvent event) {
    switch (event) {
        case StandardEvent::InAppAdImpression: return "InAppAdImpression";
        case StandardEvent::InAppAdClick: return "InAppAdClick";
    }
    return "";
}

// Scheduled jobs capture this, so the worker is shut down before the members they use are
// destroyed.
AdAttributionService::~AdAttributionService() { Shutdown(); }

void AdAttributionService::Configure(Config config) {
    std::lock_guard lock(mutex_);
    configs_.push_back(std::move(config));
}

void AdAttributionService::Start(StartDone onDone) {
    std::optional<double> delay;
    {
        std::lock_guard lock(mutex_);
        ++startCount_;
        delay = startDelay_;
    }
    worker_.Schedule(delay, [this, onDone = std::move(onDone)] {
        bool success;
        int code;
        std::string message;
        {
            std::lock_guard lock(mutex_);
            // The answer is read when the job runs, not when Start was called, so SetStartAnswer
            // still affects a start that is waiting. With no configuration the start fails but
            // keeps the set code and message.
            success = answerSuccess_ && !configs_.empty();
            code = answerCode_;
            message = answerMessage_;
            // A later start that fails clears the flag again, and sends are rejected from then on.
            started_ = success;
        }
        // Called after the lock is released, because onDone may call back into methods that take
        // the same non-recursive mutex.
        if (onDone) onDone(success, code, message);
    });
}

bool AdAttributionService::IsStarted() const {
    std::lock_guard lock(mutex_);
    return started_;
}

void AdAttributionService::Identify(Identity identity) {
    std::lock_guard lock(mutex_);
    if (!started_) {
        ++rejected_;
        return;
    }
    identities_.push_back(std::move(identity));
}

void AdAttributionService::TrackEvent(StandardEvent event, std::string_view eventId) {
    std::lock_guard lock(mutex_);
    // Tested before started_, so a failing send throws even before a start and is not counted as
    // rejected.
    if (sendFails_) throw std::runtime_error("ad attribution service: sending failed");
    if (!started_) {
        ++rejected_;
        return;
    }
    events_.Add(Event{ToString(event), std::string(eventId)});
}

void AdAttributionService::TrackAdRevenue(Properties properties, std::string_view eventId) {
    std::lock_guard lock(mutex_);
    if (sendFails_) throw std::runtime_error("ad attribution service: sending failed");
    if (!started_) {
        ++rejected_;
        return;
    }
    revenues_.Add(Revenue{std::move(properties), std::string(eventId)});
}

void AdAttributionService::SetStartAnswer(bool success, int code, std::string message) {
    std::lock_guard lock(mutex_);
    answerSuccess_ = success;
    answerCode_ = code;
    answerMessage_ = std::move(message);
}
void AdAttributionService::SetStartDelay(std::optional<double> seconds) {
    std::lock_guard lock(mutex_);
    startDelay_ = seconds;
}
void AdAttributionService::SetSendFails(bool fails) {
    std::lock_guard lock(mutex_);
    sendFails_ = fails;
}
void AdAttributionService::AdvanceTime(double seconds) { worker_.AdvanceTime(seconds); }
void AdAttributionService::WaitIdle() { worker_.WaitIdle(); }
void AdAttributionService::Shutdown() { worker_.Shutdown(); }

std::vector<AdAttributionService::Config> AdAttributionService::Configs() const {
    std::lock_guard lock(mutex_);
    return configs_;
}
int AdAttributionService::StartCount() const {
    std::lock_guard lock(mutex_);
    return startCount_;
}
std::vector<AdAttributionService::Identity> AdAttributionService::Identities() const {
    std::lock_guard lock(mutex_);
    return identities_;
}
std::vector<AdAttributionService::Event> AdAttributionService::Events() const {
    std::lock_guard lock(mutex_);
    return events_.Items();
}
std::vector<AdAttributionService::Revenue> AdAttributionService::Revenues() const {
    std::lock_guard lock(mutex_);
    return revenues_.Items();
}
int AdAttributionService::RejectedCount() const {
    std::lock_guard lock(mutex_);
    return rejected_;
}

} // namespace platform
