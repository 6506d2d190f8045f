/*
 * Keeps one process-wide list of callbacks and one request counter behind static methods.
 * Subscribing and unsubscribing edit the list, raising the notice runs a copy of it, and the
 * unload calls touch only the counter. No lock guards this shared state.
 */
#include "platform/services/memory_monitor.h"

#include <utility>
#include <vector>

namespace platform {
namespace {

struct State {
    std::vector<std::pair<MemoryMonitor::Token, std::function<void()>>> listeners;
    MemoryMonitor::Token lastToken = 0;
    int unloadRequests = 0;
};

State& TheState() {
    static State state;
    return state;
}

} // namespace

MemoryMonitor::Token MemoryMonitor::Subscribe(std::function<void()> listener) {
    if (!listener) return 0;
    State& state = TheState();
    Token token = ++state.lastToken;
    state.listeners.emplace_back(token, std::move(listener));
    return token;
}

void MemoryMonitor::Unsubscribe(Token token) {
    auto& listeners = TheState().listeners;
    // Tokens start at 1 and are not reused, so 0 or an already removed token matches nothing.
    std::erase_if(listeners, [token](const auto& entry) { return entry.first == token; });
}

void MemoryMonitor::RaiseLowMemory() {
    // A snapshot: a listener that unsubscribes while the notice runs changes later ones only.
    auto snapshot = TheState().listeners;
    for (auto& entry : snapshot) entry.second();
}

void MemoryMonitor::UnloadUnusedAssets() { ++TheState().unloadRequests; }

int MemoryMonitor::UnloadRequestCount() { return TheState().unloadRequests; }

void MemoryMonitor::Reset() {
    State& state = TheState();
    // lastToken is kept, so a token from before the reset cannot remove a listener added after it.
    state.listeners.clear();
    state.unloadRequests = 0;
}

} // namespace platform
