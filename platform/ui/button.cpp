/*
 * Runs a button's click listeners, for a left click or a call from code, while it is active,
 * enabled and interactable.
 */
#include "platform/ui/button.h"

#include "platform/ui/pointer_event_data.h"

namespace platform::ui {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left) return;
    Press();
}

}  // namespace platform::ui
