// FirstIAPManager: the stored state of the first-purchase reward track and the show cooldowns of
// the home screen's offer popups. Taking the track's offer makes one reward claimable at once;
// each later calendar day (local time) adds one, days without a visit add up, and the allowance
// never exceeds the rewards left (three in all).
//
//   FirstIAPManager::OnBuyFirstIAP();                  // the offer was taken
//   if (FirstIAPManager::CanCollect()) FirstIAPManager::CollectFirstIAPItem();
//   if (FirstIAPManager::CanShowAfterCooldown("LAST_TIME_SHOW_UR_PACK", 8)) ...
//
// Every collect test first runs RefreshCollectState, the daily allowance step. "Now" is the
// engine's clock. Stored: "BUY_FIRST_IAP" (1 once taken), "CAN_COLLECT_NUMBER" (the allowance),
// "COLLECT_FIRST_IAP_ITEM_COUNT", "LAST_DAY_REFRESH_FIRST_IAP" ("yyyyMMdd") and the cooldown
// times (UTC tick counts in decimal). Days are full local dates (platform/calendar.h). A clock
// moved back: a last day later than today counts as today (nothing added, the next day adds one),
// and a cooldown time later than now counts as now, so no cooldown outlasts its length.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/date_time.h"

class FirstIAPManager {
public:
    static constexpr int kRewardCount = 3;
    static constexpr const char* kKeyBought = "BUY_FIRST_IAP";
    static constexpr const char* kKeyLastDay = "LAST_DAY_REFRESH_FIRST_IAP";
    static constexpr const char* kKeyCollected = "COLLECT_FIRST_IAP_ITEM_COUNT";
    static constexpr const char* kKeyAllowance = "CAN_COLLECT_NUMBER";
    static constexpr const char* kKeyShowDialog = "LAST_TIME_SHOW_FIRST_IAP_DIALOG";
    static constexpr const char* kKeyShowSpecialPack = "LAST_TIME_SHOW_SPECIAL_PACK";
    static constexpr const char* kKeyShowUrPack = "LAST_TIME_SHOW_UR_PACK";
    static constexpr double kDialogCooldownMinutes = 5;
    static constexpr double kSpecialPackCooldownMinutes = 2;

    static bool IsBuyFirstIAP();
    static void SetIsBuyFirstIAP(bool value);
    // The rewards claimable now (set clamps to 0..3).
    static int CollectNumber();
    static void SetCollectNumber(int value);
    static int GetCollectedItemCount();
    static bool IsDoneFirstIAPCollect() { return GetCollectedItemCount() > kRewardCount - 1; }

    // The offer was taken: once only, one reward claimable from today.
    static void OnBuyFirstIAP();
    // The daily allowance step (see the header block).
    static void RefreshCollectState();
    // After the allowance step: taken, rewards left and one claimable now.
    static bool CanCollect();
    static bool CanCollectNow() { return CanCollect(); }
    // Counts one reward collected and takes one from the allowance, when one may be collected.
    static void CollectFirstIAPItem();

    // Today's local date as "yyyyMMdd".
    static std::string GetTodayKey();
    static bool CanShowFirstIAP() { return HasBoughtButNotFinished(); }
    static bool HasBoughtButNotFinished() { return IsBuyFirstIAP() && GetCollectedItemCount() < kRewardCount; }
    static bool HasBoughtAndCollectedAll() { return IsBuyFirstIAP() && GetCollectedItemCount() > kRewardCount - 1; }
    // Seconds from now to the next local midnight.
    static double GetTimeRemainingToNextDay();
    // Back to not taken (the two other cooldown keys stay).
    static void ResetData();

    // ---- show cooldowns ----
    // The stored show time of `key`; none when missing, empty or not a number.
    static std::optional<platform::DateTime> TryGetLastShowTime(std::string_view key);
    static bool CanShowAfterCooldown(std::string_view key, double minutes);
    static double GetRemainingCooldownSeconds(std::string_view key, double minutes);
    static void MarkShowTimeInternal(std::string_view key);

    static bool CanShowAgainAfterCooldown() { return CanShowAfterCooldown(kKeyShowDialog, kDialogCooldownMinutes); }
    static void MarkShowTime() { MarkShowTimeInternal(kKeyShowDialog); }
    static double GetRemainingShowCooldownSeconds() {
        return GetRemainingCooldownSeconds(kKeyShowDialog, kDialogCooldownMinutes);
    }
    static bool CanShowSpecialPackAgainAfterCooldown() {
        return CanShowAfterCooldown(kKeyShowSpecialPack, kSpecialPackCooldownMinutes);
    }
    static void MarkShowSpecialPackTime() { MarkShowTimeInternal(kKeyShowSpecialPack); }
    static double GetRemainingSpecialPackCooldownSeconds() {
        return GetRemainingCooldownSeconds(kKeyShowSpecialPack, kSpecialPackCooldownMinutes);
    }
};
