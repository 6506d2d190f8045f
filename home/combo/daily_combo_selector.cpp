/*
 * Settles one combo per local date and keeps it in stored settings, so later calls that day read
 * it back instead of drawing again. GetTodayComboId checks the table, compares the stored roll
 * date with today, loads the cycle, then takes the special combo or a weighted draw and saves the
 * new state together. The taken flag has a date key of its own, so it can expire without a roll.
 * The popup cooldown is separate and is handed on to ShowCooldown.
 */
#include "home/combo/daily_combo_selector.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "framework/save/stored_int.h"
#include "home/promo/show_cooldown.h"
#include "platform/calendar.h"
#include "platform/engine.h"
#include "platform/prefs.h"

namespace _Games::KorScripts::Combo {
namespace {

using platform::Prefs;

const platform::Clock& Clock() { return platform::Engine::Current().Clock(); }

// Whether today is a later local date than the one stored under `key` ("yyyyMMdd"; missing or
// unreadable counts as earlier). A stored date later than today (the clock went back) counts as
// today and is stored as today: what was rolled or taken stays, until the next local midnight.
bool NewDaySince(std::string_view key) {
    const std::optional<platform::DateTime> stored = platform::DateTime::ParseExact(Prefs::GetString(key), "yyyyMMdd");
    if (!stored || platform::calendar::IsNewDay(Clock(), *stored)) return true;
    // A negative difference means the stored date is ahead of the clock. If it is two days ahead,
    // storing today makes tomorrow a new day; left as it was, the old roll would last until the
    // clock had passed that later date.
    if (platform::calendar::DaysBetween(*stored, Clock().Today()) < 0) Prefs::SetString(key, DailyComboSelector::GetTodayKey());
    return false;
}

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

std::string Join(const std::vector<int32_t>& ids) {
    std::string text;
    for (int32_t id : ids) {
        if (!text.empty()) text += ',';
        text += std::to_string(id);
    }
    return text;
}

// A negative rate counts as 0, so the running sum in the draw never goes down.
float Weight(const ComboItem& combo) { return std::max(combo.rate, 0.0f); }

// The table passes the roll's checks (step 1).
bool RollableTable(const std::vector<ComboItem>& combos, int32_t specialComboId, int32_t forceSpecialDay) {
    const int32_t count = static_cast<int32_t>(combos.size());
    // A cycle ends once every combo was shown, so a table smaller than `forceSpecialDay` would run
    // out before its special day.
    return count > 0 && count >= forceSpecialDay && forceSpecialDay >= 1 &&
           DailyComboSelector::IsValidComboId(specialComboId, count);
}

// Where the current cycle stands before today's roll: the combos shown in it (inside the table),
// the rolls made in it, and whether today is the special combo's day.
struct Cycle {
    std::vector<int32_t> shown;
    int32_t day = 0;
    bool specialDue = false;
};

// Works on a copy of the stored state and writes nothing back; the changes last only if
// GetTodayComboId goes on to save them.
Cycle LoadCycle(int32_t count, int32_t specialComboId, int32_t forceSpecialDay) {
    Cycle cycle;
    cycle.shown = DailyComboSelector::GetShownIds();
    // Ids stored under a longer table would otherwise count towards the end of this cycle.
    std::erase_if(cycle.shown, [count](int32_t id) { return id >= count; });
    // One below the int range, so the day after it still counts.
    cycle.day =
        Tolm::Save::GetIntInRange(DailyComboSelector::KEY_CYCLE_DAY, 0, 0, std::numeric_limits<int32_t>::max() - 1);
    // Every combo was shown, so today's roll is the first of a new cycle.
    if (static_cast<int32_t>(cycle.shown.size()) >= count) {
        cycle.shown.clear();
        cycle.day = 0;
    }
    // `day` counts the rolls already made, so today's is day + 1. With a special day of 2, a
    // stored 0 gives an ordinary draw, a stored 1 gives the special combo, and a stored 2 or more
    // gives ordinary draws until the cycle ends.
    if (cycle.day + 1 == forceSpecialDay) {
        if (!Contains(cycle.shown, specialComboId)) {
            cycle.specialDue = true;
        } else {
            // The special combo came early in this cycle: a new one starts.
            cycle.shown.clear();
            cycle.day = 0;
            // Today is now roll 1 of the new cycle, which is the special day only when
            // `forceSpecialDay` is 1.
            cycle.specialDue = forceSpecialDay == 1;
        }
    }
    return cycle;
}

// The combos neither special nor shown, each with its roll weight: its own rate (at least 0) plus
// an equal share of the excluded combos' rates.
std::vector<std::pair<int32_t, float>> RemainingWeights(const std::vector<ComboItem>& combos,
                                                        const std::vector<int32_t>& shownIds, int32_t specialComboId) {
    std::vector<std::pair<int32_t, float>> remaining;
    float excluded = 0.0f;
    for (int32_t i = 0; i < static_cast<int32_t>(combos.size()); ++i) {
        const float own = Weight(combos[static_cast<size_t>(i)]);
        if (i == specialComboId || Contains(shownIds, i)) {
            excluded += own;
        } else {
            remaining.emplace_back(i, own);
        }
    }
    // Sharing out the excluded weight keeps the total unchanged. With rates 10, 20, 30 and a
    // special of 40, and combo 0 shown, 50 is shared by two: combo 1 gets 20 + 25 = 45 and combo 2
    // gets 30 + 25 = 55. When nothing remains the loop does not run, so there is no division by
    // zero.
    for (auto& entry : remaining) entry.second += excluded / static_cast<float>(remaining.size());
    return remaining;
}

}  // namespace

// Splits at commas and keeps the order of first appearance: "3, 7,x,-2,3" gives 3 and 7. An empty
// text gives an empty list.
std::vector<int32_t> DailyComboSelector::ParseShownIds(std::string_view text) {
    std::vector<int32_t> ids;
    for (;;) {
        const size_t comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        while (!part.empty() && std::isspace(static_cast<unsigned char>(part.front()))) part.remove_prefix(1);
        while (!part.empty() && std::isspace(static_cast<unsigned char>(part.back()))) part.remove_suffix(1);
        if (!part.empty()) {
            int32_t id = -1;
            auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
            // The whole part must be a number: "5x" parses as 5 but stops early, so it is dropped.
            if (error != std::errc() || end != part.data() + part.size()) id = -1;
            if (id >= 0 && !Contains(ids, id)) ids.push_back(id);
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return ids;
}

std::vector<int32_t> DailyComboSelector::GetShownIds() { return ParseShownIds(Prefs::GetString(KEY_SHOWN_IDS)); }

int32_t DailyComboSelector::GetTodayComboId(const std::vector<ComboItem>& combos, int32_t specialComboId,
                                            int32_t forceSpecialDay, platform::Random& random) {
    if (!RollableTable(combos, specialComboId, forceSpecialDay)) return -1;
    // The stored id is returned without checking it against this table's size; ComboManager::Init
    // does that before indexing.
    if (!NewDaySince(KEY_LAST_ROLL_DATE)) return Prefs::GetInt(KEY_TODAY_COMBO_ID, -1);
    const std::string today = GetTodayKey();

    Cycle cycle = LoadCycle(static_cast<int32_t>(combos.size()), specialComboId, forceSpecialDay);
    const int32_t pick = cycle.specialDue
                             ? specialComboId
                             : RollFromRemainingCombosExcludeSpecial(combos, cycle.shown, specialComboId, random);
    // Leaving before the writes keeps the old roll date, so a later call the same day tries again.
    if (pick < 0) return -1;
    std::vector<int32_t>& shown = cycle.shown;
    const int32_t day = cycle.day;

    // The list must hold each id once, because LoadCycle compares its size with the table's to see
    // that the cycle is over.
    if (!Contains(shown, pick)) shown.push_back(pick);
    Prefs::SetString(KEY_LAST_ROLL_DATE, today);
    Prefs::SetInt(KEY_TODAY_COMBO_ID, pick);
    Prefs::SetInt(KEY_CYCLE_DAY, day + 1);
    Prefs::SetString(KEY_SHOWN_IDS, Join(shown));
    // A new roll is a new offer, so the taken flag is cleared and dated along with it.
    Prefs::SetInt(IS_BUY_PACK_TODAY, 0);
    Prefs::SetString(KEY_BUY_PACK_DATE, today);
    Prefs::Save();
    return pick;
}

int32_t DailyComboSelector::RollFromRemainingCombosExcludeSpecial(const std::vector<ComboItem>& combos,
                                                                  const std::vector<int32_t>& shownIds,
                                                                  int32_t specialComboId, platform::Random& random) {
    const std::vector<std::pair<int32_t, float>> remaining = RemainingWeights(combos, shownIds, specialComboId);
    if (remaining.empty()) return -1;
    float total = 0.0f;
    for (const auto& entry : remaining) total += entry.second;
    // When all the weights are 0 the draw below would always give the first entry, so each
    // remaining combo gets an equal chance instead.
    if (total <= 0.0f) return remaining[static_cast<size_t>(random.Range(0, static_cast<int>(remaining.size())))].first;
    const float r = random.Range(0.0f, total);
    float running = 0.0f;
    // Walks the weights until their sum reaches r: with 45 and 55, an r of 30 picks the first and
    // an r of 60 the second. The return after the loop covers a sum that rounding leaves just
    // short of r.
    for (const auto& [index, weight] : remaining) {
        running += weight;
        if (running >= r) return index;
    }
    return remaining.back().first;
}

std::map<int32_t, float> DailyComboSelector::GetCurrentRates(const std::vector<ComboItem>& combos, int32_t specialComboId,
                                                             int32_t forceSpecialDay) {
    std::map<int32_t, float> rates;
    if (combos.empty() || !IsValidComboId(specialComboId, static_cast<int32_t>(combos.size()))) return rates;
    // The roll date is not looked at: once today's roll is saved, the stored cycle already
    // includes it and the result describes the following roll. The weights are not scaled to add
    // up to 100.
    const Cycle cycle = LoadCycle(static_cast<int32_t>(combos.size()), specialComboId, forceSpecialDay);
    if (cycle.specialDue) return {{specialComboId, 100.0f}};
    for (const auto& [index, weight] : RemainingWeights(combos, cycle.shown, specialComboId)) rates[index] = weight;
    return rates;
}

bool DailyComboSelector::IsBuyPackToday() {
    // Reading the flag can therefore write: a missing or older date stores a cleared flag under
    // today's date, and later reads that day go straight to the stored value.
    if (NewDaySince(KEY_BUY_PACK_DATE)) {
        SetBuyPackToday(false);
        return false;
    }
    return Prefs::GetInt(IS_BUY_PACK_TODAY, 0) == 1;
}

void DailyComboSelector::SetBuyPackToday(bool value) {
    Prefs::SetInt(IS_BUY_PACK_TODAY, value ? 1 : 0);
    Prefs::SetString(KEY_BUY_PACK_DATE, GetTodayKey());
    Prefs::Save();
}

bool DailyComboSelector::isReset() { return NewDaySince(KEY_LAST_ROLL_DATE); }

std::string DailyComboSelector::GetTodayKey() { return Clock().LocalNow().ToString("yyyyMMdd"); }

float DailyComboSelector::GetTimeRemainingToNextDay() {
    return static_cast<float>(platform::calendar::UntilNextMidnight(Clock()).TotalSeconds());
}

std::string DailyComboSelector::GetTimeRemainingToNextDayText() { return FormatCountdown(GetTimeRemainingToNextDay()); }

std::string DailyComboSelector::FormatCountdown(float seconds) {
    // Flooring drops the part second and the maximum stops a late frame from showing a negative
    // time: 3725.9 becomes 3725, shown as 01:02:05, and -0.2 becomes 00:00:00.
    const long long whole = std::max(0LL, static_cast<long long>(std::floor(seconds)));
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole % 3600 / 60, whole % 60);
    return text;
}

bool DailyComboSelector::CanShowAgainAfterCooldown() {
    return ShowCooldown::CanShowAfterCooldown(KEY_LAST_TIME_SHOW_DAILY_COMBO_DIALOG, SHOW_DAILY_COMBO_COOLDOWN_MINUTES);
}

void DailyComboSelector::MarkShowTime() { ShowCooldown::MarkShowTime(KEY_LAST_TIME_SHOW_DAILY_COMBO_DIALOG); }

double DailyComboSelector::GetRemainingShowCooldownSeconds() {
    return ShowCooldown::RemainingSeconds(KEY_LAST_TIME_SHOW_DAILY_COMBO_DIALOG, SHOW_DAILY_COMBO_COOLDOWN_MINUTES);
}

void DailyComboSelector::ResetShowCooldown() { ShowCooldown::Reset(KEY_LAST_TIME_SHOW_DAILY_COMBO_DIALOG); }

// The popup cooldown key is not in this list, so the cooldown keeps running; ResetShowCooldown
// handles that one.
void DailyComboSelector::ClearSave() {
    for (std::string_view key :
         {KEY_LAST_ROLL_DATE, KEY_TODAY_COMBO_ID, KEY_SHOWN_IDS, KEY_CYCLE_DAY, IS_BUY_PACK_TODAY, KEY_BUY_PACK_DATE})
        Prefs::DeleteKey(key);
    Prefs::Save();
}

}  // namespace _Games::KorScripts::Combo
