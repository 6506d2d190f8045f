/*
 * Decides when the next gift is due from a few stored numbers: the gifts taken today, the second
 * of the day the wait began, and the day last seen. The state lives in Prefs and not in the
 * object, so the button's and the badge's schedules see the same gifts, and const methods can
 * still change it. DailyReset has to run before the waits are read, because the start second means
 * nothing on another day.
 */
#include "home/gift_box/gift_box_schedule.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "framework/save/stored_int.h"
#include "platform/calendar.h"
#include "platform/prefs.h"

int32_t GiftBoxSchedule::CountReceive() {
    return Tolm::Save::GetIntInRange("count_watch_ads", 0, 0, kMaxGiftsPerDay);
}
void GiftBoxSchedule::SetCountReceive(int32_t value) { platform::Prefs::SetInt("count_watch_ads", value); }
int32_t GiftBoxSchedule::TimeAdsReward() {
    return Tolm::Save::GetIntInRange("time_adsReward", 0, 0, kSecondsPerDay - 1);
}
void GiftBoxSchedule::SetTimeAdsReward(int32_t value) { platform::Prefs::SetInt("time_adsReward", value); }
int32_t GiftBoxSchedule::DaySaveGiftBox() { return platform::Prefs::GetInt("day_save_gift_box", 0); }
void GiftBoxSchedule::SetDaySaveGiftBox(int32_t value) { platform::Prefs::SetInt("day_save_gift_box", value); }
int32_t GiftBoxSchedule::FirstActiveWhenDoneMiniGame() { return platform::Prefs::GetInt("first_active", 0); }
void GiftBoxSchedule::SetFirstActiveWhenDoneMiniGame(int32_t value) { platform::Prefs::SetInt("first_active", value); }

// Runs from 0 to 86399, the latter at 23:59:59.
int32_t GiftBoxSchedule::SecondOfDay(platform::DateTime local) {
    return local.Hour() * 3600 + local.Minute() * 60 + local.Second();
}

// At least 1, at 23:59:59; at midnight exactly it is a full day and not 0.
int32_t GiftBoxSchedule::SecondsToMidnight(platform::DateTime local) { return kSecondsPerDay - SecondOfDay(local); }

std::string GiftBoxSchedule::Countdown(float seconds) {
    // Each part is rounded down, so fractions are dropped: 3725.9 gives 1 hour, 2 minutes and 5
    // seconds, "01:02:05".
    const float hours = std::floor(seconds / 3600);
    const float minutes = std::floor((seconds - hours * 3600) / 60);
    const float secs = std::floor(seconds - hours * 3600 - minutes * 60);
    char text[48];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(hours), static_cast<int>(minutes),
                  static_cast<int>(secs));
    return text;
}

int32_t GiftBoxSchedule::Wait(int32_t index) const {
    // An index past the end gives the last wait, which GetNextTime needs when it asks for the
    // entry after the final count.
    return listTime[static_cast<std::size_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(listTime.size()) - 1))];
}

bool GiftBoxSchedule::DailyReset(platform::DateTime local) const {
    namespace calendar = platform::calendar;
    const platform::DateTime today = local.Date();
    const std::optional<platform::DateTime> last = calendar::FromDateNumber(DaySaveGiftBox());
    // A stored number that makes no date counts as a new day, which covers the first run.
    const bool reset = !last || calendar::IsNewDay(*last, today);
    if (reset) {
        SetCountReceive(0);
        // The day's first wait starts at the first check of the day, not at midnight.
        SetTimeAdsReward(SecondOfDay(local));
    } else if (TimeAdsReward() > SecondOfDay(local)) {
        // The clock went back: the gifts taken stay taken, and the wait counts from now.
        SetTimeAdsReward(SecondOfDay(local));
    }
    SetDaySaveGiftBox(calendar::DateNumber(today));
    return reset;
}

int32_t GiftBoxSchedule::WaitLeft(platform::DateTime local) const {
    // With a start at 36000, a wait of 300 and a clock at 36100, 200 s are left. The result goes
    // below 0 once the gift is overdue, so callers test for 0 or less.
    return TimeAdsReward() + Wait(CountReceive()) - SecondOfDay(local);
}

int32_t GiftBoxSchedule::GetNextTime() const { return Wait(CountReceive() + 1); }

GiftBoxSchedule::Availability GiftBoxSchedule::CheckEnableGift(platform::DateTime local, int32_t matchCardLevel) const {
    DailyReset(local);
    const int32_t count = CountReceive();
    if (count < kMaxGiftsPerDay && matchCardLevel > 0) {
        const int32_t left = WaitLeft(local);
        return {left <= 0, static_cast<float>(std::max(left, 0))};
    }
    // With gifts left but a match level of 0, the wait is passed on as it is and may be negative;
    // the gift is not ready either way.
    const int32_t left = count >= kMaxGiftsPerDay ? SecondsToMidnight(local) : WaitLeft(local);
    return {false, static_cast<float>(left)};
}

float GiftBoxSchedule::ReceiveGift(platform::DateTime local) const {
    // The count is raised before the wait is chosen, so the first gift of the day returns entry 1,
    // and the last one the time to midnight.
    const int32_t count = Tolm::Save::AddIntInRange("count_watch_ads", 1, 0, 0, kMaxGiftsPerDay);
    SetTimeAdsReward(SecondOfDay(local));
    return static_cast<float>(count >= kMaxGiftsPerDay ? SecondsToMidnight(local) : Wait(count));
}
