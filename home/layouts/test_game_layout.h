// The developer cheat panel's template (developer builds only): a small "DEV" button in the
// corner and, hidden, the panel of cheat buttons.
#pragma once

#if CARDGAME_DEVELOPER

#include "home/settings/test_game.h"
#include "platform/transform.h"

namespace HomeLayouts {

TestGame* BuildTestGame(platform::Transform* parent);

}  // namespace HomeLayouts

#endif
