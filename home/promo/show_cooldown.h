// ShowCooldown: the show cooldowns of the offer popups. Each keeps the UTC time of its last show
// as decimal tick text under its own stored key; a missing key, or text that is not a whole
// number, counts as never shown. Times come from the engine's clock.
//
//   if (ShowCooldown::CanShowAfterCooldown("LAST_TIME_SHOW_UR_PACK", 8)) { ...; ShowCooldown::MarkShowTime(key); }
#pragma once

#include <optional>
#include <string_view>

#include "platform/date_time.h"

namespace ShowCooldown {

// The stored last show, or none.
std::optional<platform::DateTime> LastShow(std::string_view key);
// No valid show stored, or at least `minutes` (total minutes of the UTC difference) since it.
bool CanShowAfterCooldown(std::string_view key, double minutes);
// Stores the current UTC ticks and saves.
void MarkShowTime(std::string_view key);
// Seconds until the cooldown has passed: max(0, minutes x 60 - elapsed); 0 when none is stored.
double RemainingSeconds(std::string_view key, double minutes);
// Forgets the last show and saves.
void Reset(std::string_view key);

}  // namespace ShowCooldown
