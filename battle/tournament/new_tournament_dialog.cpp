/*
 * Wires the announcement popup's two buttons once per object; each hides the popup, calls the
 * shell's ShowHandPVPTutorial and plays the click sound.
 */
#include "battle/tournament/new_tournament_dialog.h"

#include "battle/seams/i_tournament_shell.h"
#include "battle/tournament/tournament_services.h"
#include "framework/audio/audio_manager.h"

void NewTournamentDialog::Awake() {
    // Guards against adding the listeners twice, which would run each handler twice per tap.
    if (wired_) return;
    wired_ = true;
    platform::Ref<NewTournamentDialog> self(this);
    if (_btnClose) _btnClose->onClick.AddListener([self] {
        if (self) self->OnClickClose();
    });
    if (_btnJoin) _btnJoin->onClick.AddListener([self] {
        if (self) self->OnClickJoin();
    });
}

void NewTournamentDialog::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_btnClose);
    map.Remap(_btnJoin);
    // A clone copies wired_ as well; cleared, it lets Awake wire the clone's own remapped buttons.
    wired_ = false;
}

void NewTournamentDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    AudioManager::Instance()->PlayOneShot("ui_popup_tournament");
}

void NewTournamentDialog::OnClickJoin() {
    Hide();
    TournamentServices::Shell().ShowHandPVPTutorial();
    AudioManager::Instance()->PlayOneShot("ui_click");
}

void NewTournamentDialog::OnClickClose() {
    TournamentServices::Shell().ShowHandPVPTutorial();
    AudioManager::Instance()->PlayOneShot("ui_click");
    Hide();
}
