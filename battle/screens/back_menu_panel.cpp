#include "battle/screens/back_menu_panel.h"

#include "battle/board/game_battle.h"
#include "battle/board/game_battle_manager.h"
#include "battle/internal/on_click.h"
#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/time.h"

void BackMenuPanel::Awake() {
    battle_internal::OnClick(_btnOk, this, &BackMenuPanel::Ok);
    battle_internal::OnClick(_btnClose, this, &BackMenuPanel::Resume);
}

void BackMenuPanel::Active() { platform::Time::SetTimeScale(0.0f); }

void BackMenuPanel::Ok() {
    platform::Time::SetTimeScale(1.0f);
    GameBattleManager* manager = GameBattleManager::Instance();
    // Between a win or a loss and its report (0.5 s) the result is already decided: a surrender
    // then would report a second, opposite result.
    if (manager->gameBattle && manager->IsBattleRunning() && !manager->gameBattle->IsOver()) {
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
