// HubBackBar: the mini-game hub's own bottom bar: one back button whose handler the hub sets. It
// serves the hub as IBottomControls where no bottom bar of the home shell is wired.
#pragma once

#include <functional>

#include "minigames/i_bottom_controls.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/button.h"

class HubBackBar : public platform::Component, public IBottomControls {
public:
    platform::Ref<platform::ui::Button> backButton;

    HubBackBar() = default;
    // A copy takes the button, not the handler (it belongs to the original's owner).
    HubBackBar(const HubBackBar& other) : Component(other), backButton(other.backButton) {}

    // Binds the back button to the handler.
    void Awake() override;
    void AddOnBackClick(std::function<void()> onClick) override;
    void ActiveButtonBack(bool isActive) override;

    void RemapReferences(const platform::CloneMap& map) override { map.Remap(backButton); }

private:
    std::function<void()> onBack_;
};
