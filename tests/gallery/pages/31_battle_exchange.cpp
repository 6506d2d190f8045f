// An exchange in flight: the player's selected card lunging at an opponent card.

#include "battle_pages.h"

namespace {

void Build(gallery::PageContext& page) {
    headless_battle::Scene& scene = gallery::battle::MakeScene(page);
    scene.SetCounters(3, 0);
    scene.Fight(gallery::battle::Deck(scene, 3, 4));
    scene.PlayUntil(
        [&] {
            GameBattle* b = scene.manager->gameBattle.Get();
            return b && b->isTurnPlayer && b->battleState == EBattleState::Playing;
        },
        60);
    scene.StepFor(0.12);
}

}  // namespace

GALLERY_PAGE("31-battle-exchange", Build, 1);
