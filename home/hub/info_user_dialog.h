// InfoUserDialog: the player-info popup of the hub's player button; its close button hides it.
#pragma once

#include "framework/dialog/dialog.h"
#include "platform/clone_map.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class InfoUserDialog : public Tolm::Dialog {
public:
    platform::Ref<platform::ui::Button> _closeButton;
    platform::Ref<platform::ui::Text> _idText;
    platform::Ref<platform::ui::Text> _nameText;
    platform::Ref<platform::ui::Text> _powerText;

    InfoUserDialog() = default;
    // bound_ is left out, so it starts false in a clone and the clone's Awake adds a listener tied
    // to the clone itself. A copied true would make that Awake return early.
    InfoUserDialog(const InfoUserDialog& other)
        : Tolm::Dialog(other), _closeButton(other._closeButton), _idText(other._idText), _nameText(other._nameText), _powerText(other._powerText) {}

    void Awake() override {
        // Without a close button bound_ stays false, so a later call can still bind. The listener
        // tests its Ref because the dialog may be gone by the time of the click.
        if (bound_ || !_closeButton) return;
        bound_ = true;
        _closeButton->onClick.AddListener([self = platform::Ref<InfoUserDialog>(this)] {
            if (self) self->Hide();
        });
    }
    void RemapReferences(const platform::CloneMap& map) override {
        map.Remap(_closeButton);
        map.Remap(_idText);
        map.Remap(_nameText);
        map.Remap(_powerText);
    }

private:
    bool bound_ = false;
};
