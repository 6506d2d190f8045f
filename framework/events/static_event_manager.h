// Tolm::EventManager: a process-wide table from an event id to one combined handler, the
// static event hub. (The scene component ::EventManager of event_manager.h is another thing:
// it fires the numbered events set on one object.)
//
//   struct GoldChanged : Tolm::IGameEvent { int gold = 0; };
//   Tolm::EventManager::Subscribe("gold", {this, &Hud::OnGold});   // void OnGold(const void*, const Tolm::IGameEvent&)
//   Tolm::EventManager::Notify("gold", this, GoldChanged{.gold = 5});
//
// Handlers of one id run in subscription order; a handler subscribed twice runs twice, and
// Unsubscribe removes its last occurrence. A notification calls the handlers subscribed when it
// began (as a combined callback is a fixed value once fetched): one added meanwhile first runs
// with the next notification, one removed meanwhile still runs this time. A throwing handler
// ends the notification with its error. The table lives for the whole run; scene loads do not
// clear it. Main thread only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/events/delegate.h"

namespace Tolm {

namespace internal {
class EngineScopedReset;
}

// The type of event payloads; handlers cast to the event they expect.
class IGameEvent {
public:
    virtual ~IGameEvent() = default;
};

class EventManager {
public:
    // (sender, event): the sender is whatever object notified, possibly null.
    using Handler = Delegate<const void*, const IGameEvent&>;

    // Appends `callback` to the id's handlers (creating the entry).
    static void Subscribe(const std::string& eventID, const Handler& callback);
    // Removes the last occurrence of `callback` from the id's handlers; the entry stays.
    static void Unsubscribe(const std::string& eventID, const Handler& callback);
    // Calls the id's handlers with the sender and the event; nothing for an id without handlers.
    static void Notify(const std::string& eventID, const void* sender, const IGameEvent& gameEvent);

    // Whether the id has an entry (with or without handlers left).
    static bool HasEntry(const std::string& eventID) { return _subscribers.contains(eventID); }

private:
    static internal::EngineScopedReset& TableReset();
    static inline std::map<std::string, std::vector<Handler>> _subscribers;
};

}  // namespace Tolm
