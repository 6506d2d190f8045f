// BackMenuPanel: the pause panel inside the battle HUD: resume, or surrender (the battle is lost at
// once). The HUD's pause button shows it and stops game time (time scale 0); both actions set the
// time scale back to 1, whatever speed was chosen before.
//
// Surrender only acts on an undecided battle (the battle manager has one whose result is not taken
// and that has not reached Win or Lose):
// the battle gives up (GameBattle::Surrender: Lose, the timer and its pending calls stopped) and
// the manager reports the loss. Without a battle the panel only closes.
#pragma once

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/button.h"

class BackMenuPanel : public platform::Component {
public:
    platform::Ref<platform::ui::Button> _btnOk;     // surrender
    platform::Ref<platform::ui::Button> _btnClose;  // resume

    // Wires the two buttons.
    void Awake() override;
    // Stops game time (time scale 0), for editor bindings.
    void Active();
    void Ok();
    void Resume();
    void RemapReferences(const platform::CloneMap& map) override;
};
