/*
 * Builds a lookup table from the scene's event array at start and runs an entry's calls on
 * request. The table holds copies of the entries, and InvokeEvent finds none of them until Start
 * has run.
 */
#include "framework/events/event_manager.h"

#include <string>

#include "platform/log.h"

void EventManager::SceneEvent::Invoke() const {
    // A copy: a call may edit the event it belongs to.
    const std::vector<std::function<void()>> calls = persistentCalls;
    for (const auto& call : calls)
        if (call) call();
}

void EventManager::InitializeEventDictionary() {
    eventDictionary.clear();
    for (const EventData& entry : events) {
        // emplace keeps the entry already there: numbers 3, 5, 3, 7 leave the first 3 and 5 in the
        // table, and 7 is never reached.
        if (!eventDictionary.emplace(entry.eventName, entry.sceneEvent).second) {
            platform::Log::Error("EventManager on '" + Name() + "': event number " + std::to_string(entry.eventName) +
                                 " is set twice; the entries from it on are left out");
            return;
        }
    }
}

void EventManager::InvokeEvent(std::int32_t eventName) {
    auto found = eventDictionary.find(eventName);
    if (found == eventDictionary.end()) {
        platform::Log::Warning("Event '" + std::to_string(eventName) + "' not found!");
        return;
    }
    found->second.Invoke();
}
