// Folder cards/progress: the player's progress store (DataManager), currencies (ResData), the shared
// stored keys and analytics names. Road: start-up creates DataManager in the main scene; the
// features read and write through its typed properties.
//
// DataManager: the player-progress store. A scene manager kept alive across scene loads that
// exposes every persisted counter and flag of the player as a typed property over one stored
// setting, runs the daily reset when it is created, keeps the per-event quest task counters, and
// holds the services and assets several screens read (the card catalogue service, the battle
// data, the spin wheel and the two quest sets).
//
//   DataManager* data = DataManager::Instance();
//   data->SetCountPlayMiniGame(data->CountPlayMiniGame() + 1);
//   data->SetEventTaskProgress(Const::Event::Task_Spin, Const::Event::Daily);   // daily_task_progress_7
//
// Every getter reads its key with the default below on each call (nothing is cached) and every
// setter writes at once; only SetShowModel also saves the store, the rest is flushed with the next
// save or the engine's end-of-frame commit. Ints are 32-bit.
//
// Start-up (Awake, once per run; the scene sets the fields first, inside its construction scope):
//   1. keep the object across scene loads;  2. cardData->Init();
//   3. battleStartUp: InitGameBattleData(), then InitListTopRank();
//   4. the seasonal quest set and its day are pinned where they are (a store written before
//      each event kept its own counter takes the shared one, once);
//   5. daily reset when today's full local date (platform/calendar.h) is later than the date of
//      the last reset ("current_day_date", yyyymmdd): Day = today's day of the month, the date
//      stored, LoginDay + 1, CurrentDailyDay + 1 when above 0, CountSpinAvaiable = 1,
//      ResetEventQuest("daily_"). A store holding only the day of the month is read once: the same
//      day number is taken as today, any other as an earlier day.
//      Clock moved back: a last reset later than today counts as today (no reset now, and the
//      next one at the next local midnight); the stored date becomes today's;
//   6. CurrentDailyDay 0 becomes 1;  7. the in-run home-offer pacing starts afresh.
// The seasonal event ("noel_") moves to its next set on a new day seen by its own board or badge
// (StartQuestSetIfNewDay), not here.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "cards/progress/const.h"
#include "framework/singleton_mono.h"
#include "platform/date_time.h"

class CardDataManager;
class IBattleStartUp;
// Assets of other subsystems that screens read through the store; defined where they belong.
class GameBattleData;
class SO_SpinData;
class SO_DailyQuest;

class DataManager : public Tolm::SingletonMono<DataManager> {
public:
    // ---- scene-set fields ----
    CardDataManager* cardData = nullptr;          // the card catalogue service
    GameBattleData* gameBattleData = nullptr;     // battle rows and opponent data
    SO_SpinData* soSpinData = nullptr;            // spin wheel configuration
    SO_DailyQuest* soDailyQuest = nullptr;        // daily quest sets
    SO_DailyQuest* soNoelQuest = nullptr;         // seasonal event quest sets
    IBattleStartUp* battleStartUp = nullptr;      // start-up calls into the battle subsystem
    int32_t _maxHomePackShowPerDay = 500;         // home offers allowed per run
    float _timeHomePackShowInterval = 30.0f;      // least seconds between two home offers

    static constexpr int32_t MaxCardInDeck = 6;    // deck size limit
    static constexpr int32_t LevelBackToMain = 2;  // plays below which the first screen is the card box
    static constexpr int32_t MaxTheme = 1;         // highest collection index

    // The live store. Never makes one: a bare store would run the daily reset and then have no
    // catalogue, so a lookup before the scene created the store is a programming fault
    // (std::logic_error), raised before anything is created.
    static DataManager* Instance();

    void Awake() override;

    // ---- stored properties: key, default ----
    int32_t ThemeSelected() const { return GetInt("ThemeSelected", 0); }  // collection index 0..1
    void SetThemeSelected(int32_t value) { SetInt("ThemeSelected", value); }
    int32_t TutorialOpenUnpackCard() const { return GetInt("TutorialOpenUnpackCard", 0); }
    void SetTutorialOpenUnpackCard(int32_t value) { SetInt("TutorialOpenUnpackCard", value); }
    // Withdrawn-card clean-up done; stored 1 for true, and only a stored 1 reads true.
    bool CheckRemovedData() const { return GetInt("check_removed_data", 0) == 1; }
    void SetCheckRemovedData(bool value) { SetInt("check_removed_data", value ? 1 : 0); }
    int32_t CountCardBought() const { return GetInt("CountCardBought", 0); }
    void SetCountCardBought(int32_t value) { SetInt("CountCardBought", value); }
    int32_t Day() const { return GetInt(Const::GameConfig::CurrentDay, 0); }  // day of the month of the last reset
    // The full local date of the last daily reset ("current_day_date", yyyymmdd; 0 before one).
    int32_t LastResetDate() const { return GetInt(kLastResetDateKey, 0); }
    void SetDay(int32_t value) { SetInt(Const::GameConfig::CurrentDay, value); }
    int32_t LoginDay() const { return GetInt(Const::GameConfig::LoginDay, 0); }
    void SetLoginDay(int32_t value) { SetInt(Const::GameConfig::LoginDay, value); }
    static int32_t CurrentDailyDay() { return GetInt("current_daily_day", 0); }
    static void SetCurrentDailyDay(int32_t value) { SetInt("current_daily_day", value); }
    int32_t CountSpinAvaiable() const { return GetInt("coust_spin_avaiable", 1); }
    void SetCountSpinAvaiable(int32_t value) { SetInt("coust_spin_avaiable", value); }
    int32_t CountSpinUsed() const { return GetInt("count_spin_used", 0); }
    void SetCountSpinUsed(int32_t value) { SetInt("count_spin_used", value); }
    // The daily quests' set counter ("quest_day").
    int32_t QuestDay() const { return QuestDay(Const::Event::Daily); }
    void SetQuestDay(int32_t value) { SetQuestDay(Const::Event::Daily, value); }
    // Each event's own set counter: "quest_day" for "daily_", event + "quest_day" for the others
    // (default: the daily counter, so an older store keeps the set it shows).
    int32_t QuestDay(std::string_view eventName) const;
    void SetQuestDay(std::string_view eventName, int32_t value);
    int32_t CountPlayMiniGame() const { return GetInt("CountPlayMiniGame", 0); }
    void SetCountPlayMiniGame(int32_t value) { SetInt("CountPlayMiniGame", value); }
    int32_t CountPlayMiniGameEnd() const { return GetInt("CountPlayMiniGameEnd", 0); }
    void SetCountPlayMiniGameEnd(int32_t value) { SetInt("CountPlayMiniGameEnd", value); }
    int32_t IsShowDialogPVP() const { return GetInt("IsShowDialogPVP", 0); }
    void SetIsShowDialogPVP(int32_t value) { SetInt("IsShowDialogPVP", value); }
    int32_t CountTimePlayBattlePVP() const { return GetInt("CountTimePlayBattle", 1); }
    void SetCountTimePlayBattlePVP(int32_t value) { SetInt("CountTimePlayBattle", value); }
    int32_t CurrLevelBattlePVP() const { return GetInt("CurrLevelBattlePVP", 15); }
    void SetCurrLevelBattlePVP(int32_t value) { SetInt("CurrLevelBattlePVP", value); }
    int32_t CountLosePvp() const { return GetInt("CountLosePvp", 0); }
    void SetCountLosePvp(int32_t value) { SetInt("CountLosePvp", value); }
    int32_t ScorePVP() const { return GetInt("ScorePVP", 0); }
    void SetScorePVP(int32_t value) { SetInt("ScorePVP", value); }
    int32_t CountWinPVP() const { return GetInt(Const::MiniGame::WinPvp, 0); }
    void SetCountWinPVP(int32_t value) { SetInt(Const::MiniGame::WinPvp, value); }
    int32_t CountPlayPVP() const { return GetInt(Const::MiniGame::PlayPvp, 0); }
    void SetCountPlayPVP(int32_t value) { SetInt(Const::MiniGame::PlayPvp, value); }
    int32_t URPack() const { return GetInt("URPackCardDialog", 0); }
    void SetURPack(int32_t value) { SetInt("URPackCardDialog", value); }
    static int32_t TutDailyLogin() { return GetInt("tut_daily_login", 0); }
    static void SetTutDailyLogin(int32_t value) { SetInt("tut_daily_login", value); }
    static int32_t TutDailyTask() { return GetInt("tut_daily_task", 0); }
    static void SetTutDailyTask(int32_t value) { SetInt("tut_daily_task", value); }
    int32_t ShowTutCollection() const { return GetInt("show_tut_collection", 0); }
    void SetShowTutCollection(int32_t value) { SetInt("show_tut_collection", value); }
    int32_t ShowTutGacha() const { return GetInt("show_tut_gacha", 0); }
    void SetShowTutGacha(int32_t value) { SetInt("show_tut_gacha", value); }
    int32_t ShowTutShopFreePack() const { return GetInt("show_tut_free_pack", 0); }
    void SetShowTutShopFreePack(int32_t value) { SetInt("show_tut_free_pack", value); }
    int32_t ShowTutFirstWinPvp() const { return GetInt("show_tut_first_win_pvp", 0); }
    void SetShowTutFirstWinPvp(int32_t value) { SetInt("show_tut_first_win_pvp", value); }
    int32_t ShowTutFirstLosePvp() const { return GetInt("show_tut_first_lose_pvp", 0); }
    void SetShowTutFirstLosePvp(int32_t value) { SetInt("show_tut_first_lose_pvp", value); }
    int32_t ShowTutFirstSpin() const { return GetInt("show_tut_first_spin", 0); }
    void SetShowTutFirstSpin(int32_t value) { SetInt("show_tut_first_spin", value); }
    int32_t ShowTutModifyCard() const { return GetInt("show_tut_modify_card", 0); }
    void SetShowTutModifyCard(int32_t value) { SetInt("show_tut_modify_card", value); }
    int32_t IndexItemBought() const { return GetInt("IndexItemBought", 0); }  // rating-prompt marker 0..2
    void SetIndexItemBought(int32_t value) { SetInt("IndexItemBought", value); }
    // Real seconds since the app started at which the last shop purchase completed.
    static float LastTimeBuyPackSuccess();
    static void SetLastTimeBuyPackSuccess(float value);
    // The stored time when it was written in this run (since this store started); nothing when it
    // is an earlier run's, whose seconds count from that run's start, or was cleared.
    static std::optional<float> LastTimeBuyPackSuccessThisRun();
    // Stores 0: no offer taken in this run.
    static void ClearLastTimeBuyPackSuccess();

    // ---- login calendar: "daily_login_claimed", claimed days joined by "," ----
    // Appends the day's decimal text (after a "," unless the list is empty).
    static void DailyLoginClaim(int32_t day);
    // Whether one entry of the list is the day's decimal text; false for an empty list.
    static bool IsDailyLoginClaimed(int32_t day);
    // The number of entries; 0 for an empty list.
    static int32_t GetCurrentDailyClaimed();

    // ---- ultimate models shown in the collection room: "isShowModel" + id ----
    // Stores the value and saves the store at once.
    static void SetShowModel(int32_t id, int32_t value);
    static int32_t GetShowModel(int32_t id);

    // ---- event quests; `eventName` is Const::Event::Daily ("daily_") or Noel ("noel_") and
    // every key is the event name followed by the rest ("daily_task_progress_2") ----
    // event + "quest_complete": claimed quest ids joined by ",".
    std::string GetListEventTaskComplete(std::string_view eventName) const;
    void SetListEventTaskComplete(std::string_view eventName, std::string_view value);  // appends
    void ResetListEventTaskComplete(std::string_view eventName);
    // event + "total_task_complete": quests of the event completed today.
    int32_t GetEventTotalTaskComplete(std::string_view eventName) const;
    void SetEventTotalTaskComplete(std::string_view eventName);  // adds one
    void ResetEventTotalTaskComplete(std::string_view eventName);
    // event + "task_progress_" + taskId: one task's progress counter.
    int32_t GetEventTaskProgress(std::string_view taskId, std::string_view eventName) const;
    void SetEventTaskProgress(std::string_view taskId, std::string_view eventName);  // adds one
    // Deletes the counters of tasks 0, 1_, 2, 3, the claimed flag of task 3, the mini-game counters
    // ("4_" + each mini-game name in lower case) and tasks 5 to 9: a new set counts from zero (its
    // ids may be an earlier set's). The other claimed flags carry over.
    void ResetEventTaskProgress(std::string_view eventName);
    // event + "task_complete_" + taskId: true only for a stored 1.
    bool CheckTaskRewardClaimed(std::string_view taskId, std::string_view eventName) const;
    void SetTaskRewardClaimed(std::string_view taskId, std::string_view eventName);
    // The event's next set: its own QuestDay + 1 (the other event's set stays), the claimed list
    // and the day's total deleted, ResetEventTaskProgress.
    void ResetEventQuest(std::string_view eventName);
    // A new local day seen for the event: "daily_" runs RunDailyResetIfNewDay; another event
    // compares its own last day (event + "quest_date", yyyymmdd) and moves to its next set. True
    // when a reset ran. A last day later than today counts as today.
    bool StartQuestSetIfNewDay(std::string_view eventName);

    // CountSpinAvaiable = 1.
    void ResetSpin();

    // ---- a new day seen while the game runs ----
    // The start-up daily reset (step 5 above) on the engine's clock, for a screen that notices a
    // new day while the game runs; true when the reset ran.
    bool RunDailyResetIfNewDay();

    // ---- home-offer pacing within one run (not stored) ----
    // Counts one offer shown and records the real time since the app started.
    void UpdateShowHomePackValue();
    // Fewer than _maxHomePackShowPerDay offers shown this run and more than
    // _timeHomePackShowInterval seconds since the last one; the pacing starts at 0, so the first
    // offer of a run waits that long after start-up too.
    bool IsCanShowHomePack() const;

private:
    static int32_t GetInt(std::string_view key, int32_t defaultValue);
    static void SetInt(std::string_view key, int32_t value);
    static constexpr const char* kLastResetDateKey = "current_day_date";
    // The day of the last reset as a full date: the stored date, or for an older store that kept
    // only the day of the month, today when it is today's day number and yesterday otherwise.
    platform::DateTime LastResetDay(platform::DateTime today) const;
    bool RunDailyReset(platform::DateTime today);
    void KeepSeasonalQuestSet(platform::DateTime today);

    int32_t _numHomePackShowed = 0;
    float _timeLastHomePackShowed = 0;
};
