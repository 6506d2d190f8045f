// ElementUI: a switchable part of a full screen (Tolm::UIScreen), shown and hidden on its own. The
// screen keeps its elements in a list and shows one by type (UIScreen::ShowElement<T>); showing one
// does not hide the others. Derived elements fill in the four virtual operations.
//
//     class RewardBanner : public ElementUI {
//         void Initialize() override { /* wire the banner once */ }
//     };
//     screen->AddElementToList(banner);
//     screen->ShowElement<RewardBanner>();
#pragma once

#include "platform/component.h"

class ElementUI : public platform::Component {
public:
    ElementUI() = default;
    ElementUI(const ElementUI& other) = default;

    // One-time set-up; runs when the element first becomes active (its Awake). Empty here.
    virtual void Initialize() {}
    // Activates the element's object.
    virtual void Show();
    // Deactivates the element's object.
    virtual void Hide();
    // Redraws from current data. Empty here.
    virtual void RefreshUI() {}

    void Awake() override { Initialize(); }
};
