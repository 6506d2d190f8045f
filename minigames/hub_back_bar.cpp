/*
 * Binds one listener in Awake that looks up the handler at each click, so a handler set later
 * still takes effect.
 */
#include "minigames/hub_back_bar.h"

#include "platform/game_object.h"

void HubBackBar::Awake() {
    if (backButton) backButton->onClick.AddListener([this] {
            if (onBack_) onBack_();
        });
}

void HubBackBar::AddOnBackClick(std::function<void()> onClick) {
    if (onClick) onBack_ = std::move(onClick);
}

void HubBackBar::ActiveButtonBack(bool isActive) {
    if (backButton) backButton->gameObject().SetActive(isActive);
}
