/*
 * Subscribe and Unsubscribe edit a static map of handler vectors, Notify calls a copy of one of
 * them, and the callback set up in TableReset empties the whole map.
 */
#include "framework/events/static_event_manager.h"

#include "framework/events/internal/engine_scoped_reset.h"

namespace Tolm {

internal::EngineScopedReset& EventManager::TableReset() {
    static internal::EngineScopedReset reset([] { _subscribers.clear(); });
    return reset;
}

void EventManager::Subscribe(const std::string& eventID, const Handler& callback) {
    if (!callback) return;
    TableReset().Arm();
    _subscribers[eventID].push_back(callback);
}

void EventManager::Unsubscribe(const std::string& eventID, const Handler& callback) {
    auto entry = _subscribers.find(eventID);
    if (entry == _subscribers.end()) return;
    std::vector<Handler>& handlers = entry->second;
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it)
        if (*it == callback) {
            // A reverse iterator's base() is one past its element, so stepping on first gives the
            // element itself: {A, B, A} without A becomes {A, B}.
            handlers.erase(std::next(it).base());
            return;
        }
}

void EventManager::Notify(const std::string& eventID, const void* sender, const IGameEvent& gameEvent) {
    auto entry = _subscribers.find(eventID);
    if (entry == _subscribers.end() || entry->second.empty()) return;
    // A handler may itself subscribe to this id, and the push_back could reallocate the stored
    // vector in mid-loop.
    const std::vector<Handler> handlers = entry->second;  // fixed when the notification begins
    for (const Handler& handler : handlers) handler(sender, gameEvent);
}

}  // namespace Tolm
