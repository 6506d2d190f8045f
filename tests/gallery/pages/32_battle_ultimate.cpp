// An ultimate: the player's Ultimate card playing its show-card timeline at an opponent card.

#include "battle/effects/show_card_action.h"
#include "battle_pages.h"

namespace {

void Build(gallery::PageContext& page) {
    headless_battle::Scene& scene = gallery::battle::MakeScene(page);
    scene.SetCounters(3, 0);
    // One card of rarity 5 (Ultimate) goes in first, then two of rarity 1 (Rare), making a deck of
    // three.
    std::vector<headless_battle::CardPtr> deck = gallery::battle::Deck(scene, 5, 1);
    for (const auto& card : gallery::battle::Deck(scene, 1, 2)) deck.push_back(card);
    scene.Fight(deck);
    scene.PlayUntil(
        [&] {
            GameBattle* b = scene.manager->gameBattle.Get();
            if (!b) return false;
            for (const auto& card : b->listCardUserOnBoard) {
                // A slot may be empty and a card may have no show-card action, so both are checked
                // before the director is asked. The first playing timeline ends the wait.
                if (card && card->GetShowCardAction() && card->GetShowCardAction()->_playableDirector->IsPlaying())
                    return true;
            }
            return false;
        },
        120);
    scene.StepFor(0.3);
}

}  // namespace

GALLERY_PAGE("32-battle-ultimate", Build, 1);
