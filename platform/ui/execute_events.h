#pragma once
// ExecuteEvents: delivery of one UI event to the components of an object that take it.
//
// Only active and enabled components receive events. Handlers are collected before any is called,
// so a handler that adds components or changes the tree does not disturb the delivery.

#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"

namespace platform::ui {

class ExecuteEvents {
public:
    // The components of `object` that take events of kind H.
    template <class H>
    static std::vector<H*> HandlersOn(GameObject& object) {
        std::vector<H*> out;
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& c = object.ComponentAt(i);
            if (auto* h = ComponentCast<H>(&c); h && c.IsActiveAndEnabled()) out.push_back(h);
        }
        return out;
    }
    template <class H>
    static bool CanHandle(GameObject& object) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Component& c = object.ComponentAt(i);
            if (ComponentCast<H>(&c) && c.IsActiveAndEnabled()) return true;
        }
        return false;
    }
    // `start` or its nearest ancestor that takes H; nullptr when none does.
    template <class H>
    static GameObject* GetEventHandler(GameObject* start) {
        for (GameObject* o = start; o; o = o->Parent())
            if (CanHandle<H>(*o)) return o;
        return nullptr;
    }
    // Calls `call(handler)` on every component of `target` taking H; false when there were none.
    template <class H, class Call>
    static bool Execute(GameObject* target, Call&& call) {
        if (!target) return false;
        std::vector<H*> handlers = HandlersOn<H>(*target);
        for (H* h : handlers) {
            auto* c = dynamic_cast<Component*>(h);
            if (c && c->IsActiveAndEnabled()) call(*h);
        }
        return !handlers.empty();
    }
    // Delivers to the nearest object from `start` upwards that takes H; returns it (or nullptr).
    template <class H, class Call>
    static GameObject* ExecuteHierarchy(GameObject* start, Call&& call) {
        GameObject* target = GetEventHandler<H>(start);
        Execute<H>(target, call);
        return target;
    }
};

}  // namespace platform::ui
