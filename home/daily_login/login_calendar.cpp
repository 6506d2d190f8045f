/*
 * Works out day states, rewards and scroll position from its arguments, plus the gold display
 * factor in ResData. IsBadgeLit asks ClaimableDays, so the dot and the list of due days follow one
 * rule.
 */
#include "home/daily_login/login_calendar.h"

#include <algorithm>

#include "cards/progress/res_data.h"

namespace LoginCalendar {

DayState StateOf(int32_t index, int32_t currentDay, bool claimed) {
    if (claimed) return DayState::Claimed;
    return index < currentDay ? DayState::Claimable : DayState::Locked;
}

std::vector<int32_t> ClaimableDays(int32_t currentDay, const std::vector<bool>& claimed) {
    std::vector<int32_t> days;
    // A negative current day becomes 0 and a large one stops at the table: day 40 with 30 claims
    // checks indexes 0 to 29.
    const int32_t reachable = std::min<int32_t>(std::max(currentDay, 0), static_cast<int32_t>(claimed.size()));
    for (int32_t i = 0; i < reachable; ++i) {
        if (!claimed[static_cast<size_t>(i)]) days.push_back(i);
    }
    return days;
}

bool IsBadgeLit(int32_t currentDay, const std::vector<bool>& claimed) {
    return currentDay > 0 && !ClaimableDays(currentDay, claimed).empty();
}

bool IsSpecial(int32_t index) {
    return index == 6 || index == 13 || index == 20 || index == 27 || index == 29;
}

int32_t ShownAmount(const DailyLoginData& day) {
    return day.TypeReward == RewardType::Gold ? day.QuantityReward * ResData::MulNumVisualGold : day.QuantityReward;
}

// Carries the stored quantity; ShownAmount's display factor must not reach what is paid.
RewardBundle DayBundle(const DailyLoginData& day) { return RewardBundle{{day.TypeReward, day.QuantityReward}}; }

float StripOffset(int32_t target, int32_t tileCount, const Strip& strip) {
    if (target <= 3) return 0.0f;
    const int32_t k = target < tileCount - 3 ? 3 : 4;
    // With the default sizes and 30 tiles, target 10 gives 158 + 25 + 160 x 7 = 1303.
    float x = strip.spacing * static_cast<float>(target) + strip.padding +
              strip.tileWidth * static_cast<float>(target - k);
    if (strip.viewportWidth > 0.0f && strip.contentWidth > 0.0f) {
        // Past the end the strip would show empty space, or hide the last tiles behind the edge.
        x = std::clamp(x, 0.0f, std::max(0.0f, strip.contentWidth - strip.viewportWidth));
    }
    return x;
}

}  // namespace LoginCalendar
