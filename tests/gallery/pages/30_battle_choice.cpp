// The board during the initial choice: the player's six cards spread over the veil, one already on
// its slot, the prompt on the HUD and the opponent's cards on its board.

#include "battle_pages.h"

namespace {

void Build(gallery::PageContext& page) {
    headless_battle::Scene& scene = gallery::battle::MakeScene(page);
    scene.SetCounters(3, 0);
    scene.Fight(gallery::battle::Deck(scene, 2, 6));
    scene.PlayUntil([&] { return scene.manager->gameBattle && scene.manager->gameBattle->CountChooseCard() == 1; }, 30);
    scene.StepFor(1.0);
}

}  // namespace

GALLERY_PAGE("30-battle-choice", Build);
