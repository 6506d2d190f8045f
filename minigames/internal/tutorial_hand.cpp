/*
 * Shows and hides the single tutorial hand that a game holds. The counter comes in as a pair of
 * member pointers, so games with different stored counters share the same code.
 */
#include "minigames/internal/tutorial_hand.h"

#include "platform/game_object.h"

namespace MiniGameTutorial {

void ShowHand(BaseMiniGame& game, platform::Transform* parent, std::optional<platform::Vector3> localPosition) {
    if (game.BaseTutorial() == nullptr && game.prefTut) {
        platform::GameObject* hand = platform::Instantiate(game.prefTut->gameObject(), parent);
        if (localPosition) hand->GetTransform().SetLocalPosition(*localPosition);
        game.SetBaseTutorial(hand->GetComponent<Tutorial>());
    }
    // Read again because the block above may just have set it; without a hand or a template
    // nothing is shown.
    if (Tutorial* hand = game.BaseTutorial()) {
        hand->InitTut({}, ETutorial::UnlockRank);
        hand->Show();
    }
}

void HideHand(BaseMiniGame& game, Counter counter, SetCounter setCounter) {
    Tutorial* hand = game.BaseTutorial();
    // An inactive hand returns here, before the counter is touched.
    if (hand == nullptr || !hand->gameObject().ActiveSelf()) return;
    DataMiniGameManager* progress = DataMiniGameManager::Instance();
    if ((progress->*counter)() <= 1) (progress->*setCounter)((progress->*counter)() + 1);
    hand->Hide();
}

}  // namespace MiniGameTutorial
