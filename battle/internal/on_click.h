// OnClick: wires a button of a screen to one of the screen's operations, through a reference to
// the screen (a click after the screen has gone does nothing). A missing button is skipped.
//
//   OnClick(_btnHome, this, &VictoryPVPDialog::GoHome);
#pragma once

#include "platform/object.h"
#include "platform/ui/button.h"

namespace battle_internal {

template <class T>
void OnClick(const platform::Ref<platform::ui::Button>& button, T* screen, void (T::*action)()) {
    if (!button) return;
    platform::Ref<T> self(screen);
    button->onClick.AddListener([self, action] {
        if (self) (self.Get()->*action)();
    });
}

}  // namespace battle_internal
