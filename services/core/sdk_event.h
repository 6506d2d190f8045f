#pragma once
// SdkEvent<Args...>: a multicast event of the services kit: a list of subscriber actions raised
// in subscription order.
//
// Raising uses a snapshot of the list, so a subscriber that subscribes or unsubscribes while the
// event runs changes only later raises (a subscriber added during a raise is not called by it).
// Main thread only: kit events are raised there and need no lock.
// A static event is made with SdkEvent(SdkEventScope::Engine): its subscribers are dropped when
// the engine that was running at a subscription shuts down, so a fresh engine starts clean.
//
//   auto token = AdsManagerCallbacks::Interstitial::OnDisplayedEvent.Subscribe(
//       [](const Vexlo::Data::AdData& data) { ... });
//   AdsManagerCallbacks::Interstitial::OnDisplayedEvent.Unsubscribe(token);

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "services/core/sdk_engine_reset.h"

enum class SdkEventScope {
    Owner,   // lives and dies with its owner object
    Engine,  // a static event: cleared when the engine shuts down
};

template <class... Args>
class SdkEvent {
public:
    using Action = std::function<void(Args...)>;
    // Names one subscription; 0 is never a valid token.
    using Token = std::uint64_t;

    explicit SdkEvent(SdkEventScope scope = SdkEventScope::Owner)
        : reset_(scope == SdkEventScope::Engine ? [this] { Clear(); } : std::function<void()>{}) {}
    SdkEvent(const SdkEvent&) = delete;
    SdkEvent& operator=(const SdkEvent&) = delete;

    // Adds one action; an empty action is not added and gives token 0.
    Token Subscribe(Action action) {
        if (!action) return 0;
        reset_.Arm();
        Token token = ++lastToken_;
        subscribers_.emplace_back(token, std::move(action));
        return token;
    }
    // Removes the subscription `token`; false when it is not (or no longer) subscribed.
    bool Unsubscribe(Token token) {
        for (auto it = subscribers_.begin(); it != subscribers_.end(); ++it) {
            if (it->first == token) {
                subscribers_.erase(it);
                return true;
            }
        }
        return false;
    }
    // Runs every subscriber in subscription order; does nothing without subscribers.
    void Raise(Args... args) const {
        if (subscribers_.empty()) return;
        auto snapshot = subscribers_;
        for (auto& entry : snapshot) entry.second(args...);
    }
    bool HasSubscribers() const { return !subscribers_.empty(); }
    std::size_t SubscriberCount() const { return subscribers_.size(); }
    // Drops every subscriber (a fresh engine starts with none).
    void Clear() { subscribers_.clear(); }

private:
    std::vector<std::pair<Token, Action>> subscribers_;
    Token lastToken_ = 0;
    SdkEngineReset reset_;
};
