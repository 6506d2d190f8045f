// The templates of the first screens: the home screen and the card box screen (with its bottom
// bar). Each builder returns the template's root, hidden, with its behaviour wired.
#pragma once

#include <functional>

#include "cards/i_card_box_shell.h"
#include "home/i_game_ads.h"
#include "platform/game_object.h"

namespace HomeLayouts {

// `openCards` runs when the player opens the card box (may be empty).
platform::GameObject* BuildHomeUI(std::function<void()> openCards);
// `shell` and `ads` are installed on the screen and its bottom bar (either may be null).
platform::GameObject* BuildIngameCardBoxDialog(ICardBoxShell* shell, IGameAds* ads);

}  // namespace HomeLayouts
