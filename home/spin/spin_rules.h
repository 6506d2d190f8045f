// SpinRules: the spin wheel's rules as plain functions: which slot a draw lands on, how far the
// wheel turns, what a slot cell reads and the final-reward counter. SpinDialog calls them.
//
//   int slot = SpinRules::DrawSlot(random, spin.rewardChances, /*firstSpins=*/false);
//   float end = SpinRules::EndAngle(slot, 8, 12);   // -(slot * 45) - 12 * 360
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "home/spin/so_spin_data.h"
#include "platform/random.h"

namespace SpinRules {

// The slot of draw `r` (1..99): the first whose running sum of weights reaches r, else the last.
int SlotForDraw(int r, const std::vector<int32_t>& chances);
// A draw 1..99 by the weights; while `firstSpins` (the first-spin rule), a uniform slot of 0..2
// instead (of those the wheel has). -1 for a wheel with no slots.
int DrawSlot(platform::Random& random, const std::vector<int32_t>& chances, bool firstSpins);
// The wheel's end angle in degrees: slot x 360 / n (integer division) plus `turns` full turns, all
// towards negative angles.
float EndAngle(int slot, int slotCount, int turns);
// Whole turns of one spin: 10 to 14.
int DrawTurns(platform::Random& random);
// Seconds of one spin: 3 to 6.
float DrawDuration(platform::Random& random);
// What slot cell `reward` reads: "x" + amount for a pack, the shown gold (x10) for gold, "x1"
// for the special card, the amount text for every other kind.
std::string SlotCaption(const DataRes& reward);
// The slot's amount as a number (0 when the text is not a whole number).
int32_t Amount(const DataRes& reward);
// "<color=#RRGGBB>used</color>/max", the count in `colourHex`.
std::string CounterText(int32_t used, int32_t max, const std::string& colourHex);
// The final-reward bar: used / max, at most full.
float CounterFill(int32_t used, int32_t max);

}  // namespace SpinRules
