// DailyComboSelector: which combo is the combo of the day, and the day's taken flag and popup
// cooldown. All its state is in stored settings under the keys below, so the roll survives
// restarts; every date is the engine clock's local date ("yyyyMMdd"), compared as full dates
// (platform/calendar.h), the popup cooldown its UTC ticks. A clock moved back: a stored date later
// than today counts as today (the day's roll and its taken flag stay until the next local midnight).
//
//   int id = DailyComboSelector::GetTodayComboId(combos, combos.size() - 1, 2, engine.Random());
//   if (DailyComboSelector::CanShowAgainAfterCooldown()) { ...; DailyComboSelector::MarkShowTime(); }
//
// The roll, once per local date: a cycle shows every combo of the table once; its second roll is
// always the special combo (the given index), the others are drawn by weight among the combos
// not yet shown, the weight of the shown ones and of the special shared out equally. A table
// shorter than `forceSpecialDay`, a bad special index or nothing left to draw gives -1 and
// stores nothing. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "home/combo/combo_item.h"
#include "platform/random.h"

namespace _Games::KorScripts::Combo {

class DailyComboSelector {
public:
    static constexpr std::string_view KEY_LAST_ROLL_DATE = "DAILY_COMBO_LAST_ROLL_DATE";
    static constexpr std::string_view KEY_TODAY_COMBO_ID = "DAILY_COMBO_TODAY_COMBO_ID";
    static constexpr std::string_view KEY_SHOWN_IDS = "DAILY_COMBO_SHOWN_IDS";
    static constexpr std::string_view KEY_CYCLE_DAY = "DAILY_COMBO_CYCLE_DAY";
    static constexpr std::string_view IS_BUY_PACK_TODAY = "DAILY_COMBO_IS_BUY_PACK_TODAY";
    static constexpr std::string_view KEY_BUY_PACK_DATE = "DAILY_COMBO_BUY_PACK_DATE";
    static constexpr std::string_view KEY_LAST_TIME_SHOW_DAILY_COMBO_DIALOG = "KEY_LAST_TIME_SHOW_DAILY_COMBO_DIALOG";
    static constexpr double SHOW_DAILY_COMBO_COOLDOWN_MINUTES = 7;

    // The combo of today's roll (rolled now when today has none yet), or -1.
    static int32_t GetTodayComboId(const std::vector<ComboItem>& combos, int32_t specialComboId, int32_t forceSpecialDay,
                                   platform::Random& random);
    // A weighted pick among the combos neither special nor in `shownIds`; -1 when none is left.
    static int32_t RollFromRemainingCombosExcludeSpecial(const std::vector<ComboItem>& combos,
                                                         const std::vector<int32_t>& shownIds, int32_t specialComboId,
                                                         platform::Random& random);
    // Combo index -> the weight the next roll would use ({special: 100} on the special day).
    static std::map<int32_t, float> GetCurrentRates(const std::vector<ComboItem>& combos, int32_t specialComboId,
                                                    int32_t forceSpecialDay);

    // Whether today's combo was taken; a flag of an earlier date is reset (and saved) first.
    static bool IsBuyPackToday();
    static void SetBuyPackToday(bool value);
    static void ResetBuyPackToday() { SetBuyPackToday(false); }
    // A new local date since the last roll.
    static bool isReset();
    static std::string GetTodayKey();
    // Seconds from now to the next local midnight, and the same as "HH:MM:SS".
    static float GetTimeRemainingToNextDay();
    static std::string GetTimeRemainingToNextDayText();
    // "HH:MM:SS" of whole seconds (floored, never below 0); hours may pass 99.
    static std::string FormatCountdown(float seconds);

    // Popup cooldown (7 minutes of UTC time since the last show).
    static bool CanShowAgainAfterCooldown();
    static void MarkShowTime();
    static double GetRemainingShowCooldownSeconds();
    static void ResetShowCooldown();

    // The stored shown list: blanks dropped, unreadable parts and negatives dropped, first of
    // duplicates kept (indexes beyond a table are the caller's to drop).
    static std::vector<int32_t> GetShownIds();
    static std::vector<int32_t> ParseShownIds(std::string_view text);
    static bool IsValidComboId(int32_t id, int32_t count) { return id >= 0 && id < count; }
    // Deletes the roll and taken-flag keys.
    static void ClearSave();
};

}  // namespace _Games::KorScripts::Combo
