#pragma once
// Button: a control that runs its click listeners when tapped (pressed and released over it)
// while interactable.
//
//     auto* button = panel->gameObject().AddComponent<Button>();
//     button->onClick.AddListener([this] { Close(); });

#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace platform::ui {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    // Clicks it from code: the listeners run when it is active and interactable.
    void Press();
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace platform::ui
