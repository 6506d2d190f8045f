// QuestFixture: the hub (HomeFixture) with the two quest boards' real templates, small quest
// tables made here, GlobalManager's reward queue (no popup linked, so entries wait in it) and a
// fake ads facade whose rewarded answer a test sets.
#pragma once

#include <string>
#include <vector>

#include "home/app/global_manager.h"
#include "home/quests/quest_layouts.h"
#include "home/quests/so_daily_quest.h"
#include "fake_game_ads.h"
#include "home_fixture.h"
#include "platform/prefs.h"
#include "services/data/data_sdk_manager.h"


inline QuestData MakeQuest(int32_t id, TypeQuest kind, int32_t target, RewardType reward = RewardType::Gold,
                           int32_t amount = 3) {
    QuestData quest;
    quest.Id = id;
    quest.TypeQuest = kind;
    quest.QuestName = "Quest " + std::to_string(id);
    quest.TypeReward = reward;
    quest.QuestReward = amount;
    quest.TargetProgress = target;
    return quest;
}

class QuestFixture : public HomeFixture {
protected:
    QuestFixture() {
        platform::Engine::ConstructionScope scope(engine);
        platform::GameObject::Create("Kit")->AddComponent<DataSdkManager>();
        global = platform::GameObject::Create("GlobalManager")->AddComponent<GlobalManager>();
        global->ads = &ads;
        QuestLayouts::Register(engine.Templates());
        // Set 0: five quests; set 1: three. The day counter starts at 0 after the start-up reset.
        DailyQuestData five;
        five.TypeRewardDay = RewardType::Gem;
        five.QuestRewardDay = 30;
        five.QuestDatas = {MakeQuest(1, TypeQuest::OpenPack, 3), MakeQuest(2, TypeQuest::PlayPvp, 2, RewardType::Gem, 5),
                           MakeQuest(3, TypeQuest::WinStreakPvp, 2, RewardType::Gem, 5),
                           MakeQuest(4, TypeQuest::GiftBox, 1, RewardType::SpinTicket, 1),
                           MakeQuest(12, TypeQuest::UnlockCard, 2)};
        DailyQuestData three;
        three.Day = 1;
        three.TypeRewardDay = RewardType::Gold;
        three.QuestRewardDay = 100;
        three.QuestDatas = {MakeQuest(1, TypeQuest::SortPuzzle, 1), MakeQuest(2, TypeQuest::Gacha, 1),
                            MakeQuest(3, TypeQuest::DailySpin, 1)};
        daily.dailyQuestDatas = {five, three};
        DailyQuestData seasonal;
        seasonal.QuestRewardDay = 300;
        seasonal.QuestDatas = {MakeQuest(1, TypeQuest::OpenPack, 5), MakeQuest(2, TypeQuest::MatchPair, 1)};
        noel.dailyQuestDatas = {seasonal};
        data->soDailyQuest = &daily;
        data->soNoelQuest = &noel;
    }

    void SetCounter(const std::string& event, const std::string& task, int value) {
        platform::Prefs::SetInt(event + "task_progress_" + task, value);
    }
    // Opens a board through the hub's button.
    template <class Board>
    Board* OpenFromHub(platform::Ref<platform::ui::Button> HomeUI::*button) {
        HomeUI* hub = ShowHome();
        ui.Tap((hub->*button)->gameObject());
        Board* board = Tolm::DialogManager::Get<Board>();
        Run(1.0);  // past the entrance slide and fade
        return board;
    }
    DailyQuestDialog* OpenDaily() { return OpenFromHub<DailyQuestDialog>(&HomeUI::_btnDailyQuest); }
    NoelQuestDialog* OpenNoel() { return OpenFromHub<NoelQuestDialog>(&HomeUI::_btnEventNoel); }

    static bool Visible(const platform::Ref<platform::GameObject>& object) { return object && object->ActiveInHierarchy(); }

    SO_DailyQuest daily, noel;
    FakeGameAds ads;
    GlobalManager* global = nullptr;
};
