// The player profile's template: name with its rename button, level and experience bar, the two
// figures (cards and power), a grid of eight avatar cells, the confirm button and, hidden on top,
// the rename popup.
#pragma once

#include "home/profile/player_infor_dialog.h"
#include "platform/transform.h"

namespace HomeLayouts {

inline constexpr int kAvatarCells = 8;

PlayerInforDialog* BuildPlayerInforDialog(platform::Transform* parent);

}  // namespace HomeLayouts
