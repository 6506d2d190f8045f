// The home hub's template: the player panel and settings at the top (under the HUD counters), the
// backdrop with its paging arrows in the middle, the daily features down the left side with their
// badges, and the three big roads (tournament, mini-games, card store) above a row of feature
// buttons at the bottom.
#pragma once

#include "home/hub/home_ui.h"
#include "platform/transform.h"

namespace HomeLayouts {

// Builds the hub under `parent` (a canvas or a UI root), hidden, with every reference wired.
HomeUI* BuildHomeUI(platform::Transform* parent);

}  // namespace HomeLayouts
