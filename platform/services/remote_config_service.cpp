/*
 * Moves configuration through a chain of tables: a fetch copies remote_ into fetched_, activation
 * moves fetched_ into live_, and reads look in live_ before defaults_. Fetch and Activate count
 * the call at once and queue the rest on worker_, so a remote value becomes readable only after
 * both queued steps have run, fetch first. mutex_ guards the tables, flags and counters. Callbacks
 * run after it is released, so they can call back into the service without deadlock.
 */
#include "platform/services/remote_config_service.h"

#include <charconv>

namespace platform {

const char* RemoteConfigService::ToString(FetchStatus status) {
    switch (status) {
        case FetchStatus::Success: return "Success";
        case FetchStatus::Failure: return "Failure";
        case FetchStatus::Pending: return "Pending";
    }
    // The switch covers the three enumerators, so only a value cast from outside the enum gets
    // here.
    return "Pending";
}

std::string RemoteConfigService::DefaultText(const DefaultValue& value) {
    struct Visitor {
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(double number) const {
            char buffer[64];
            // Independent of the locale: 0.5 gives "0.5" and 3.0 gives "3". The shortest form of a
            // double needs at most 24 characters, so the buffer cannot run out and result.ec is
            // not checked.
            auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
            return std::string(buffer, result.ptr);
        }
        std::string operator()(bool flag) const { return flag ? "true" : "false"; }
    };
    return std::visit(Visitor{}, value);
}

RemoteConfigService::RemoteConfigService() = default;

// Queued answers capture this, so the worker is shut down before the members are destroyed.
RemoteConfigService::~RemoteConfigService() { Shutdown(); }

void RemoteConfigService::SetDefaults(Defaults defaults, std::function<void()> onDone) {
    {
        std::lock_guard lock(mutex_);
        // The new defaults are readable as soon as the call returns; only the callback waits for
        // the worker.
        defaults_ = std::move(defaults);
    }
    worker_.Schedule(0.0, [onDone = std::move(onDone)] {
        if (onDone) onDone();
    });
}

void RemoteConfigService::Fetch(double cacheAgeSeconds, std::function<void()> onDone) {
    std::optional<double> delay;
    {
        std::lock_guard lock(mutex_);
        ++fetchCount_;
        lastCacheAge_ = cacheAgeSeconds;
        lastStatus_ = FetchStatus::Pending;
        // The delay is fixed when the fetch starts, but fetchFails_ and remote_ are read when the
        // answer runs. With a delay of 5, remote values set after 3 seconds are still part of this
        // fetch.
        delay = fetchDelay_;
    }
    worker_.Schedule(delay, [this, onDone = std::move(onDone)] {
        {
            std::lock_guard lock(mutex_);
            if (fetchFails_) {
                lastStatus_ = FetchStatus::Failure;
            } else {
                // A copy, so the next fetch can bring the same table again. The failure branch
                // leaves an earlier snapshot in fetched_, where it can still be activated.
                fetched_ = remote_;
                lastStatus_ = FetchStatus::Success;
            }
        }
        if (onDone) onDone();
    });
}

std::optional<RemoteConfigService::FetchInfo> RemoteConfigService::Info() const {
    std::lock_guard lock(mutex_);
    if (infoMissing_) return std::nullopt;
    return FetchInfo{lastStatus_};
}

void RemoteConfigService::Activate(std::function<void(bool)> onDone) {
    {
        std::lock_guard lock(mutex_);
        ++activateCount_;
    }
    worker_.Schedule(0.0, [this, onDone = std::move(onDone)] {
        bool activated = false;
        {
            std::lock_guard lock(mutex_);
            if (!activateFails_ && fetched_) {
                // Compared before the move empties the snapshot. If live_ holds a=1 and the
                // snapshot a=2, this is true; an equal snapshot gives false but is still used up.
                // A second Activate without a new fetch finds no snapshot and also reports false.
                activated = *fetched_ != live_;
                live_ = std::move(*fetched_);
                fetched_.reset();
            }
        }
        if (onDone) onDone(activated);
    });
}

std::optional<std::string> RemoteConfigService::GetValue(std::string_view key) const {
    std::lock_guard lock(mutex_);
    // A live null comes back as an empty optional and hides the default for that key, whereas an
    // unknown key ends in an empty string.
    if (auto it = live_.find(std::string(key)); it != live_.end()) return it->second;
    for (const auto& [name, value] : defaults_)
        if (name == key) return DefaultText(value);
    return std::string();
}

std::vector<std::pair<std::string, std::optional<std::string>>> RemoteConfigService::AllValues() const {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<std::string, std::optional<std::string>>> all(live_.begin(), live_.end());
    for (const auto& [name, value] : defaults_)
        if (!live_.contains(name)) all.emplace_back(name, DefaultText(value));
    return all;
}

void RemoteConfigService::SetRemoteValues(std::map<std::string, std::optional<std::string>> values) {
    std::lock_guard lock(mutex_);
    remote_ = std::move(values);
}

void RemoteConfigService::SetFetchFails(bool fails) {
    std::lock_guard lock(mutex_);
    fetchFails_ = fails;
}

void RemoteConfigService::SetFetchDelay(std::optional<double> seconds) {
    std::lock_guard lock(mutex_);
    fetchDelay_ = seconds;
}

void RemoteConfigService::SetInfoMissing(bool missing) {
    std::lock_guard lock(mutex_);
    infoMissing_ = missing;
}

void RemoteConfigService::SetActivateFails(bool fails) {
    std::lock_guard lock(mutex_);
    activateFails_ = fails;
}

void RemoteConfigService::AdvanceTime(double seconds) { worker_.AdvanceTime(seconds); }
void RemoteConfigService::WaitIdle() { worker_.WaitIdle(); }
void RemoteConfigService::Shutdown() { worker_.Shutdown(); }

int RemoteConfigService::FetchCount() const {
    std::lock_guard lock(mutex_);
    return fetchCount_;
}

std::optional<double> RemoteConfigService::LastCacheAge() const {
    std::lock_guard lock(mutex_);
    return lastCacheAge_;
}

RemoteConfigService::Defaults RemoteConfigService::DefaultsGiven() const {
    std::lock_guard lock(mutex_);
    return defaults_;
}

int RemoteConfigService::ActivateCount() const {
    std::lock_guard lock(mutex_);
    return activateCount_;
}

} // namespace platform
