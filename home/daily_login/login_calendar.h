// LoginCalendar: the login calendar's rules as plain functions over values: which day a tile is
// in, which days can be claimed, when the badge is lit, what a day pays and shows, and where the
// strip of tiles scrolls to.
//
// The calendar's current day (DataManager::CurrentDailyDay, counted from 1) moves on by one on
// each start on a new local date (DataManager's start-up reset, platform/calendar.h: the same day
// number a month later is a new day, a clock moved back is not); the days before it are
// reachable. Tile `i` (0-based) is claimable while i < current day and it is not claimed; a
// claimed tile stays claimed; days the player did not start the game on are simply not counted.
//
//   std::vector<bool> claimed = ...;                       // per table row
//   LoginCalendar::StateOf(2, current, claimed[2]);        // Locked, Claimable or Claimed
//   std::vector<int32_t> due = LoginCalendar::ClaimableDays(current, claimed);
#pragma once

#include <cstdint>
#include <vector>

#include "home/daily_login/daily_login_data.h"
#include "home/rewards/reward_bundle.h"

namespace LoginCalendar {

enum class DayState { Locked, Claimable, Claimed };

// The state of tile `index` on `currentDay`.
DayState StateOf(int32_t index, int32_t currentDay, bool claimed);
// The reachable unclaimed tiles, in rising order. `claimed` has one entry per table row, so days
// the current day has run past the table's end (no tile, never claimable) are not counted.
std::vector<int32_t> ClaimableDays(int32_t currentDay, const std::vector<bool>& claimed);
// The home screen's login badge is lit while a day can be claimed.
bool IsBadgeLit(int32_t currentDay, const std::vector<bool>& claimed);

// Days 7, 14, 21, 28 and 30 (indexes 6, 13, 20, 27, 29) wear the special frame.
bool IsSpecial(int32_t index);

// The amount a tile shows: gold times the display factor, every other kind as stored.
int32_t ShownAmount(const DailyLoginData& day);
// What claiming the day queues: one entry, its kind with its quantity.
RewardBundle DayBundle(const DailyLoginData& day);

// The strip's geometry, in the layout's units.
struct Strip {
    float tileWidth = 160.0f;
    float spacing = 15.8f;
    float padding = 25.0f;
    // The visible width and the whole strip's width; 0 when unknown (no clamping then).
    float viewportWidth = 0.0f;
    float contentWidth = 0.0f;
};
// How far left the strip moves so that day `target` is in view: 0 up to day 3; then
// spacing x target + padding + tileWidth x (target - k), with k = 3 in the middle and k = 4 in
// the last three days, kept inside the strip's scrollable range when its widths are known.
float StripOffset(int32_t target, int32_t tileCount, const Strip& strip);

}  // namespace LoginCalendar
