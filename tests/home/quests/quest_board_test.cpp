// The quest boards on their real templates, opened from the hub and pressed through the event
// system: rows and their states, claims and payments, the final reward, the ad refresh, a new day
// seen while the game runs, and the hub's badges.
#include <gtest/gtest.h>

#include "cards/store/card_store_dialog.h"
#include "cards/progress/res_data.h"
#include "home/quests/event_quest_notify.h"
#include "platform/ui/scroll_rect.h"
#include "home/quest_fixture.h"

namespace {

// Tests write task counters straight into the prefs and then open a board, which reads them as it
// is shown. Rows are addressed by position, while claims are stored by quest id: in the daily set
// 0, row 4 is quest 12.
class QuestBoardTest : public QuestFixture {
protected:
    // at() throws for a missing row instead of reading past the list. Fetch the row again after a
    // refresh, since a smaller set removes rows.
    ItemQuest& Row(EventQuestDialog* board, std::size_t i) { return *board->_listItemQuest.at(i); }
    // The board's list scrolls (the daily board leaves room for its medium rectangle): a row outside
    // the view is scrolled to, as a player's drag leaves the list, before its button is pressed.
    void TapRow(EventQuestDialog* board, std::size_t i) {
        const platform::GameObject& button = Row(board, i)._btnCollect->gameObject();
        // The list's parent is the viewport, which carries the ScrollRect and gives the visible
        // height.
        auto& view = board->_listItemQuestParent->Parent()->gameObject();
        const float y = UiDriver::CentreOf(button).y;
        const auto corners = static_cast<const platform::ui::RectTransform&>(view.transform()).GetWorldCorners();
        // Corner 0 gives the lower edge and corner 2 the upper one. A view without a ScrollRect is
        // left alone and the button is tapped where it stands.
        if (auto* scroll = view.GetComponent<platform::ui::ScrollRect>(); scroll && (y < corners[0].y || y > corners[2].y)) {
            // Normalized position 0 is the bottom of the list and 1 the top, so a button below the
            // view scrolls to the end. Going to one of the two ends is enough for the short lists
            // used here.
            scroll->SetVerticalNormalizedPosition(y < corners[0].y ? 0.0f : 1.0f);
        }
        ui.Tap(button);
    }
    // Slot 1 holds the daily badge and slot 2 the seasonal one. A slot with another kind of notify
    // gives null.
    EventQuestNotify* Badge(std::size_t i) {
        HomeUI* hub = Tolm::DialogManager::Get<HomeUI>();
        return dynamic_cast<EventQuestNotify*>(hub->_timeNotifies.at(i).Get());
    }
};

TEST_F(QuestBoardTest, TheHubButtonsOpenEachEventsBoardWithOneRowPerQuest) {
    SetCounter("daily_", "0", 5);  // packs: 3 needed
    SetCounter("daily_", "2", 1);  // battles: 2 needed
    DailyQuestDialog* board = OpenDaily();
    EXPECT_TRUE(board->gameObject().ActiveSelf());
    EXPECT_EQ(board->EventName, "daily_");
    ASSERT_EQ(board->_listItemQuest.size(), 5u);
    EXPECT_EQ(Row(board, 0).gameObject().Name(), "Quest_index_0");
    // The stored count is 5, but the label stops at the target of 3.
    EXPECT_EQ(Row(board, 0)._textCurrentProgress->GetText(), "3/3");
    EXPECT_EQ(Row(board, 0)._textReward->GetText(), "+30") << "gold shows in display units";
    EXPECT_EQ(Row(board, 1)._textCurrentProgress->GetText(), "1/2");
    EXPECT_EQ(Row(board, 1)._textReward->GetText(), "+5");
    // On a row, index 1 is the claim look and index 0 the go look. The board's own `_ObjClaim` is
    // the other way round: 0 when the bonus can be claimed, 1 when it cannot.
    EXPECT_TRUE(Visible(Row(board, 0)._objGoClaim[1])) << "done: the claim look";
    EXPECT_TRUE(Visible(Row(board, 1)._objGoClaim[0])) << "in progress: the go look";
    // 1 battle of 2 = 0.5.
    EXPECT_FLOAT_EQ(Row(board, 1)._imgProgress->Value(), 0.5f);
    EXPECT_EQ(board->_txtProgress->GetText(), "0/5");
    EXPECT_TRUE(Visible(board->_ObjClaim[1]));
    EXPECT_FALSE(Visible(board->_ObjClaim[0]));
    EXPECT_EQ(DataManager::TutDailyTask(), 1);

    ui.Tap(board->_buttonClose->gameObject());
    Run(0.5);
    EXPECT_FALSE(board->gameObject().ActiveSelf()) << "faded out, then hidden";

    NoelQuestDialog* seasonal = OpenNoel();
    EXPECT_EQ(seasonal->EventName, "noel_");
    EXPECT_EQ(seasonal->_listItemQuest.size(), 2u);
    // The daily counter for the same task stands at 5, so a shared counter would show 5/5 here.
    EXPECT_EQ(Row(seasonal, 0)._textCurrentProgress->GetText(), "0/5") << "each event keeps its own counters";
}

TEST_F(QuestBoardTest, ClaimingPaysAtOnceStoresTheClaimAndLocksTheRow) {
    // Packs, battles and the gift box reach their targets of 3, 2 and 1. The win streak stays at
    // zero, so row 2 remains unclaimed for the check after reopening.
    SetCounter("daily_", "0", 3);
    SetCounter("daily_", "2", 2);
    SetCounter("daily_", "6", 1);
    // Balances are read before the board opens and compared by difference, so the starting amounts
    // do not matter.
    const int gold = ResData::Gold(), gems = ResData::Gem(), tickets = ResData::Ticket();
    DailyQuestDialog* board = OpenDaily();
    TapRow(board, 0);
    EXPECT_EQ(ResData::Gold(), gold + 3) << "3 stored units (+30 shown)";
    EXPECT_EQ(data->GetListEventTaskComplete("daily_"), "1");
    EXPECT_EQ(data->GetEventTotalTaskComplete("daily_"), 1);
    EXPECT_TRUE(Visible(Row(board, 0)._objClaimed[1]));
    EXPECT_FALSE(Visible(Row(board, 0)._objClaimed[0])) << "the button is gone with the claim";
    EXPECT_EQ(board->_txtProgress->GetText(), "1/5");

    TapRow(board, 1);
    EXPECT_EQ(ResData::Gem(), gems + 5);
    TapRow(board, 3);
    EXPECT_EQ(ResData::Ticket(), tickets + 1) << "a spin-ticket reward goes to the ticket counter";
    // Quest ids in the order claimed, not row positions: rows 0, 1 and 3 hold quests 1, 2 and 4.
    EXPECT_EQ(data->GetListEventTaskComplete("daily_"), "1,2,4");

    // Reopened, the claimed rows fill in their claimed state with the button off.
    ui.Tap(board->_buttonClose->gameObject());
    Run(0.5);
    board = OpenDaily();
    EXPECT_TRUE(Visible(Row(board, 0)._objClaimed[1]));
    EXPECT_FALSE(Row(board, 0)._btnCollect->IsInteractable());
    // Quest 3 is at 0 of 2, yet its button stays on, because an unfinished row uses it to send the
    // player to the quest's screen.
    EXPECT_TRUE(Row(board, 2)._btnCollect->IsInteractable());
}

TEST_F(QuestBoardTest, AWinStreakClaimProtectsItsCounterFromTheNextLoss) {
    // Two wins meet the target of 2, so the tap on row 2 claims instead of leading to the battles.
    SetCounter("daily_", "3", 2);
    DailyQuestDialog* board = OpenDaily();
    EXPECT_FALSE(data->CheckTaskRewardClaimed("3", "daily_"));
    TapRow(board, 2);
    EXPECT_TRUE(data->CheckTaskRewardClaimed("3", "daily_"));
    EXPECT_FALSE(data->CheckTaskRewardClaimed("3", "noel_")) << "only the claiming event's flag";
}

TEST_F(QuestBoardTest, EveryQuestClaimedMakesTheBonusClaimableOnceAndLightsTheBadge) {
    // One key per quest of set 0, in row order. A count of 5 covers each target (3, 2, 2, 1 and
    // 2), so the five taps below are all claims.
    for (const char* task : {"0", "2", "3", "6", "1_"}) SetCounter("daily_", task, 5);
    DailyQuestDialog* board = OpenDaily();
    for (std::size_t i = 0; i < 5; ++i) TapRow(board, i);
    EXPECT_EQ(board->_txtProgress->GetText(), "5/5");
    EXPECT_TRUE(Visible(board->_ObjClaim[0])) << "the last claim makes the bonus claimable at once";
    EXPECT_TRUE(Visible(board->_vfxClaim));
    EXPECT_TRUE(Badge(1)->HasClaimWaiting()) << "all claimed, bonus not yet taken";

    // No reward popup is linked in this fixture, so entries stay in the queue and can be counted.
    // The row claims paid directly; the bonus is what adds one here.
    const std::size_t waiting = global->Queue().WaitingCount();
    ui.Tap(board->_buttonClaimFinal->gameObject());
    EXPECT_EQ(global->Queue().WaitingCount(), waiting + 1) << "the bonus waits in the reward queue";
    // The bonus counts in the same total as the quests: 5 + 1 = 6. That sets "all claimed" (5)
    // apart from "bonus taken" (6).
    EXPECT_EQ(data->GetEventTotalTaskComplete("daily_"), 6);
    EXPECT_FALSE(Visible(board->_ObjClaim[0]));
    EXPECT_TRUE(Visible(board->_ObjClaim[1]));
    board->OnClaimRewardFinal();  // a stale second press pays nothing
    EXPECT_EQ(global->Queue().WaitingCount(), waiting + 1);
    EXPECT_EQ(data->GetEventTotalTaskComplete("daily_"), 6);

    ui.Tap(board->_buttonClose->gameObject());
    // Closing fades the board before it hides, and the badge is read after that.
    Run(0.5);
    EXPECT_FALSE(Badge(1)->HasClaimWaiting());
    EXPECT_FALSE(Visible(Badge(1)->notifyObject)) << "closing the board refreshed the hub's badges";
}

TEST_F(QuestBoardTest, TheAdRefreshStartsTheNextSetAndAFailedAdChangesNothing) {
    // The daily event gets a finished quest, which is then claimed, and a second counter, so the
    // refresh has both claims and progress to clear. The seasonal counter is there to show what
    // must survive.
    SetCounter("daily_", "0", 3);
    SetCounter("daily_", "1_", 4);
    SetCounter("noel_", "0", 2);
    DailyQuestDialog* board = OpenDaily();
    TapRow(board, 0);

    // Both the status and the earned flag are set to the failing case, and the set, the rows and
    // the day counter must then stay as they were.
    ads.status = Vexlo::Data::AdShowStatus::AdNotAvailable;
    ads.earned = false;
    ui.Tap(board->_buttonRefresh->gameObject());
    EXPECT_EQ(data->QuestDay(), 0);
    EXPECT_EQ(board->_listItemQuest.size(), 5u);
    EXPECT_FALSE(Toast().empty()) << "the reward-ad toast";

    ads.status = Vexlo::Data::AdShowStatus::ShowOk;
    ads.earned = true;
    ui.Tap(board->_buttonRefresh->gameObject());
    EXPECT_EQ(ads.calls.back(), "ShowRewarded quest_dialog backup");
    EXPECT_EQ(data->QuestDay(), 1);
    // One frame passes before the parent's children are counted, so the two surplus row objects
    // are gone: 5 - 2 = 3.
    Step();
    ASSERT_EQ(board->_listItemQuest.size(), 3u) << "the smaller set: the extra rows are gone";
    EXPECT_EQ(board->_listItemQuestParent->ChildCount(), 3u);
    EXPECT_EQ(data->GetListEventTaskComplete("daily_"), "");
    EXPECT_EQ(data->GetEventTaskProgress("0", "daily_"), 0);
    EXPECT_EQ(data->GetEventTaskProgress("1_", "daily_"), 0) << "a new set counts from zero";
    EXPECT_EQ(data->QuestDay("noel_"), 0) << "the other event keeps its set";
    EXPECT_EQ(data->GetEventTaskProgress("0", "noel_"), 2) << "the other event keeps its counters";
    EXPECT_EQ(board->_txtReward->GetText(), "x100");

    // The day counter goes to 2, and with two sets 2 % 2 = 0 brings back set 0 with its five
    // quests.
    ui.Tap(board->_buttonRefresh->gameObject());
    EXPECT_EQ(board->_listItemQuest.size(), 5u) << "the larger set: rows are added";
}

TEST_F(QuestBoardTest, ANewDaySeenWhileRunningResetsTheDayAsAStartWould) {
    // Each event gets one finished quest that is claimed before midnight, so the new day has
    // claims, totals and counters of both to clear.
    SetCounter("daily_", "0", 3);
    SetCounter("noel_", "0", 5);
    DailyQuestDialog* board = OpenDaily();
    TapRow(board, 0);
    ui.Tap(board->_buttonClose->gameObject());
    Run(0.5);
    NoelQuestDialog* seasonal = OpenNoel();
    TapRow(seasonal, 0);
    ui.Tap(seasonal->_buttonClose->gameObject());
    Run(0.5);
    const int loginDay = data->LoginDay();
    // Spins are emptied first, so the 1 read later can come only from the daily reset.
    data->SetCountSpinAvaiable(0);

    // The engine hands out its clock by the general interface; the cast reaches the fake one,
    // which can jump to the next day.
    static_cast<platform::FakeClock&>(engine.Clock()).NextDay();
    seasonal = OpenNoel();
    EXPECT_EQ(data->Day(), engine.Clock().LocalNow().Day());
    EXPECT_EQ(data->LoginDay(), loginDay + 1) << "the login calendar moves on as at a start";
    EXPECT_EQ(data->CountSpinAvaiable(), 1);
    // The daily set moves on too, although only the seasonal board was opened: the new day is
    // handled for both events.
    EXPECT_EQ(data->QuestDay(), 1);
    EXPECT_EQ(data->QuestDay("noel_"), 1) << "the seasonal board's own next set";
    EXPECT_EQ(data->GetListEventTaskComplete("noel_"), "");
    EXPECT_EQ(data->GetEventTotalTaskComplete("noel_"), 0) << "the total goes with the claimed list";
    EXPECT_EQ(data->GetEventTaskProgress("0", "noel_"), 0) << "the new set counts from zero";
    EXPECT_EQ(data->GetListEventTaskComplete("daily_"), "") << "the daily reset ran";
    EXPECT_EQ(data->GetEventTaskProgress("0", "daily_"), 0);
    // This table has a single seasonal set, so day 1 shows the same quests again. The old 5 of 5
    // must not make the row claimable.
    EXPECT_TRUE(Visible(Row(seasonal, 0)._objGoClaim[0])) << "nothing done yet in the new day's set";
}

// The shipped seasonal table's two sets reuse quest ids: a set that comes back pays only for what
// was done while it is shown, and the next set never inherits the last one's claims.
TEST_F(QuestBoardTest, SeasonalSetsThatReuseIdsPayOncePerSetOfActions) {
    DailyQuestData second;
    second.QuestRewardDay = 300;
    second.QuestDatas = {MakeQuest(1, TypeQuest::Gacha, 1), MakeQuest(2, TypeQuest::MatchPair, 1)};
    // `data` holds a pointer to this table, so a set added before the board first opens is seen
    // without linking the table again.
    noel.dailyQuestDatas.push_back(second);
    auto& clock = static_cast<platform::FakeClock&>(engine.Clock());
    // Claims row 0 and closes the board, ready for the next day. An ASSERT inside the lambda
    // leaves only the lambda, not the test.
    const auto Claim = [&](NoelQuestDialog* board) {
        TapRow(board, 0);
        Run(1.0);
        ui.Tap(board->_buttonClose->gameObject());
        Run(0.5);
        ASSERT_FALSE(board->gameObject().ActiveSelf());
    };

    SetCounter("noel_", "0", 5);  // 5 packs opened: quest 1 of set 0
    const int gold = ResData::Gold();
    Claim(OpenNoel());
    EXPECT_EQ(ResData::Gold(), gold + 3);

    clock.NextDay();
    NoelQuestDialog* board = OpenNoel();
    EXPECT_EQ(data->QuestDay("noel_"), 1);
    EXPECT_EQ(board->_txtProgress->GetText(), "0/2") << "set 1 starts with no claims";
    // Quest 1 of this set counts recruits under task 9, while quest 1 of set 0 counts packs under
    // task 0. They share an id but not a counter.
    SetCounter("noel_", "9", 1);  // a recruit while the board shows
    board->InitData();             // what each show of the board reads
    Claim(board);
    EXPECT_EQ(data->GetListEventTaskComplete("noel_"), "1") << "set 1's own quest 1 can be claimed";
    // Two claims of 3 have been paid by now, so this is the starting gold plus 6; a repeat payment
    // for set 0 would make it plus 9.
    const int afterSecond = ResData::Gold();

    clock.NextDay();
    board = Tolm::DialogManager::Show<NoelQuestDialog>();  // what the hub's button does
    Run(1.0);
    // Two days on, with two sets: 2 % 2 = 0.
    EXPECT_EQ(data->QuestDay("noel_"), 2) << "set 0 again";
    EXPECT_EQ(Row(board, 0)._textCurrentProgress->GetText(), "0/5") << "its old packs do not count again";
    TapRow(board, 0);  // not done: the row sends the player to the card store instead
    EXPECT_EQ(ResData::Gold(), afterSecond) << "nothing paid twice";
}

TEST_F(QuestBoardTest, GoButtonsSendThePlayerToTheQuestsScreen) {
    DailyQuestDialog* board = OpenDaily();
    // With no counters set, each row is in its go state, so the taps in this test lead to screens
    // and pay nothing.
    TapRow(board, 3);  // the gift box has no destination
    EXPECT_TRUE(board->gameObject().ActiveSelf());

    TapRow(board, 0);  // packs: the card store over the hub, the board closing
    Run(0.5);
    EXPECT_FALSE(board->gameObject().ActiveSelf());
    EXPECT_TRUE(Tolm::DialogManager::Get<CardStoreDialog>()->gameObject().ActiveSelf());

    // A seasonal row closes its own board too.
    Tolm::DialogManager::Show<HomeUI>(true);
    Step();
    NoelQuestDialog* seasonal = OpenNoel();
    TapRow(seasonal, 0);
    EXPECT_FALSE(seasonal->gameObject().ActiveSelf());
}

TEST_F(QuestBoardTest, TheBadgeCountdownEndStartsTheBoardsNextSet) {
    HomeUI* hub = ShowHome();
    EventQuestNotify* badge = Badge(1);
    ASSERT_NE(badge, nullptr);
    // Days, hours, minutes and seconds.
    EXPECT_EQ(badge->countdownText->GetText(), "01:00:00:00") << "a whole day to the next set";
    // Two seconds left on the stored target.
    badge->SetTargetTime(engine.Clock().LocalNow().AddSeconds(2));
    // The badge takes up the new target when it is refreshed; 2.5 s of frames then run past the 2
    // s left.
    hub->RefreshNotify();
    Run(2.5);
    EXPECT_EQ(data->QuestDay(), 1) << "the next set";
    // The board was not opened in this test, yet it must hold the three quests of set 1 once the
    // badge has started that set.
    auto* board = Tolm::DialogManager::Get<DailyQuestDialog>();
    EXPECT_EQ(board->_listItemQuest.size(), 3u);
    // A full day is 86400 s and about half a second of it has gone, so 86000 leaves ample room for
    // frame timing.
    EXPECT_GT(badge->_remainingSeconds, 86000) << "counting to the set after";
}

TEST_F(QuestBoardTest, TheHubBadgesLightForAClaimableQuestOfTheirOwnEvent) {
    // One match of 1 finishes a seasonal quest while the daily event has nothing done, so badge 2
    // must light and badge 1 stay dark.
    SetCounter("noel_", "4_matchpair", 1);
    HomeUI* hub = ShowHome();
    Run(0.5);
    EXPECT_FALSE(Visible(Badge(1)->notifyObject));
    EXPECT_TRUE(Visible(Badge(2)->notifyObject));
    SetCounter("daily_", "6", 1);
    // Writing the pref does not notify the hub, so the badges are refreshed by hand; the gift box
    // at 1 of 1 then lights the daily one.
    hub->RefreshNotify();
    EXPECT_TRUE(Visible(Badge(1)->notifyObject));
}

}  // namespace
