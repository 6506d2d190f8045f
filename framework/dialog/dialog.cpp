/*
 * Shows, hides and destroys a dialog's game object, running an optional callback at each step.
 */
#include "framework/dialog/dialog.h"

#include <utility>

#include "platform/game_object.h"
#include "platform/object.h"

namespace Tolm {

void Dialog::Show(Action onShow) {
    gameObject().SetActive(true);
    if (onShow) onShow();
}

void Dialog::Hide(Action onHide) {
    // Runs before the object is deactivated.
    if (onHide) onHide();
    gameObject().SetActive(false);
}

void Dialog::Destroyed(float timeDelay, Action action) {
    // Runs at once, not after timeDelay.
    if (action) action();
    platform::Destroy(&gameObject(), timeDelay);
}

}  // namespace Tolm
