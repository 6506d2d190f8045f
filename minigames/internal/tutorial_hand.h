// The tutorial hand as the card games use it: made once from the game's template under a parent,
// started with no action and the kind UnlockRank and shown; hidden by the player's first move,
// counting the game's stored tutorial counter up while it is at most 1 (so it stops at 2).
#pragma once

#include <cstdint>
#include <optional>

#include "minigames/base_mini_game.h"
#include "minigames/data_mini_game_manager.h"

namespace MiniGameTutorial {

using Counter = int32_t (DataMiniGameManager::*)() const;
using SetCounter = void (DataMiniGameManager::*)(int32_t);

// The game's hand (made from prefTut under `parent` on first use, at `localPosition` when given),
// started and shown.
void ShowHand(BaseMiniGame& game, platform::Transform* parent,
              std::optional<platform::Vector3> localPosition = std::nullopt);
// When the hand exists and is shown: the counter up while at most 1, the hand hidden.
void HideHand(BaseMiniGame& game, Counter counter, SetCounter setCounter);

}  // namespace MiniGameTutorial
