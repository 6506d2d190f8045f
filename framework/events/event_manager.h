// EventManager: a scene component that numbers the events set on it in the scene and fires one
// by its number. (Tolm::EventManager of static_event_manager.h is the process-wide hub.)
//
//   auto* events = card->AddComponent<EventManager>();           // a template wires the entries
//   events->events.push_back({.eventName = 3, .sceneEvent = {{[fx] { fx->SetActive(true); }}}});
//   ...
//   events->InvokeEvent(3);        // after Start: runs the calls of entry 3 in their order
//
// The table is built when the component starts (before its first frame) from `events` in array
// order; a later change to `events` does not reach it. Numbers are unique within one component:
// a repeated number stops the build there with an error line, and the entries behind it are not
// in the table. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/component.h"

class EventManager : public platform::Component {
public:
    // An event edited in the scene: calls on scene objects, run in their set order.
    struct SceneEvent {
        std::vector<std::function<void()>> persistentCalls;
        void Invoke() const;
    };
    struct EventData {
        std::int32_t eventName = 0;  // the event's number
        SceneEvent sceneEvent;
    };

    std::vector<EventData> events;  // set in the scene
    std::map<std::int32_t, SceneEvent> eventDictionary;

    void Start() override { InitializeEventDictionary(); }

    // Fires the entry of that number; a number without an entry logs the warning
    // "Event '<number>' not found!" and fires nothing.
    void InvokeEvent(std::int32_t eventName);

private:
    void InitializeEventDictionary();
};
