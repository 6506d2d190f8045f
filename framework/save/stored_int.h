// Tolm::Save stored ints: a counter, day or index read within its range and moved by saturating
// steps. The store is a file anyone can edit or damage, so a stored number is never trusted to
// be in range and no arithmetic on it may overflow:
//
//   int used = Tolm::Save::GetIntInRange("count_spin_used", 0, 0, INT_MAX);   // -5 reads 0
//   Tolm::Save::AddIntInRange("RecruitCount", 1, 0, 0, INT_MAX);               // stops at INT_MAX
//   data->SetLoginDay(Tolm::Save::SaturatingAdd(data->LoginDay(), 1));
//
// Goes through platform::Prefs (the current engine's store). Main thread only.
#pragma once

#include <string_view>

namespace Tolm::Save {

// a + b and a * b, stopping at the int range's ends instead of overflowing.
int SaturatingAdd(int a, int b);
int SaturatingMultiply(int a, int b);

// The stored int under `key` (`defaultValue` when missing) clamped to [min, max]: a value beyond
// reads as the nearer end.
int GetIntInRange(std::string_view key, int defaultValue, int min, int max);
// Adds `amount` to the value GetIntInRange reads, stopping at [min, max], stores the sum and
// returns it.
int AddIntInRange(std::string_view key, int amount, int defaultValue, int min, int max);

}  // namespace Tolm::Save
