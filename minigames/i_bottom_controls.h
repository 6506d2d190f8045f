// IBottomControls: the bottom bar's back button as the mini-game hub drives it: its handler and
// whether it shows. The hub's own back bar (HubBackBar) implements it; the home shell's bottom
// bar may stand in.
#pragma once

#include <functional>

class IBottomControls {
public:
    virtual ~IBottomControls() = default;

    // The back button's handler; an empty one is ignored.
    virtual void AddOnBackClick(std::function<void()> onClick) = 0;
    // Shows or hides the back button.
    virtual void ActiveButtonBack(bool isActive) = 0;
};
