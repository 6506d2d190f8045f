// PointerDownTrigger: a UI object's pointer-down entries (the runner's start button presses on
// the finger's touch, not on its release). Entries run in the order they were added.
//
//   trigger->AddEntry([this] { ... });
#pragma once

#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/ui/event_handlers.h"

class PointerDownTrigger : public platform::Component, public platform::ui::IPointerDownHandler {
public:
    PointerDownTrigger() = default;
    // A copy keeps no entries: they belong to the components of the original.
    PointerDownTrigger(const PointerDownTrigger& other) : Component(other) {}

    void AddEntry(std::function<void()> entry) { entries_.push_back(std::move(entry)); }
    void OnPointerDown(platform::ui::PointerEventData& eventData) override;

private:
    std::vector<std::function<void()>> entries_;
};
