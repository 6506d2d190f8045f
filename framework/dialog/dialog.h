// Tolm::Dialog: base of every screen, popup and HUD bar.
//
// A dialog is visible exactly while its scene object is active; there is no stack and no modal
// layer. Dialogs are shown, fetched and hidden by type through Tolm::DialogManager.
//
//   class HomeUI : public Tolm::Dialog {
//   public:
//       void Show(Action onShow = {}) override {
//           LayOutContent();             // then the base: activates, then runs onShow
//           Dialog::Show(std::move(onShow));
//       }
//   };
//
// Subclasses that override Show or Hide call the base operation, so the callback runs after the
// object is active on Show and before it is deactivated on Hide.
#pragma once

#include <functional>

#include "platform/component.h"

namespace Tolm {

class Dialog : public platform::Component {
public:
    // A parameterless completion action; empty means none.
    using Action = std::function<void()>;

    Dialog() = default;
    Dialog(const Dialog& other) = default;

    // Activates the dialog's scene object, then runs `onShow` when given.
    virtual void Show(Action onShow = {});
    // Runs `onHide` when given, then deactivates the dialog's scene object.
    virtual void Hide(Action onHide = {});
    // Runs `action` when given, then destroys the dialog's scene object after `timeDelay` seconds
    // of game time. The manager keeps a destroyed dialog's entry; it counts as missing from then on.
    virtual void Destroyed(float timeDelay = 0.0f, Action action = {});
};

}  // namespace Tolm
