// The spin wheel's template: a popup with the wheel (slot cells around it, pegs between them, a
// needle on top), the final-card bar, the free and ad spin buttons with the countdown, and the
// blocker that takes every tap while the wheel turns. Built hidden under `parent`, wired.
#pragma once

#include "home/spin/spin_dialog.h"
#include "platform/transform.h"

class SO_SpinData;

namespace SpinLayouts {

// One slot cell per slot of `spin` (the table's slot count fixes the wheel's division).
SpinDialog* BuildSpinDialog(platform::Transform* parent, const SO_SpinData& spin);

}  // namespace SpinLayouts
