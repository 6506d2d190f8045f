// The reward popup's template: a dimmed overlay with a popup window holding a title box and two
// rows of five reward cells (the second row shows only for more than five rewards).
#pragma once

#include "home/rewards/reward_dialog.h"
#include "platform/transform.h"

namespace HomeLayouts {

// Cells per row, and rows.
inline constexpr int kRewardCellsPerRow = 5;
inline constexpr int kRewardRows = 2;

// Builds the popup under `parent` (a canvas or a UI root), hidden, and returns its behaviour with
// every reference wired.
RewardDialog* BuildRewardDialog(platform::Transform* parent);

}  // namespace HomeLayouts
