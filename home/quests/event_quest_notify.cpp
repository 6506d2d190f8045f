#include "home/quests/event_quest_notify.h"

#include "cards/progress/const.h"
#include "cards/progress/data_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "home/quests/daily_quest_dialog.h"
#include "home/quests/noel_quest_dialog.h"
#include "home/quests/so_daily_quest.h"

bool EventQuestNotify::HasClaimWaiting() const {
    const SO_DailyQuest* asset = Asset();
    if (!asset) return false;
    // A day that began while the hub shows moves the event to its next set before the dot is read.
    DataManager::Instance()->StartQuestSetIfNewDay(EventName());
    const DailyQuestData set = asset->TodaySet(EventName());
    const int n = static_cast<int>(set.QuestDatas.size());
    const int total = DataManager::Instance()->GetEventTotalTaskComplete(EventName());
    return (n > 0 && total == n) || asset->HaveDoneQuest(set.QuestDatas, EventName());
}

void EventQuestNotify::ShowClaimDot() {
    if (notifyObject) notifyObject->SetActive(HasClaimWaiting());
}

void EventQuestNotify::InitNotify() {
    TimeNotify::InitNotify();
    ShowClaimDot();
}

void EventQuestNotify::RefreshNotify() {
    TimeNotify::RefreshNotify();
    UpdateCountdownText();
    ShowClaimDot();
}

void EventQuestNotify::Update() {
    if (!TickCountdown()) return;
    OnDoneNotify();
    RefreshNotify();  // the board moved the target: count on to the set after
}

void EventQuestNotify::OnDoneNotify() {
    if (EventQuestDialog* board = Board()) {
        board->OnRefreshDaily();
        return;
    }
    // The board was never opened: the next set starts here as the board would start it, and the
    // countdown restarts from now.
    RefreshTargetTime();
    if (Asset()) DataManager::Instance()->ResetEventQuest(EventName());
    InitNotify();
}

std::string_view DailyQuestNotify::EventName() const { return Const::Event::Daily; }
const SO_DailyQuest* DailyQuestNotify::Asset() const { return DataManager::Instance()->soDailyQuest; }
EventQuestDialog* DailyQuestNotify::Board() const { return Tolm::DialogManager::Find<DailyQuestDialog>(); }

std::string_view NoelQuestNotify::EventName() const { return Const::Event::Noel; }
const SO_DailyQuest* NoelQuestNotify::Asset() const { return DataManager::Instance()->soNoelQuest; }
EventQuestDialog* NoelQuestNotify::Board() const { return Tolm::DialogManager::Find<NoelQuestDialog>(); }
