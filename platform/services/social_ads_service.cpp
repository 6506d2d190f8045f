/*
 * Records activations and app events once initialisation has succeeded, and counts those that come
 * too early as rejected. Init queues its answer on worker_, and that answer sets initialized_,
 * which the other calls check under mutex_. Activations and events are handled directly on the
 * calling thread.
 */
#include "platform/services/social_ads_service.h"

#include <stdexcept>

namespace platform {

// A queued answer captures this, so the worker stops before the members are destroyed.
SocialAdsService::~SocialAdsService() { Shutdown(); }

void SocialAdsService::Init(std::function<void()> onInitDone) {
    std::optional<double> delay;
    {
        std::lock_guard lock(mutex_);
        ++initCount_;
        delay = initDelay_;
    }
    worker_.Schedule(delay, [this, onInitDone = std::move(onInitDone)] {
        {
            std::lock_guard lock(mutex_);
            // succeeds_ is read when the answer runs, not when Init is called, and a later refused
            // Init turns initialized_ back to false.
            initialized_ = succeeds_;
        }
        // Runs after a refusal too, so the callback has to ask IsInitialized(); it can, because
        // the non-recursive mutex_ is already released.
        if (onInitDone) onInitDone();
    });
}

bool SocialAdsService::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void SocialAdsService::ActivateApp() {
    std::lock_guard lock(mutex_);
    if (!initialized_) {
        ++rejected_;
        return;
    }
    ++activateCount_;
}

void SocialAdsService::LogAppEvent(std::string_view name, std::optional<float> valueToSum, Parameters parameters) {
    std::lock_guard lock(mutex_);
    // Tested before initialized_, so a failing send throws even before initialisation and is not
    // counted as rejected.
    if (sendFails_) throw std::runtime_error("social ads service: sending failed");
    if (!initialized_) {
        ++rejected_;
        return;
    }
    events_.Add(AppEvent{std::string(name), valueToSum, std::move(parameters)});
}

void SocialAdsService::SetInitSucceeds(bool succeeds) {
    std::lock_guard lock(mutex_);
    succeeds_ = succeeds;
}
void SocialAdsService::SetInitDelay(std::optional<double> seconds) {
    std::lock_guard lock(mutex_);
    initDelay_ = seconds;
}
void SocialAdsService::SetSendFails(bool fails) {
    std::lock_guard lock(mutex_);
    sendFails_ = fails;
}
void SocialAdsService::AdvanceTime(double seconds) { worker_.AdvanceTime(seconds); }
void SocialAdsService::WaitIdle() { worker_.WaitIdle(); }
void SocialAdsService::Shutdown() { worker_.Shutdown(); }

int SocialAdsService::InitCount() const {
    std::lock_guard lock(mutex_);
    return initCount_;
}
int SocialAdsService::ActivateCount() const {
    std::lock_guard lock(mutex_);
    return activateCount_;
}
std::vector<SocialAdsService::AppEvent> SocialAdsService::AppEvents() const {
    std::lock_guard lock(mutex_);
    return events_.Items();
}
int SocialAdsService::RejectedCount() const {
    std::lock_guard lock(mutex_);
    return rejected_;
}

} // namespace platform
