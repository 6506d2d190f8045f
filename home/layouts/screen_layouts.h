// The template of the card box screen (with its bottom bar); the home screen's is in
// home_ui_layout.h. Each builder returns the template's root, hidden, with its behaviour wired.
#pragma once

#include <functional>

#include "cards/i_card_box_shell.h"
#include "home/i_game_ads.h"
#include "platform/game_object.h"

namespace HomeLayouts {

// `shell` and `ads` are installed on the screen and its bottom bar (either may be null).
platform::GameObject* BuildIngameCardBoxDialog(ICardBoxShell* shell, IGameAds* ads);

}  // namespace HomeLayouts
