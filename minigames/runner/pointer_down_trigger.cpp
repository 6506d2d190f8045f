#include "minigames/runner/pointer_down_trigger.h"

void PointerDownTrigger::OnPointerDown(platform::ui::PointerEventData& eventData) {
    (void)eventData;
    // An entry may destroy this object (a start that hides the button): run a copy.
    const std::vector<std::function<void()>> entries = entries_;
    for (const auto& entry : entries) {
        if (entry) entry();
    }
}
