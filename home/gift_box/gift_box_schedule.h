// GiftBoxSchedule: the gift box's daily state and its waits, as plain rules over the stored
// values and a given local time. Up to kMaxGiftsPerDay gifts a day; between two gifts a wait from
// `listTime` must pass (index 0 before the day's first gift, 1..4 after each gift, 5 after the
// fifth). The floating button (GiftBoxBtnCtrl) and the hub's badge (GiftBoxNotify) each hold one.
//
// Stored: "count_watch_ads" gifts taken today (0..5); "time_adsReward" the second of the local day
// at which the last gift was taken or the day's first check ran; "day_save_gift_box" the local
// date (yyyymmdd) of the last check; "first_active" 1 once the first-activation wait was applied.
// Times are seconds of the local day, so a wait never runs past midnight: a new local date
// (platform/calendar.h) starts the count again. A clock moved back: a stored date later than
// today counts as today (the gifts taken stay taken until the next local midnight), and a
// reference time later than now counts as now, so a wait never lasts longer than its own length.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/date_time.h"

class GiftBoxSchedule {
public:
    static constexpr int32_t kMaxGiftsPerDay = 5;
    static constexpr int32_t kSecondsPerDay = 86400;

    // Seconds, indexed by the gifts taken (see above); entries 1..5 above 0.
    std::array<int32_t, 6> listTime{0, 300, 900, 1800, 3600, 7200};

    static int32_t CountReceive();
    static void SetCountReceive(int32_t value);
    static int32_t TimeAdsReward();
    static void SetTimeAdsReward(int32_t value);
    static int32_t DaySaveGiftBox();
    static void SetDaySaveGiftBox(int32_t value);
    static int32_t FirstActiveWhenDoneMiniGame();
    static void SetFirstActiveWhenDoneMiniGame(int32_t value);

    static int32_t SecondOfDay(platform::DateTime local);
    static int32_t SecondsToMidnight(platform::DateTime local);
    // "hh:mm:ss" of the whole parts of `seconds` (hours not wrapped).
    static std::string Countdown(float seconds);

    // The wait at `index`, the index clamped to the table.
    int32_t Wait(int32_t index) const;
    // On a new local date: the count back to 0 and the reference time to now; returns whether it
    // reset. Either way today's date is stored, and a reference time later than now becomes now.
    bool DailyReset(platform::DateTime local) const;
    // Seconds until the next gift may be taken (0 or less: ready).
    int32_t WaitLeft(platform::DateTime local) const;
    // The wait that follows the current gift: listTime[count + 1], clamped.
    int32_t GetNextTime() const;

    struct Availability {
        bool ready = false;
        float waitSeconds = 0;  // until the next gift; 0 when ready
    };
    // The hub badge's test (after the daily reset). With the day's gifts all taken, the next one
    // is the first of tomorrow: the wait runs to midnight.
    Availability CheckEnableGift(platform::DateTime local, int32_t matchCardLevel) const;
    // Records a taken gift and gives the wait until the next one (to midnight after the fifth).
    float ReceiveGift(platform::DateTime local) const;
};
