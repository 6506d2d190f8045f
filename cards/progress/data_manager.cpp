/*
 * Keeps the player's progress as individual stored settings, so the object itself holds little
 * beyond the pointers set by the scene and the pacing counters of the home offers. Awake runs
 * first: it prepares the catalogue and battle services, pins the seasonal quest set, and then runs
 * the daily reset that may move the shared counters. Screens that notice midnight later go through
 * the same reset code, guarded by a stored date so that one day triggers it once. The quest
 * methods build their keys from the event name, which lets daily and seasonal events share the
 * code without sharing counters.
 */
#include "cards/progress/data_manager.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/const.h"
#include "cards/progress/e_mini_game.h"
#include "cards/progress/i_battle_start_up.h"
#include "framework/save/stored_int.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/engine.h"
#include "platform/time.h"
#include "platform/calendar.h"

namespace {

constexpr const char* kDailyLoginClaimed = "daily_login_claimed";
// Event + this: the local date (yyyymmdd) on which the event's set last moved with the calendar.
constexpr const char* kQuestDate = "quest_date";

// Joins the parts with no separator, so the underscores must already be in them: "noel_" and
// "quest_day" give "noel_quest_day". An empty task id adds nothing.
std::string Key(std::string_view eventName, std::string_view stem, std::string_view taskId = {}) {
    std::string key(eventName);
    key += stem;
    key += taskId;
    return key;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// Whether "LastTimeBuyPackSuccess" was written since this run's store started.
bool buyPackTimeWrittenThisRun = false;

}  // namespace

int32_t DataManager::GetInt(std::string_view key, int32_t defaultValue) {
    // Every value here is a count, a day, a flag or an index, none below 0 but a "none yet" default;
    // only the tournament's losses minus wins is signed.
    const int32_t min = key == "CountLosePvp" ? std::numeric_limits<int32_t>::min() : std::min(defaultValue, 0);
    // The lower bound follows the default: a default of -1 allows -1, while defaults of 1 or 15
    // still allow 0.
    return Tolm::Save::GetIntInRange(key, defaultValue, min, std::numeric_limits<int32_t>::max());
}

void DataManager::SetInt(std::string_view key, int32_t value) {
    platform::Prefs::SetInt(key, value);
}

DataManager* DataManager::Instance() {
    if (DataManager* store = Find()) return store;
    throw std::logic_error(
        "DataManager: no player progress store in the scene; the main scene creates it (with its card "
        "catalogue service) before anything reads player data");
}

void DataManager::Awake() {
    platform::DontDestroyOnLoad(&gameObject());
    if (cardData) {
        cardData->Init();
    } else {
        // A missing catalogue is only logged; start-up goes on, and the resets below still run.
        platform::Log::Error("DataManager: no card catalogue service (cardData) was set before start-up");
    }
    if (battleStartUp) {
        battleStartUp->InitGameBattleData();
        battleStartUp->InitListTopRank();
    }
    // The date is read once so that both steps below work on the same day even if midnight passes
    // between them.
    const platform::DateTime today = platform::Engine::Current().Clock().Today();
    // Must come before the daily reset, which raises the shared counter and overwrites the last
    // date. With a shared counter of 4, the seasonal set is pinned at 4; after the reset it would
    // wrongly start from 5.
    KeepSeasonalQuestSet(today);
    RunDailyReset(today);
    // Comes after the reset because the reset only raises a value above 0. On a first start 0
    // stays 0 there and becomes 1 here; in the opposite order the first day would already count as
    // 2.
    if (CurrentDailyDay() == 0) SetCurrentDailyDay(1);
    buyPackTimeWrittenThisRun = false;  // a stored time is an earlier run's until this run writes one
    _numHomePackShowed = 0;
    _timeLastHomePackShowed = 0;  // as if one had opened at the start: none in the run's first 30 s
}

bool DataManager::RunDailyResetIfNewDay() {
    return RunDailyReset(platform::Engine::Current().Clock().Today());
}

platform::DateTime DataManager::LastResetDay(platform::DateTime today) const {
    if (std::optional<platform::DateTime> stored = platform::calendar::FromDateNumber(LastResetDate())) return *stored;
    // On a first start Day() is 0, which matches no day of the month, so yesterday is returned and
    // the first reset runs.
    return Day() == today.Day() ? today : today.AddDays(-1);
}

bool DataManager::RunDailyReset(platform::DateTime today) {
    namespace calendar = platform::calendar;
    // Read before the writes below, since they replace both the full date and the day number it is
    // worked out from.
    const platform::DateTime last = LastResetDay(today);
    SetInt(kLastResetDateKey, calendar::DateNumber(calendar::IsNewDay(last, today) ? today : calendar::ClampDay(last, today)));
    SetDay(today.Day());
    if (!calendar::IsNewDay(last, today)) return false;
    // A reset adds one however long the player was away: last seen on the 3rd and back on the 7th,
    // LoginDay grows by 1, not 4.
    SetLoginDay(Tolm::Save::SaturatingAdd(LoginDay(), 1));
    if (CurrentDailyDay() > 0) SetCurrentDailyDay(Tolm::Save::SaturatingAdd(CurrentDailyDay(), 1));
    // Set rather than added, so unused spins do not pile up from day to day.
    SetCountSpinAvaiable(1);
    ResetEventQuest(Const::Event::Daily);
    return true;
}

void DataManager::KeepSeasonalQuestSet(platform::DateTime today) {
    const std::string dayKey = Key(Const::Event::Noel, Const::GameConfig::QuestDay);
    const std::string dateKey = Key(Const::Event::Noel, kQuestDate);
    // On a fresh store the daily counter reads -1 and is raised to 0 here; the daily reset then
    // moves its own counter from -1 to 0, so both events begin at set 0. The key check keeps later
    // starts from overwriting the event's own progress.
    if (!platform::Prefs::HasKey(dayKey)) SetInt(dayKey, std::max(QuestDay(), 0));
    // A first start has no earlier day: the set begins today.
    const bool started = platform::Prefs::HasKey(Const::GameConfig::CurrentDay);
    if (!platform::Prefs::HasKey(dateKey)) SetInt(dateKey, platform::calendar::DateNumber(started ? LastResetDay(today) : today));
}

int32_t DataManager::QuestDay(std::string_view eventName) const {
    // The -1 default means no set has started yet, so the first reset lands on set 0.
    const int32_t daily = GetInt(Const::GameConfig::QuestDay, -1);
    if (eventName == Const::Event::Daily) return daily;
    return GetInt(Key(eventName, Const::GameConfig::QuestDay), daily);
}

void DataManager::SetQuestDay(std::string_view eventName, int32_t value) {
    SetInt(eventName == Const::Event::Daily ? std::string(Const::GameConfig::QuestDay)
                                            : Key(eventName, Const::GameConfig::QuestDay),
           value);
}

bool DataManager::StartQuestSetIfNewDay(std::string_view eventName) {
    if (eventName == Const::Event::Daily) return RunDailyResetIfNewDay();
    namespace calendar = platform::calendar;
    const platform::DateTime today = platform::Engine::Current().Clock().Today();
    const std::string dateKey = Key(eventName, kQuestDate);
    // An event with no usable stored date counts as last seen today: this call only records the
    // date, and its set first moves on a later day.
    const platform::DateTime last = calendar::FromDateNumber(GetInt(dateKey, 0)).value_or(today);
    const bool newDay = calendar::IsNewDay(last, today);
    // Stored even when no new day began, so a date ahead of the clock is pulled back. After a
    // move, a second call on the same day finds today's date and returns false.
    SetInt(dateKey, calendar::DateNumber(newDay ? today : calendar::ClampDay(last, today)));
    if (newDay) ResetEventQuest(eventName);
    return newDay;
}

float DataManager::LastTimeBuyPackSuccess() {
    return platform::Prefs::GetFloat("LastTimeBuyPackSuccess", 0.0f);
}

void DataManager::SetLastTimeBuyPackSuccess(float value) {
    platform::Prefs::SetFloat("LastTimeBuyPackSuccess", value);
    buyPackTimeWrittenThisRun = true;
}

std::optional<float> DataManager::LastTimeBuyPackSuccessThisRun() {
    if (!buyPackTimeWrittenThisRun) return std::nullopt;
    return LastTimeBuyPackSuccess();
}

void DataManager::ClearLastTimeBuyPackSuccess() {
    // The stored value is zeroed along with the flag because LastTimeBuyPackSuccess reads the
    // setting without looking at the flag.
    platform::Prefs::SetFloat("LastTimeBuyPackSuccess", 0.0f);
    buyPackTimeWrittenThisRun = false;
}

void DataManager::DailyLoginClaim(int32_t day) {
    std::string list = platform::Prefs::GetString(kDailyLoginClaimed, "");
    if (!list.empty()) list += ",";
    // Days are appended without a duplicate check: claiming day 3 twice stores "3,3", which
    // GetCurrentDailyClaimed counts as 2.
    list += std::to_string(day);
    platform::Prefs::SetString(kDailyLoginClaimed, list);
}

bool DataManager::IsDailyLoginClaimed(int32_t day) {
    const std::string list = platform::Prefs::GetString(kDailyLoginClaimed, "");
    if (list.empty()) return false;
    const std::string wanted = std::to_string(day);
    size_t start = 0;
    // Compares whole entries, so looking for 2 in "1,12" finds nothing. Looking for 12 there, the
    // first pass reads "1" up to the comma at index 1, and the second starts at index 2 and
    // matches "12".
    while (true) {
        const size_t comma = list.find(',', start);
        const std::string_view entry =
            std::string_view(list).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (entry == wanted) return true;
        if (comma == std::string::npos) return false;
        start = comma + 1;
    }
}

int32_t DataManager::GetCurrentDailyClaimed() {
    const std::string list = platform::Prefs::GetString(kDailyLoginClaimed, "");
    if (list.empty()) return 0;
    // Entries are one more than the commas: "1,2,5" has two commas and gives 3. The empty list has
    // to be handled above, or it would count as 1.
    int32_t entries = 1;
    for (char c : list) entries += c == ',' ? 1 : 0;
    return entries;
}

void DataManager::SetShowModel(int32_t id, int32_t value) {
    SetInt("isShowModel" + std::to_string(id), value);
    platform::Prefs::Save();
}

int32_t DataManager::GetShowModel(int32_t id) {
    return GetInt("isShowModel" + std::to_string(id), 0);
}

std::string DataManager::GetListEventTaskComplete(std::string_view eventName) const {
    return platform::Prefs::GetString(Key(eventName, Const::GameConfig::QuestComplete), "");
}

void DataManager::SetListEventTaskComplete(std::string_view eventName, std::string_view value) {
    std::string list = GetListEventTaskComplete(eventName);
    if (!list.empty()) list += ",";
    list += value;
    platform::Prefs::SetString(Key(eventName, Const::GameConfig::QuestComplete), list);
}

void DataManager::ResetListEventTaskComplete(std::string_view eventName) {
    platform::Prefs::DeleteKey(Key(eventName, Const::GameConfig::QuestComplete));
}

int32_t DataManager::GetEventTotalTaskComplete(std::string_view eventName) const {
    return GetInt(Key(eventName, Const::Event::TotalTaskComplete), 0);
}

void DataManager::SetEventTotalTaskComplete(std::string_view eventName) {
    SetInt(Key(eventName, Const::Event::TotalTaskComplete),
           Tolm::Save::SaturatingAdd(GetEventTotalTaskComplete(eventName), 1));
}

void DataManager::ResetEventTotalTaskComplete(std::string_view eventName) {
    platform::Prefs::DeleteKey(Key(eventName, Const::Event::TotalTaskComplete));
}

int32_t DataManager::GetEventTaskProgress(std::string_view taskId, std::string_view eventName) const {
    return GetInt(Key(eventName, Const::Event::TaskProgress, taskId), 0);
}

void DataManager::SetEventTaskProgress(std::string_view taskId, std::string_view eventName) {
    SetInt(Key(eventName, Const::Event::TaskProgress, taskId),
           Tolm::Save::SaturatingAdd(GetEventTaskProgress(taskId, eventName), 1));
}

void DataManager::ResetEventTaskProgress(std::string_view eventName) {
    using E = Const::Event;
    for (const char* task : {E::Task_Unpack, E::Task_RecieveCard, E::Task_PlayPvp, E::Task_StreakPvp}) {
        platform::Prefs::DeleteKey(Key(eventName, E::TaskProgress, task));
    }
    // With this flag gone, CheckTaskRewardClaimed is false again for the streak task, so its
    // reward can be claimed in the new set.
    platform::Prefs::DeleteKey(Key(eventName, E::TaskComplete, E::Task_StreakPvp));
    for (const auto& [game, name] : Tolm::Utils::EnumNames<EMiniGame>::entries) {
        // Keys are matched by exact text, so mini-game progress must be recorded under the
        // lower-case name; a counter under another spelling would outlast the set.
        platform::Prefs::DeleteKey(Key(eventName, E::TaskProgress, std::string(E::Task_PlayMinigame) + Lower(name)));
    }
    for (const char* task : {E::Task_Special_Pack, E::Task_Gift_Box, E::Task_Spin, E::Task_Upgrade, E::Task_Gacha}) {
        platform::Prefs::DeleteKey(Key(eventName, E::TaskProgress, task));
    }
}

bool DataManager::CheckTaskRewardClaimed(std::string_view taskId, std::string_view eventName) const {
    return GetInt(Key(eventName, Const::Event::TaskComplete, taskId), 0) == 1;
}

void DataManager::SetTaskRewardClaimed(std::string_view taskId, std::string_view eventName) {
    SetInt(Key(eventName, Const::Event::TaskComplete, taskId), 1);
}

void DataManager::ResetEventQuest(std::string_view eventName) {
    // Reading and writing use the same event's key, so a seasonal move from 4 to 5 leaves the
    // daily counter alone. An event without its own counter starts from the daily one and gets its
    // own key here.
    SetQuestDay(eventName, Tolm::Save::SaturatingAdd(QuestDay(eventName), 1));
    ResetListEventTaskComplete(eventName);
    ResetEventTotalTaskComplete(eventName);
    ResetEventTaskProgress(eventName);
}

void DataManager::ResetSpin() {
    SetCountSpinAvaiable(1);
}

void DataManager::UpdateShowHomePackValue() {
    ++_numHomePackShowed;
    _timeLastHomePackShowed = platform::Time::RealtimeSinceStartup();
}

bool DataManager::IsCanShowHomePack() const {
    // Both comparisons are strict: with the default limits the 501st offer is refused, and one
    // exactly 30 seconds after the last must still wait. The count restarts only in Awake, so a
    // run that passes midnight keeps it.
    return _numHomePackShowed < _maxHomePackShowPerDay &&
           platform::Time::RealtimeSinceStartup() - _timeLastHomePackShowed > _timeHomePackShowInterval;
}
