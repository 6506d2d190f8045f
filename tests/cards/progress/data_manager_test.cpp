/*
 * Runs the progress store through simulated app launches and checks what survives in Prefs. Start
 * builds a store object on a fake clock, and calling it again stands for the next launch: settings
 * persist while the object is new. Most of the day tests follow one pattern: start, leave traces
 * such as a used spin or a claimed task, move the clock, start again and see which traces are
 * gone. The other tests cover key names, list formats, offer pacing and final card values.
 */
#include "cards/progress/data_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/const.h"
#include "cards/fake_battle_start_up.h"
#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/memory_settings_store.h"
#include "platform/prefs.h"
#include "platform/time.h"
#include "support/clock_moves.h"

namespace {

using platform::DateTime;
using platform::Prefs;

// Engine, clock and settings are new for each test, so nothing stored by one test reaches another.
// Within a test they outlive the store objects, which is what lets a second Start read what the
// first one saved.
class DataManagerTest : public ::testing::Test {
protected:
    // Starts the store the way the main scene does: fields set inside the construction scope, so
    // Awake sees them. A previous store object is removed first (a new run of the app).
    DataManager* Start() {
        // One frame is stepped after Destroy and before the new scope opens, so that two stores
        // are not set up side by side.
        if (object_) {
            platform::Destroy(object_);
            engine_.Step(1.0 / 60);
        }
        platform::Engine::ConstructionScope scope(engine_);
        object_ = platform::GameObject::Create("DataManager");
        cards_ = object_->AddComponent<CardDataManager>();
        DataManager* data = object_->AddComponent<DataManager>();
        data->cardData = cards_;
        data->battleStartUp = &battle_;
        return data;
    }

    // Hands the clock to the engine but keeps a raw pointer for the tests. The pointer is taken
    // before the move, since the unique_ptr is empty afterwards, and it is valid only as long as
    // the engine keeps the clock.
    static platform::Engine::Options WithClock(platform::FakeClock*& clock) {
        platform::Engine::Options options;
        auto fake = std::make_unique<platform::FakeClock>(DateTime(2024, 3, 15, 9, 0, 0));
        clock = fake.get();
        options.clock = std::move(fake);
        return options;
    }

    // The order of these three members matters. WithClock writes clockPtr_ while engine_ is being
    // initialised, so the pointer must be declared earlier, or its own nullptr initialiser would
    // wipe the value; clock_ dereferences it and so must come later.
    platform::FakeClock* clockPtr_ = nullptr;
    platform::Engine engine_{WithClock(clockPtr_)};
    platform::FakeClock& clock_ = *clockPtr_;
    FakeBattleStartUp battle_;
    platform::GameObject* object_ = nullptr;
    CardDataManager* cards_ = nullptr;
};

TEST_F(DataManagerTest, EveryPropertyReadsAndWritesItsKeyWithItsDefault) {
    // An inactive store is not started, so the keys are untouched.
    platform::GameObject* object = platform::GameObject::Create("Inactive");
    object->SetActive(false);
    DataManager* d = object->AddComponent<DataManager>();
    struct Case {
        const char* key;
        int defaultValue;
        std::function<int()> get;
        std::function<void(int)> set;
    };
// Builds a row from a getter name and the matching Set name. The cast and the int parameter let
// boolean and integer properties share one table. The lambdas capture d by reference, so it has to
// outlive the table.
#define PROPERTY(key, def, name) \
    Case { key, def, [&] { return static_cast<int>(d->name()); }, [&](int v) { d->Set##name(v); } }
    const Case cases[] = {
        PROPERTY("ThemeSelected", 0, ThemeSelected),
        PROPERTY("TutorialOpenUnpackCard", 0, TutorialOpenUnpackCard),
        PROPERTY("check_removed_data", 0, CheckRemovedData),
        PROPERTY("CountCardBought", 0, CountCardBought),
        PROPERTY("current_day", 0, Day),
        PROPERTY("login_day", 0, LoginDay),
        PROPERTY("current_daily_day", 0, CurrentDailyDay),
        PROPERTY("coust_spin_avaiable", 1, CountSpinAvaiable),
        PROPERTY("count_spin_used", 0, CountSpinUsed),
        PROPERTY("quest_day", -1, QuestDay),
        PROPERTY("CountPlayMiniGame", 0, CountPlayMiniGame),
        PROPERTY("CountPlayMiniGameEnd", 0, CountPlayMiniGameEnd),
        PROPERTY("IsShowDialogPVP", 0, IsShowDialogPVP),
        PROPERTY("CountTimePlayBattle", 1, CountTimePlayBattlePVP),
        PROPERTY("CurrLevelBattlePVP", 15, CurrLevelBattlePVP),
        PROPERTY("CountLosePvp", 0, CountLosePvp),
        PROPERTY("ScorePVP", 0, ScorePVP),
        PROPERTY("win_pvp", 0, CountWinPVP),
        PROPERTY("play_pvp", 0, CountPlayPVP),
        PROPERTY("URPackCardDialog", 0, URPack),
        PROPERTY("tut_daily_login", 0, TutDailyLogin),
        PROPERTY("tut_daily_task", 0, TutDailyTask),
        PROPERTY("show_tut_collection", 0, ShowTutCollection),
        PROPERTY("show_tut_gacha", 0, ShowTutGacha),
        PROPERTY("show_tut_free_pack", 0, ShowTutShopFreePack),
        PROPERTY("show_tut_first_win_pvp", 0, ShowTutFirstWinPvp),
        PROPERTY("show_tut_first_lose_pvp", 0, ShowTutFirstLosePvp),
        PROPERTY("show_tut_first_spin", 0, ShowTutFirstSpin),
        PROPERTY("show_tut_modify_card", 0, ShowTutModifyCard),
        PROPERTY("IndexItemBought", 0, IndexItemBought),
    };
#undef PROPERTY
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The key must be absent here, or the next line would read a stored value and not the
        // default.
        EXPECT_FALSE(Prefs::HasKey(c.key));
        EXPECT_EQ(c.get(), c.defaultValue);
        c.set(1);
        // The fallback of -99 exposes a setter that writes to some other key: the read would then
        // give -99 and not 1.
        EXPECT_EQ(Prefs::GetInt(c.key, -99), 1);
        Prefs::SetInt(c.key, c.defaultValue == 1 ? 0 : 1);  // the getter reads the store each time
        EXPECT_EQ(c.get(), c.defaultValue == 1 ? 0 : 1);
    }
    Prefs::SetInt("check_removed_data", 2);
    EXPECT_FALSE(d->CheckRemovedData());  // only a stored 1 is true

    // Tested apart from the table, which handles integers only: this value is a float, and its
    // accessors are static.
    EXPECT_EQ(DataManager::LastTimeBuyPackSuccess(), 0.0f);
    DataManager::SetLastTimeBuyPackSuccess(12.5f);
    EXPECT_EQ(Prefs::GetFloat("LastTimeBuyPackSuccess", 0.0f), 12.5f);
}

TEST_F(DataManagerTest, FirstStartResetsTheDay) {
    // A counter left in an otherwise empty store shows that the first start clears daily progress
    // as well.
    Prefs::SetInt("daily_task_progress_2", 3);
    DataManager* data = Start();
    // The fake clock begins on 15 March, hence 15. With nothing stored the start counts as a new
    // day, so the login day goes from its default 0 to 1 and the quest day from -1 to 0.
    EXPECT_EQ(data->Day(), 15);
    EXPECT_EQ(data->LoginDay(), 1);
    EXPECT_EQ(DataManager::CurrentDailyDay(), 1);  // stays 0 through the reset, then becomes 1
    EXPECT_EQ(data->QuestDay(), 0);
    EXPECT_EQ(data->CountSpinAvaiable(), 1);
    EXPECT_FALSE(Prefs::HasKey("daily_task_progress_2"));
    // ElementsAre fixes the order as well as the set of calls: battle data first, then the rank
    // list, each once.
    EXPECT_THAT(battle_.calls, testing::ElementsAre("InitGameBattleData", "InitListTopRank"));
}

TEST_F(DataManagerTest, SecondStartOnTheSameDayChangesNothing) {
    DataManager* data = Start();
    // A used spin and one step of progress are the evidence: a second reset would bring the spin
    // back to 1 and delete the counter.
    data->SetCountSpinAvaiable(0);
    data->SetEventTaskProgress("2", "daily_");
    // From 09:00 this reaches 19:00 on the same date.
    clock_.Advance(platform::TimeSpan::FromHours(10));
    data = Start();
    EXPECT_EQ(data->LoginDay(), 1);
    EXPECT_EQ(data->QuestDay(), 0);
    EXPECT_EQ(data->CountSpinAvaiable(), 0);
    EXPECT_EQ(data->GetEventTaskProgress("2", "daily_"), 1);
}

TEST_F(DataManagerTest, NextDayStartsANewDailyQuestDay) {
    DataManager* data = Start();
    // Set to 3 after the first start, so that the 4 expected below proves an increment and not a
    // restart from 1.
    DataManager::SetCurrentDailyDay(3);
    data->SetCountSpinAvaiable(0);
    // Spelled out as literal keys because the stored text must match to the character; one of them
    // even ends in an underscore.
    const char* deleted[] = {"daily_quest_complete",     "daily_total_task_complete", "daily_task_progress_0",
                             "daily_task_progress_1_",
                             "daily_task_progress_2",    "daily_task_progress_3",     "daily_task_complete_3",
                             "daily_task_progress_4_cardevolution", "daily_task_progress_4_matchpair",
                             "daily_task_progress_4_sortpuzzle",    "daily_task_progress_4_jigsawpuzzles",
                             "daily_task_progress_4_matchpuzzle",   "daily_task_progress_4_tilematch",
                             "daily_task_progress_5",    "daily_task_progress_6",     "daily_task_progress_7",
                             "daily_task_progress_8",    "daily_task_progress_9"};
    // The reset goes by exact keys and not by prefix: daily_task_complete_2 stays although
    // daily_task_complete_3 goes. The noel_ keys belong to another event and are left alone.
    const char* kept[] = {"daily_task_complete_2", "noel_task_progress_2",
                          "noel_quest_complete", "noel_total_task_complete"};
    for (const char* key : deleted) Prefs::SetInt(key, 1);
    for (const char* key : kept) Prefs::SetInt(key, 1);

    clock_.NextDay();
    data = Start();
    EXPECT_EQ(data->Day(), 16);
    EXPECT_EQ(data->LoginDay(), 2);
    EXPECT_EQ(DataManager::CurrentDailyDay(), 4);
    EXPECT_EQ(data->QuestDay(), 1);
    EXPECT_EQ(data->CountSpinAvaiable(), 1);
    for (const char* key : deleted) EXPECT_FALSE(Prefs::HasKey(key)) << key;
    for (const char* key : kept) EXPECT_TRUE(Prefs::HasKey(key)) << key;
}

// One row per clock move between two starts: whether the second start is a new day (login day,
// free spin, daily quests) and the date then stored as the last reset.
TEST_F(DataManagerTest, TheDailyResetComparesFullLocalDates) {
    struct Row {
        const clock_moves::Move& move;
        // The date as one number, year * 10000 + month * 100 + day: 15 March 2024 is 20240315.
        // Such numbers sort in calendar order.
        int32_t storedDate;
    };
    const Row rows[] = {
        {clock_moves::kSameDay, 20240315},       {clock_moves::kNextDay, 20240316},
        {clock_moves::kMonthLater, 20240315},    {clock_moves::kThirtyDays, 20240414},
        {clock_moves::kYearEnd, 20250101},       {clock_moves::kLeapDay, 20240229},
        {clock_moves::kAfterLeapDay, 20240301},  {clock_moves::kDaylightSaving, 20240331},
        {clock_moves::kDaylightSavingNextDay, 20241027},
        {clock_moves::kBackOneHour, 20240315},   {clock_moves::kBackOneDay, 20240315},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.move.label);
        // All rows share one engine and one clock. Emptying the store makes the next start a first
        // start again, with login day 1, whatever the previous row left behind.
        Prefs::DeleteAll();
        clock_moves::ToFirst(clock_, row.move);
        DataManager* data = Start();
        // Uses up the spin and claims a task, so both outcomes are visible: a reset restores the
        // spin to 1 and empties the claims, otherwise 0 and "1" remain.
        data->SetCountSpinAvaiable(0);
        data->SetListEventTaskComplete("daily_", "1");
        clock_moves::ToSecond(clock_, row.move);
        data = Start();
        const bool resets = row.move.newDay;
        EXPECT_EQ(data->LoginDay(), resets ? 2 : 1);
        EXPECT_EQ(DataManager::CurrentDailyDay(), resets ? 2 : 1) << "the login calendar's day";
        EXPECT_EQ(data->CountSpinAvaiable(), resets ? 1 : 0) << "the free spin";
        EXPECT_EQ(data->GetListEventTaskComplete("daily_"), resets ? "" : "1") << "today's claims";
        EXPECT_EQ(data->LastResetDate(), row.storedDate);
        // The last two digits of the stored date are the day of the month: 20240315 % 100 is 15.
        // Both values must describe the same date.
        EXPECT_EQ(data->Day(), row.storedDate % 100);
        // Back on the first reading's day after a clock moved back: that day was reset already.
        if (!resets && row.move.second < row.move.first) {
            clock_moves::ToFirst(clock_, row.move);
            data = Start();
            EXPECT_EQ(data->LoginDay(), 2) << "the next local midnight is a new day";
        }
    }
}

TEST_F(DataManagerTest, AStoreWithOnlyTheDayOfTheMonthIsReadOnce) {
    Prefs::SetInt("current_day", 15);  // written by an older version, today's day number
    Prefs::SetInt("login_day", 4);
    DataManager* data = Start();
    EXPECT_EQ(data->LoginDay(), 4) << "the same day number is taken as today";
    // The full date is written even though this start reset nothing; without it the next start
    // would again have only the day number to go by.
    EXPECT_EQ(data->LastResetDate(), 20240315);
    clock_.NextMonth();
    data = Start();
    // The stored login day of 4 is counted on to 5, not restarted.
    EXPECT_EQ(data->LoginDay(), 5) << "from now on the full date decides";

    Prefs::DeleteAll();
    // No login_day is stored beside it, so the reset shows as the default 0 becoming 1.
    Prefs::SetInt("current_day", 3);
    data = Start();
    EXPECT_EQ(data->LoginDay(), 1) << "another day number is an earlier day";
}

TEST_F(DataManagerTest, AnOfferTimeOfAnEarlierRunIsNotThisRuns) {
    Start();
    // An empty optional keeps "nothing bought in this run" distinct from a time of 0 seconds,
    // which the plain getter returns by default.
    EXPECT_EQ(DataManager::LastTimeBuyPackSuccessThisRun(), std::nullopt);
    DataManager::SetLastTimeBuyPackSuccess(900.0f);
    EXPECT_EQ(DataManager::LastTimeBuyPackSuccessThisRun(), 900.0f);
    Start();  // the next run: its seconds count from its own start
    EXPECT_EQ(DataManager::LastTimeBuyPackSuccess(), 900.0f) << "still stored";
    EXPECT_EQ(DataManager::LastTimeBuyPackSuccessThisRun(), std::nullopt);
    // Stored again in the new run, so that the clear has a value of this run to remove.
    DataManager::SetLastTimeBuyPackSuccess(4.0f);
    DataManager::ClearLastTimeBuyPackSuccess();
    EXPECT_EQ(DataManager::LastTimeBuyPackSuccessThisRun(), std::nullopt);
}

// The seasonal set stays where it is at a start on a new day (the daily set moves); its own board
// then moves it on with its claims and counters from zero.
TEST_F(DataManagerTest, EachQuestEventKeepsItsOwnSetAndDay) {
    DataManager* data = Start();
    EXPECT_EQ(data->QuestDay("noel_"), 0);
    // One claim and one counted step give the seasonal set something to lose. They must survive
    // the next start and disappear only when StartQuestSetIfNewDay moves the set on.
    data->SetListEventTaskComplete("noel_", "1");
    data->SetEventTaskProgress("0", "noel_");
    clock_.NextDay();
    data = Start();
    EXPECT_EQ(data->QuestDay(), 1);
    EXPECT_EQ(data->QuestDay("noel_"), 0) << "a start does not move the seasonal set";
    EXPECT_EQ(data->GetListEventTaskComplete("noel_"), "1");
    // The return value tells whether the set moved. This first call on the new day takes it from 0
    // to 1 and clears claims and counters together; the repeat below must change nothing.
    EXPECT_TRUE(data->StartQuestSetIfNewDay("noel_"));
    EXPECT_EQ(data->QuestDay("noel_"), 1);
    EXPECT_EQ(data->GetListEventTaskComplete("noel_"), "");
    EXPECT_EQ(data->GetEventTaskProgress("0", "noel_"), 0);
    EXPECT_FALSE(data->StartQuestSetIfNewDay("noel_")) << "once a day";
    clock_.Advance(platform::TimeSpan::FromDays(-1));
    EXPECT_FALSE(data->StartQuestSetIfNewDay("noel_")) << "a clock moved back starts no set";
    EXPECT_EQ(data->QuestDay("noel_"), 1);

    // A store from before: the seasonal board showed the shared counter's set.
    Prefs::DeleteAll();
    Prefs::SetInt("quest_day", 6);
    // The clock is back on the 15th, so a stored 14 makes this start a new day. The daily set
    // moves from 6 to 7, while the seasonal one takes over 6, the shared value before that step.
    Prefs::SetInt("current_day", 14);
    data = Start();
    EXPECT_EQ(data->QuestDay("noel_"), 6) << "kept once from the shared counter";
    EXPECT_EQ(data->QuestDay(), 7);
}

TEST_F(DataManagerTest, EventTaskKeys) {
    DataManager* data = Start();
    // Each call adds one to the counter, so two calls give 2. The key is the event prefix, then
    // "task_progress_", then the task id, which may itself be text such as 4_jigsawpuzzles.
    data->SetEventTaskProgress(Const::Event::Task_PlayPvp, Const::Event::Daily);
    data->SetEventTaskProgress(Const::Event::Task_PlayPvp, Const::Event::Daily);
    data->SetEventTaskProgress("4_jigsawpuzzles", Const::Event::Noel);
    EXPECT_EQ(Prefs::GetInt("daily_task_progress_2", 0), 2);
    EXPECT_EQ(Prefs::GetInt("noel_task_progress_4_jigsawpuzzles", 0), 1);

    // Claims are appended to a comma-separated list without a check for duplicates: the same id
    // twice is stored as "2,2".
    data->SetListEventTaskComplete("daily_", "2");
    data->SetListEventTaskComplete("daily_", "2");
    EXPECT_EQ(Prefs::GetString("daily_quest_complete", ""), "2,2");
    data->SetEventTotalTaskComplete("noel_");
    EXPECT_EQ(Prefs::GetInt("noel_total_task_complete", 0), 1);

    // Only a stored 1 means claimed, so 2 reads as unclaimed. Claiming then overwrites the value
    // with 1 and does not add to it.
    Prefs::SetInt("daily_task_complete_3", 2);
    EXPECT_FALSE(data->CheckTaskRewardClaimed("3", "daily_"));
    data->SetTaskRewardClaimed("3", "daily_");
    EXPECT_EQ(Prefs::GetInt("daily_task_complete_3", 0), 1);
    EXPECT_TRUE(data->CheckTaskRewardClaimed("3", "daily_"));

    // Both resets delete the key and do not store an empty or zero value, so HasKey turns false as
    // well.
    data->ResetListEventTaskComplete("daily_");
    data->ResetEventTotalTaskComplete("noel_");
    EXPECT_FALSE(Prefs::HasKey("daily_quest_complete"));
    EXPECT_FALSE(Prefs::HasKey("noel_total_task_complete"));
}

TEST_F(DataManagerTest, DailyLoginList) {
    EXPECT_FALSE(DataManager::IsDailyLoginClaimed(1));
    EXPECT_EQ(DataManager::GetCurrentDailyClaimed(), 0);
    // Both entries contain the digit 1, yet day 1 is not among them: a plain substring search
    // would wrongly report it as claimed.
    Prefs::SetString("daily_login_claimed", "11,21");
    EXPECT_FALSE(DataManager::IsDailyLoginClaimed(1));
    Prefs::SetString("daily_login_claimed", "1,11");
    EXPECT_TRUE(DataManager::IsDailyLoginClaimed(1));
    EXPECT_TRUE(DataManager::IsDailyLoginClaimed(11));
    DataManager::DailyLoginClaim(12);
    EXPECT_EQ(Prefs::GetString("daily_login_claimed", ""), "1,11,12");
    // The result is the number of entries in the list, 3 here, and not the last claimed day, 12.
    EXPECT_EQ(DataManager::GetCurrentDailyClaimed(), 3);
    Prefs::DeleteKey("daily_login_claimed");
    // The first entry goes in without a leading comma, which would otherwise add an empty item to
    // the list.
    DataManager::DailyLoginClaim(1);
    EXPECT_EQ(Prefs::GetString("daily_login_claimed", ""), "1");
}

TEST_F(DataManagerTest, ShowModelSavesAtOnce) {
    auto& store = dynamic_cast<platform::MemorySettingsStore&>(engine_.Settings());
    // Saves are compared as a difference, so any made while setting up the engine do not matter.
    const int saves = store.SaveCount();
    DataManager::SetShowModel(3, 1);
    EXPECT_EQ(store.SaveCount(), saves + 1);
    EXPECT_EQ(Prefs::GetInt("isShowModel3", 0), 1);
    EXPECT_EQ(DataManager::GetShowModel(3), 1);
    EXPECT_EQ(DataManager::GetShowModel(4), 0);
}

TEST_F(DataManagerTest, HomeOffersArePacedWithinARun) {
    DataManager* data = Start();
    // The pacing's last time starts at 0: a run's first 30 s, the 30th included, open no offer.
    while (platform::Time::RealtimeSinceStartup() < 30.0f) {
        EXPECT_FALSE(data->IsCanShowHomePack()) << platform::Time::RealtimeSinceStartup();
        engine_.Step(0.5);
    }
    // Steps of 0.5 are exact in binary floating point, so the loop lands on 30 without drift and
    // the boundary itself can be tested.
    ASSERT_FLOAT_EQ(platform::Time::RealtimeSinceStartup(), 30.0f);
    EXPECT_FALSE(data->IsCanShowHomePack()) << "at exactly 30 s";
    engine_.Step(0.5);
    EXPECT_TRUE(data->IsCanShowHomePack());
    // Restarts the pause at 30.5 s. The loop below checks from there to 59.5 s and leaves the
    // clock at 60.5 s; the further half second takes it past the 30 s limit.
    data->UpdateShowHomePackValue();
    for (int second = 0; second < 30; ++second) {
        EXPECT_FALSE(data->IsCanShowHomePack()) << second;
        engine_.Step(1.0);
    }
    engine_.Step(0.5);
    EXPECT_TRUE(data->IsCanShowHomePack());

    // The pause is over, as the line above shows, so it is the daily cap that refuses: one offer
    // has been recorded and only one is allowed.
    data->_maxHomePackShowPerDay = 1;
    EXPECT_FALSE(data->IsCanShowHomePack());
}

TEST_F(DataManagerTest, FinalCardValuesFollowTheStoresUpgradeList) {
    Start();
    CardDataSO card;
    card.ID = "7";
    card.Rarity = 0;
    card.Star = 1;
    card.ATK = 25;
    // The card is never handed the store; its final getters find the started one themselves. With
    // no upgrade entry for id 7 yet, its own attack of 25 stands.
    EXPECT_EQ(card.GetAtkFinal(), 25);
    // Matched to the card by id. The entry's rarity 3 and star 4 then replace the card's own 0 and
    // 1, and the final attack rises with them.
    cards_->ListRarityStarCardUnpack.emplace_back("7", 3, 4);
    EXPECT_EQ(card.GetRarityFinal(), 3);
    EXPECT_EQ(card.GetStarFinal(), 4);
    EXPECT_EQ(card.GetAtkFinal(), 106);
}

TEST_F(DataManagerTest, AStoreWithoutItsCatalogueServiceSaysSo) {
    platform::CapturingLogSink log;
    // Created outside a ConstructionScope, so the component starts inside AddComponent, before any
    // caller could assign cardData. The error is therefore logged by the next line, with no frame
    // stepped.
    platform::GameObject::Create("Bare")->AddComponent<DataManager>();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "cardData"));
    CardDataSO card;
    // A missing catalogue is reported as an exception here and does not fall back to the card's
    // own rarity. The cast to void marks the unused result as intended.
    EXPECT_THROW((void)card.GetRarityFinal(), std::logic_error);
}

}  // namespace
