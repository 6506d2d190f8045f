/*
 * Keeps player progress as preference entries: most methods build a key and read or write it
 * through platform::Prefs, while the home-pack counter and time live in members. Awake starts the
 * catalogue service, then the battle start-up, then applies a change of day, which moves the login
 * and quest days on and resets the daily event. An event's completed list, total, task progress
 * and claimed flags sit under keys joined by Key, so a reset works only if it builds the same keys
 * as the writers.
 */
#include "cards/data_manager.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>

#include "cards/card_data_manager.h"
#include "cards/const.h"
#include "cards/e_mini_game.h"
#include "cards/i_battle_start_up.h"
#include "framework/save/stored_int.h"
#include "platform/log.h"
#include "platform/prefs.h"
#include "platform/engine.h"
#include "platform/time.h"

namespace {

// The value is one string of claimed days in claim order, separated by commas, such as "1,2,3".
constexpr const char* kDailyLoginClaimed = "daily_login_claimed";

// Joins the parts with no separator. Changing their order or spelling would leave progress already
// stored under the old keys unread.
std::string Key(std::string_view eventName, std::string_view stem, std::string_view taskId = {}) {
    std::string key(eventName);
    key += stem;
    key += taskId;
    return key;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values other than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace

int32_t DataManager::GetInt(std::string_view key, int32_t defaultValue) {
    // Every value here is a count, a day, a flag or an index, none below 0 but a "none yet" default;
    // only the tournament's losses minus wins is signed.
    const int32_t min = key == "CountLosePvp" ? std::numeric_limits<int32_t>::min() : std::min(defaultValue, 0);
    // The lower bound follows the default: a default of -1 admits -1, while a default of 5 still
    // admits 0.
    return Tolm::Save::GetIntInRange(key, defaultValue, min, std::numeric_limits<int32_t>::max());
}

void DataManager::SetInt(std::string_view key, int32_t value) {
    platform::Prefs::SetInt(key, value);
}

// Throws instead of returning null, so callers can use the result without a check.
DataManager* DataManager::Instance() {
    if (DataManager* store = Find()) return store;
    throw std::logic_error(
        "DataManager: no player progress store in the scene; the main scene creates it (with its card "
        "catalogue service) before anything reads player data");
}

void DataManager::Awake() {
    platform::DontDestroyOnLoad(&gameObject());
    // A missing service is logged and start-up goes on; the final values of CardDataSO then throw
    // when asked for.
    if (cardData) {
        cardData->Init();
    } else {
        platform::Log::Error("DataManager: no card catalogue service (cardData) was set before start-up");
    }
    if (battleStartUp) {
        battleStartUp->InitGameBattleData();
        battleStartUp->InitListTopRank();
    }
    // The reset must come before the daily day is started. It leaves a day of 0 alone, and the
    // next line makes it 1; in the opposite order, a reset in this same start would push it on to
    // 2.
    RunDailyReset(platform::Engine::Current().Clock().LocalNow().Day());
    if (CurrentDailyDay() == 0) SetCurrentDailyDay(1);
    _numHomePackShowed = 0;
    _timeLastHomePackShowed = 0;  // as if one had opened at the start: none in the run's first 30 s
}

bool DataManager::RunDailyResetIfNewDay() {
    const int32_t today = platform::Engine::Current().Clock().LocalNow().Day();
    // Any difference in the day of the month counts, so 31 to 1 is a new day just as 4 to 5 is.
    if (Day() == today) return false;
    RunDailyReset(today);
    return true;
}

void DataManager::RunDailyReset(int32_t todayDayOfMonth) {
    if (Day() == todayDayOfMonth) return;
    // Storing the day arms the guard above: a second call on the same day changes nothing.
    SetDay(todayDayOfMonth);
    SetLoginDay(Tolm::Save::SaturatingAdd(LoginDay(), 1));
    // 0 means the daily count has not started; only Awake starts it.
    if (CurrentDailyDay() > 0) SetCurrentDailyDay(Tolm::Save::SaturatingAdd(CurrentDailyDay(), 1));
    // Sets rather than adds, so unused spins do not pile up from day to day.
    SetCountSpinAvaiable(1);
    ResetEventQuest(Const::Event::Daily);
}

float DataManager::LastTimeBuyPackSuccess() {
    return platform::Prefs::GetFloat("LastTimeBuyPackSuccess", 0.0f);
}

void DataManager::SetLastTimeBuyPackSuccess(float value) {
    platform::Prefs::SetFloat("LastTimeBuyPackSuccess", value);
}

// Appends without looking for the day first. GetCurrentDailyClaimed counts entries, so a day
// claimed twice counts twice; callers that want it once must ask IsDailyLoginClaimed before.
void DataManager::DailyLoginClaim(int32_t day) {
    std::string list = platform::Prefs::GetString(kDailyLoginClaimed, "");
    if (!list.empty()) list += ",";
    list += std::to_string(day);
    platform::Prefs::SetString(kDailyLoginClaimed, list);
}

bool DataManager::IsDailyLoginClaimed(int32_t day) {
    const std::string list = platform::Prefs::GetString(kDailyLoginClaimed, "");
    if (list.empty()) return false;
    const std::string wanted = std::to_string(day);
    size_t start = 0;
    while (true) {
        const size_t comma = list.find(',', start);
        const std::string_view entry =
            std::string_view(list).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Compares whole entries: in "11,2" day 1 is not found, though a plain text search would
        // find it.
        if (entry == wanted) return true;
        if (comma == std::string::npos) return false;
        start = comma + 1;
    }
}

int32_t DataManager::GetCurrentDailyClaimed() {
    const std::string list = platform::Prefs::GetString(kDailyLoginClaimed, "");
    if (list.empty()) return 0;
    int32_t entries = 1;
    // Entries are one more than commas: "1,2,3" has two commas and gives 3. The empty list is
    // handled above because it would otherwise count as 1.
    for (char c : list) entries += c == ',' ? 1 : 0;
    return entries;
}

void DataManager::SetShowModel(int32_t id, int32_t value) {
    SetInt("isShowModel" + std::to_string(id), value);
    // Saves straight away, which the other setters here do not do.
    platform::Prefs::Save();
}

int32_t DataManager::GetShowModel(int32_t id) {
    return GetInt("isShowModel" + std::to_string(id), 0);
}

std::string DataManager::GetListEventTaskComplete(std::string_view eventName) const {
    return platform::Prefs::GetString(Key(eventName, Const::GameConfig::QuestComplete), "");
}

// Adds to the list despite its name: "a" followed by "b" is stored as "a,b".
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

// Takes no amount: each call raises the total by one.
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

// Deletes a fixed set of keys. A task id that is not named here keeps its progress through a
// reset, so a new task has to be added to these lists.
void DataManager::ResetEventTaskProgress(std::string_view eventName) {
    using E = Const::Event;
    for (const char* task : {E::Task_Unpack, E::Task_PlayPvp, E::Task_StreakPvp}) {
        platform::Prefs::DeleteKey(Key(eventName, E::TaskProgress, task));
    }
    platform::Prefs::DeleteKey(Key(eventName, E::TaskComplete, E::Task_StreakPvp));
    for (const auto& [game, name] : Tolm::Utils::EnumNames<EMiniGame>::entries) {
        // There is one key per mini-game, ending in its lower-case name; progress must be written
        // with that same lower-case form to be cleared here. New entries in EnumNames are picked
        // up by the loop.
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
    // The quest day is one counter shared by all events, so resetting any event moves it on.
    SetQuestDay(Tolm::Save::SaturatingAdd(QuestDay(), 1));
    ResetListEventTaskComplete(eventName);
    ResetEventTotalTaskComplete(eventName);
    ResetEventTaskProgress(eventName);
}

void DataManager::ResetSpin() {
    SetCountSpinAvaiable(1);
}

void DataManager::UpdateShowHomePackValue() {
    // Count and time are not stored in preferences, so they start over whenever Awake runs.
    ++_numHomePackShowed;
    _timeLastHomePackShowed = platform::Time::RealtimeSinceStartup();
}

bool DataManager::IsCanShowHomePack() const {
    // Both limits are strict: with an interval of 30 s and a pack shown at 100 s, the answer is
    // still no at exactly 130 s.
    return _numHomePackShowed < _maxHomePackShowPerDay &&
           platform::Time::RealtimeSinceStartup() - _timeLastHomePackShowed > _timeHomePackShowInterval;
}
