/*
 * Runs the pause panel: Active stops scaled time, and Ok and Resume both set the scale back to 1
 * before hiding the panel.
 */
#include "battle/back_menu_panel.h"

#include "battle/game_battle.h"
#include "battle/game_battle_manager.h"
#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/time.h"

void BackMenuPanel::Awake() {
    platform::Ref<BackMenuPanel> self(this);
    // The listeners hold a Ref, not a bare pointer, as the button may outlast the panel.
    if (_btnOk) _btnOk->onClick.AddListener([self] {
        if (self) self->Ok();
    });
    if (_btnClose) _btnClose->onClick.AddListener([self] {
        if (self) self->Resume();
    });
}

void BackMenuPanel::Active() { platform::Time::SetTimeScale(0.0f); }

void BackMenuPanel::Ok() {
    platform::Time::SetTimeScale(1.0f);
    GameBattleManager* manager = GameBattleManager::Instance();
    // Once the battle has ended, Ok just restores time and hides the panel.
    if (manager->gameBattle && manager->IsBattleRunning()) {
        manager->gameBattle->Surrender();
        manager->LoseBattle();
    }
    gameObject().SetActive(false);
}

void BackMenuPanel::Resume() {
    platform::Time::SetTimeScale(1.0f);
    gameObject().SetActive(false);
}

void BackMenuPanel::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_btnOk);
    map.Remap(_btnClose);
}
