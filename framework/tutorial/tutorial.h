// Tutorial: the base of every tutorial hand (the pointing hand or overlay that leads a new player to
// one button). Screens drive a hand through three operations, in this order of use:
//
//     hand->InitTut([this] { OnGachaTapped(); }, ETutorial::UnlockGacha);  // once, with its kind
//     hand->Show();                                                       // (InitTut may show it)
//     hand->Hide();                                                       // when the step is done
//
// A derived hand's InitTut keeps `cb` as the action of a tap on its highlighted target, shows only
// the target of kind `et` (ignoring kinds it does not serve) and shows itself. The base ignores the
// kind and runs `cb` at once; a hand without overrides is only shown and hidden (the mini-games
// call InitTut with no action and UnlockRank, then Show, later Hide).
#pragma once

#include <functional>

#include "framework/tutorial/e_tutorial.h"
#include "platform/component.h"

class Tutorial : public platform::Component {
public:
    using Callback = std::function<void()>;

    Tutorial() = default;
    Tutorial(const Tutorial& other) = default;

    // Prepares the hand for kind `et` with the completion action `cb`. The base runs `cb` at once
    // when given (before any Show) and otherwise does nothing.
    virtual void InitTut(Callback cb = {}, ETutorial et = ETutorial::UnlockRank);
    // Activates the hand's object.
    virtual void Show();
    // Deactivates the hand's object.
    virtual void Hide();
};
