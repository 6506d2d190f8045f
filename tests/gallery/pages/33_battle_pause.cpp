// The pause panel over the battle, opened with the HUD's pause button.

#include "battle/screens/ingame_pvp_dialog.h"
#include "battle_pages.h"
#include "framework/dialog/dialog_manager.h"

namespace {

void Build(gallery::PageContext& page) {
    headless_battle::Scene& scene = gallery::battle::MakeScene(page);
    scene.SetCounters(3, 0);
    scene.Fight(gallery::battle::Deck(scene, 2, 3));
    scene.PlayUntil(
        [&] {
            GameBattle* b = scene.manager->gameBattle.Get();
            // False until the battle exists, then true once the player's turn is in its Start
            // state, before an exchange is playing.
            return b && b->isTurnPlayer && b->battleState == EBattleState::Start;
        },
        60);
    scene.StepFor(0.5);
    // The button belongs to the battle's HUD dialog, which must exist by now because the result of
    // Get is dereferenced directly.
    scene.PressButton(*Tolm::DialogManager::Get<IngamePVPDialog>()->_btnBackMenu);
}

}  // namespace

GALLERY_PAGE("33-battle-pause", Build);
