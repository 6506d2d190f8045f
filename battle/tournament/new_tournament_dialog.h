// NewTournamentDialog: a small announcement popup for the tournament with Join and Close. No
// screen opens it today; it is shown by type like every dialog. Showing plays
// "ui_popup_tournament"; both buttons hide the popup and the home screen's hand hint (and play
// "ui_click"); neither opens the deck builder or changes stored data. The layout is
// TournamentScreenTemplates::BuildNewTournamentDialog.
#pragma once

#include "framework/dialog/dialog.h"
#include "platform/clone_map.h"
#include "platform/object.h"
#include "platform/ui/button.h"

class NewTournamentDialog : public Tolm::Dialog {
public:
    platform::Ref<platform::ui::Button> _btnClose, _btnJoin;

    NewTournamentDialog() = default;
    NewTournamentDialog(const NewTournamentDialog& other) = default;

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;
    void Show(Action onShow = {}) override;
    void OnClickJoin();
    void OnClickClose();

private:
    bool wired_ = false;
};
