// The battle HUD and the victory and defeat dialogs, driven through presses on their buttons (the
// UI's event system), with the home shell and kit services faked.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/screens/defeat_pvp_dialog.h"
#include "battle/screens/ingame_pvp_dialog.h"
#include "battle/leaderboard/my_rank_data.h"
#include "battle/screens/ready_go.h"
#include "battle/screens/victory_pvp_dialog.h"
#include "battle/battle_shell_fakes.h"
#include "cards/progress/res_data.h"
#include "framework/dialog/dialog_manager.h"
#include "platform/capturing_log_sink.h"
#include "platform/render/renderer.h"
#include "platform/scoped_data_folder.h"
#include "platform/ui/rect_transform.h"
#include "support/kill_and_restart.h"

namespace battle_shell_test {
namespace {

// Most tests here follow one path: Decided brings a battle to its result, Live finds the dialog
// that came up, a step of 3.1 s passes the reveal, and Press works a button. The fakes then tell
// what happened: heard_ lists the shell and ad calls in order, while counters_ holds the amounts
// counted up on screen, apart from the stored totals in ResData.
class BattleScreensTest : public ShellFixture {
protected:
    // A battle that has just been won or lost: made, and its result taken by the manager (which
    // shows the dialog).
    void Decided(bool won) {
        scene_.Fight(Deck(0, 3));
        scene_.StepFor(0.2);
        // A fatal assertion returns from this helper only; the test that called it goes on.
        ASSERT_TRUE(scene_.manager->gameBattle);
        battle_ = scene_.manager->gameBattle;
        if (won) {
            scene_.manager->WinBattle();
        } else {
            scene_.manager->LoseBattle();
        }
        // Drops the calls made up to and during the show, so a test that compares the whole list
        // sees just what the dialog does as time runs.
        heard_.calls.clear();
    }
    // Gives the first dialog of type T that is active in the hierarchy, or nullptr. One that
    // exists but is hidden does not count, so a null result also means the dialog did not come up.
    template <class T>
    T* Live() {
        for (const auto& d : scene_.dialogs->Dialogs) {
            if (auto* t = dynamic_cast<T*>(d.Get()); t && t->gameObject().ActiveInHierarchy()) return t;
        }
        return nullptr;
    }

    // A second reference beside the manager's, so a test can tell the manager letting go of the
    // battle from the object itself being gone, when this one turns false.
    platform::Ref<GameBattle> battle_;
};

TEST_F(BattleScreensTest, FirstWinPaysTheTierATicketAndLeavesForTheStoreAfterTheInterstitial) {
    // Taken before the battle, because the store need not start at zero; the checks below compare
    // differences.
    const int32_t gold = ResData::Gold(), gems = ResData::Gem(), tickets = ResData::Ticket();
    Decided(true);  // score 20, first play
    VictoryPVPDialog* v = Live<VictoryPVPDialog>();
    ASSERT_NE(v, nullptr);
    // Stored with the result, before the reveal shows them; the claim only counts them up.
    EXPECT_EQ(ResData::Gold(), gold + 15);
    EXPECT_EQ(ResData::Gem(), gems + 3);
    EXPECT_EQ(ResData::Ticket(), tickets + 1);
    // The gold label shows ten times the amount paid: 15 gold reads "150". Gems are shown as they
    // are.
    EXPECT_EQ(v->_txtGold->GetText(), "150");
    EXPECT_EQ(v->_txtGem->GetText(), "3");
    EXPECT_EQ(v->ticket, 1);
    EXPECT_TRUE(v->objTicket->ActiveSelf());
    EXPECT_FALSE(v->buttonsBlock->ActiveSelf());
    EXPECT_EQ(scene_.data->ShowTutCollection(), 1);
    // The buttons stay hidden during the reveal, which is over by 3.1 s; tests that press a button
    // on this dialog step this far first.
    scene_.StepFor(3.1);
    EXPECT_TRUE(v->buttonsBlock->ActiveSelf());
    // ElementsAre compares the whole list in order: the banner goes before the rectangle ad comes,
    // and the hand follows last.
    EXPECT_THAT(heard_.calls, ::testing::ElementsAre("hide banner", "mrec pvp_victory", "hand 3"));

    Press(v->_btnClaimReward.Get());
    EXPECT_EQ(counters_.gold, 0) << "paid 0.2 s of real time later";
    Press(v->_btnClaimReward.Get());  // locked: nothing
    // Goes past the 0.2 s delay of the payment. Had the second press counted, the gold below would
    // be 30 instead of 15.
    scene_.StepFor(0.3);
    EXPECT_EQ(counters_.gold, 15);
    EXPECT_EQ(counters_.gems, 3);
    EXPECT_EQ(counters_.tickets, 1);
    EXPECT_TRUE(heard_.Has("interstitial pvp_victory"));
    EXPECT_TRUE(heard_.Has("screen 2"));
    EXPECT_EQ(scene_.camera.mains, 1);
    EXPECT_FALSE(scene_.manager->gameBattle);
    // The manager has already let go of the battle at this point; the object is given a little
    // longer and must be gone by the end of this step.
    scene_.StepFor(1.2);
    EXPECT_FALSE(battle_) << "released";
}

TEST_F(BattleScreensTest, TheResultShowsThePlayersStoredIdentityWithTheAvatarKeptAsText) {
    MyRankData::SetPlayerName("Mira");
    MyRankData::SetAvrtar("7");
    platform::CapturingLogSink logs;  // the fixture has no pictures: the names asked for show in the log
    // The sink has to exist before this call, because the picture is asked for while the dialog is
    // being shown and no time is stepped afterwards.
    Decided(true);
    VictoryPVPDialog* v = Live<VictoryPVPDialog>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->txtPlayerName->GetText(), "Mira");
    EXPECT_TRUE(logs.Contains(platform::LogLevel::Warning, "'Avartar/7'")) << "the avatar read as a number shows avatar 1";
}

TEST_F(BattleScreensTest, TripleGoldThenClaimPaysThreeTimesTheGoldAndTheGemsOnce) {
    // Four plays already counted, so the battle below is not taken for the player's first.
    scene_.data->SetCountPlayPVP(4);
    Decided(true);
    VictoryPVPDialog* v = Live<VictoryPVPDialog>();
    ASSERT_NE(v, nullptr);
    scene_.StepFor(3.1);
    // The faked ad ends within the press, so the label can be read straight after it: 15 x 3 = 45
    // gold, shown as "450".
    Press(v->_btnX2Reward.Get());
    EXPECT_TRUE(heard_.Has("rewarded pvp_victory_x2 with backup"));
    EXPECT_EQ(v->_txtGold->GetText(), "450");
    // The button goes once the ad has paid, so the gold cannot be tripled a second time.
    EXPECT_FALSE(v->_btnX2Reward->gameObject().ActiveSelf());
    Press(v->_btnNext.Get());
    scene_.StepFor(0.3);
    EXPECT_EQ(counters_.gold, 45);
    EXPECT_EQ(counters_.gems, 3);
    EXPECT_TRUE(heard_.Has("screen 0"));
}

TEST_F(BattleScreensTest, ATripleGoldAdEndingAfterTheClaimStillPaysItsExtra) {
    scene_.data->SetCountPlayPVP(4);
    // Keeps the rewarded ad open until FinishRewarded, which lets the claim overtake it.
    ads_.holdRewarded = true;
    Decided(true);
    // Read after the win, so the tier's 15 gold is already in it. What the ad may still add is the
    // other two shares, 2 x 15 = 30.
    const int32_t gold = ResData::Gold();
    VictoryPVPDialog* v = Live<VictoryPVPDialog>();
    scene_.StepFor(3.1);
    Press(v->_btnX2Reward.Get());
    Press(v->_btnClaimReward.Get());
    scene_.StepFor(0.3);
    // The claim counts up the single share while the ad is still open; the late 30 then brings the
    // counter to 45.
    EXPECT_EQ(counters_.gold, 15);
    ads_.FinishRewarded();  // earned once the player had left
    EXPECT_EQ(ResData::Gold(), gold + 30);
    EXPECT_EQ(counters_.gold, 45);
}

// Killed at seeded frames from the result through the reveal, the claim 3.2 s in and its payment:
// the restart finds the score and counters stored with the gold, gems and ticket, never one without
// the other, and nothing paid twice.
TEST_F(BattleScreensTest, AKillFromTheResultToTheClaimKeepsTheScoreAndTheRewardsTogether) {
    // Decided is not used here, because the win has to happen inside the run that gets killed. It
    // is therefore handed over as a callback, and the battle is only made ready.
    scene_.Fight(Deck(0, 3));
    scene_.StepFor(0.2);
    ASSERT_TRUE(scene_.manager->gameBattle);
    constexpr int kClaimFrame = 192;  // 3.2 s: the buttons are shown
    int stepped = 0;
    auto win = [&] { scene_.manager->WinBattle(); };
    // Presses the claim just before the frame is stepped, so the payment delay begins to run with
    // frame 192 itself.
    auto step = [&] {
        if (++stepped == kClaimFrame) Press(Live<VictoryPVPDialog>()->_btnClaimReward.Get());
        engine_.Step(headless_battle::Scene::kFrame);
    };
    // The range ends 40 frames, about 0.67 s, after the claim, which covers the payment 0.2 s
    // after the press. The expected values are the same for every frame, before or after the
    // claim, because the result and its rewards are stored together.
    for (int frame : kill_and_restart::KillFrames(kClaimFrame + 40, 8, 3124)) {
        SCOPED_TRACE(frame);
        // A new folder for each frame, so no run finds what an earlier one stored.
        platform::ScopedDataFolder folder;
        kill_and_restart::KillAfterFrames(folder.Path(), frame, win, step);
        auto restarted = kill_and_restart::OpenSettings(folder.Path());
        // From here to the end of the pass the getters read what is on disk in the folder, as a
        // restarted game would. Locals are destroyed in reverse order: the binding goes first,
        // then the settings it refers to, then the folder, so this order of declarations matters.
        platform::ScopedPrefsBinding bind(*restarted);
        // A fresh store: score 0, 10 gold, no gems, one ticket; a first win at score 20 pays 15, 3, 1.
        EXPECT_EQ(scene_.data->ScorePVP(), 20);
        EXPECT_EQ(scene_.data->CountPlayPVP(), 1);
        EXPECT_EQ(ResData::Gold(), 10 + 15);
        EXPECT_EQ(ResData::Gem(), 3);
        EXPECT_EQ(ResData::Ticket(), 1 + 1);
    }
}

TEST_F(BattleScreensTest, ARewardedAdThatGaveNothingShowsItsToastAndKeepsTheGold) {
    // The status and the earned flag are set separately in the fake; both are needed to play an ad
    // that could not be shown and gave no reward.
    ads_.rewardedStatus = Vexlo::Data::AdShowStatus::NoInternet;
    ads_.rewardedEarned = false;
    scene_.data->SetCountPlayPVP(4);
    Decided(true);
    VictoryPVPDialog* v = Live<VictoryPVPDialog>();
    scene_.StepFor(3.1);
    Press(v->_btnX2Reward.Get());
    EXPECT_TRUE(heard_.Has("reward toast 3"));
    // Still the single 15 gold, and the button below stays, so the player can try again.
    EXPECT_EQ(v->_txtGold->GetText(), "150");
    EXPECT_TRUE(v->_btnX2Reward->gameObject().ActiveSelf());
}

TEST_F(BattleScreensTest, TheBackHomeHandOnceAfterThreeMiniGamesPaysWithoutAnInterstitial) {
    scene_.data->SetCountPlayPVP(4);
    // Three mini games played bring up hand 4 after the reveal, where the first win has hand 3.
    scene_.data->SetCountPlayMiniGame(3);
    Decided(true);
    scene_.StepFor(3.1);
    ASSERT_TRUE(heard_.Has("hand 4"));
    // Runs the callback the dialog gave to the hand, as a tap on it would. The test would have
    // nothing to call if the hand had not been shown, hence the ASSERT before it.
    hand_.cb();
    EXPECT_EQ(scene_.data->ShowTutFirstWinPvp(), 1);
    // The gold is there without another step, unlike after the claim button, which waits 0.2 s.
    EXPECT_EQ(counters_.gold, 15);
    EXPECT_FALSE(heard_.Has("interstitial pvp_victory"));
    EXPECT_FALSE(scene_.manager->gameBattle);
}

TEST_F(BattleScreensTest, FirstLossPaysTenCountsOnePlayAndReleasesTheBattleAtOnce) {
    Decided(false);
    DefeatPVPDialog* d = Live<DefeatPVPDialog>();
    ASSERT_NE(d, nullptr);
    // Ten times the amount, as in the victory dialog: a first loss pays 10 and reads "100".
    EXPECT_EQ(d->_txtGold->GetText(), "100");
    EXPECT_EQ(scene_.data->CountPlayPVP(), 1);
    scene_.StepFor(3.1);
    EXPECT_EQ(scene_.data->CountPlayPVP(), 1);  // one battle, one play: the dialog adds none
    EXPECT_TRUE(heard_.Has("mrec pvp_defeat"));
    EXPECT_TRUE(heard_.Has("hand 3"));
    Press(d->_btnHome.Get());
    // No time is stepped after the press, so the payment, the release and the change of screen all
    // happen within it.
    EXPECT_EQ(counters_.gold, 10);
    EXPECT_FALSE(scene_.manager->gameBattle) << "released before the interstitial";
    EXPECT_TRUE(heard_.Has("interstitial pvp_claim_defeat"));
    // The last call recorded: the screen changes after the interstitial was asked for, not before.
    EXPECT_EQ(heard_.calls.back(), "screen 1");
}

TEST_F(BattleScreensTest, ALaterLossPaysFiveAndItsBackHomeHandAsksForTheSpinTutorial) {
    scene_.data->SetCountPlayPVP(4);
    scene_.data->SetCountPlayMiniGame(5);
    Decided(false);
    DefeatPVPDialog* d = Live<DefeatPVPDialog>();
    // With plays already counted a loss pays 5 instead of 10, shown as "50".
    EXPECT_EQ(d->_txtGold->GetText(), "50");
    scene_.StepFor(3.1);
    EXPECT_EQ(scene_.data->ShowTutFirstLosePvp(), 1) << "set before the hand is shown";
    ASSERT_TRUE(heard_.Has("hand 4"));
    // The flag was already set before this callback runs, so a player who quits with the hand on
    // screen is not shown it as new.
    hand_.cb();
    EXPECT_EQ(counters_.gold, 5);
    EXPECT_TRUE(heard_.Has("spin tutorial"));
}

TEST_F(BattleScreensTest, HudSpeedButtonTogglesOneAndTwoAndThePauseResumesAtOne) {
    auto* hud = Tolm::DialogManager::Show<IngamePVPDialog>(true);
    scene_.StepFor(0.1);
    EXPECT_EQ(hud->_textX2Timer->GetText(), "X1");
    Press(hud->_btnx2Timer.Get());
    EXPECT_EQ(platform::Time::TimeScale(), 2.0f);
    EXPECT_EQ(hud->_textX2Timer->GetText(), "X2");
    Press(hud->_btnBackMenu.Get());
    EXPECT_EQ(platform::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(hud->backMenuPanel->gameObject().ActiveSelf());
    Press(hud->backMenuPanel->_btnClose.Get());
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
    EXPECT_EQ(hud->_textX2Timer->GetText(), "X2") << "the label keeps the choice";
    // The button goes by the running time scale and not by its label: the label reads "X2" but
    // time runs at 1, so this press gives 2.
    Press(hud->_btnx2Timer.Get());
    EXPECT_EQ(platform::Time::TimeScale(), 2.0f);
    platform::Time::SetTimeScale(0.0f);
    // From a scale of 0 the button goes to 1, so a press during a pause starts the game again at
    // normal speed.
    hud->OnClickButtonTime();  // a press while paused
    EXPECT_EQ(platform::Time::TimeScale(), 1.0f);

    Press(hud->_btnCounter.Get());
    EXPECT_TRUE(hud->_objCounter->ActiveSelf());
    Press(hud->_closeGotit.Get());
    EXPECT_FALSE(hud->_objCounter->ActiveSelf());
}

TEST_F(BattleScreensTest, HudBannersHideOnRealTimeAndOneWithoutATimeStays) {
    auto* hud = Tolm::DialogManager::Show<IngamePVPDialog>(true);
    int done = 0;
    // The second argument is the place in ObjNotify, the third the time in seconds, and the
    // callback runs when the banner hides.
    hud->ShowNotification2(0, 1, 1.0f, [&] { ++done; });
    // A time of 0 means no end. The callback adds 100, so if it ever ran, done would differ
    // plainly from the 1 expected below.
    hud->ShowNotification2(0, 0, 0.0f, [&] { done += 100; });
    EXPECT_TRUE(hud->ObjNotify[1]->ActiveSelf());
    platform::Time::SetTimeScale(0.0f);  // paused: the banner still goes on time
    // A banner given 1.0 s is still up after 1.2 s and gone after 1.3 s, so it stays a little
    // longer than the time asked for.
    scene_.StepFor(1.2);
    EXPECT_TRUE(hud->ObjNotify[1]->ActiveSelf());
    scene_.StepFor(0.1);
    EXPECT_FALSE(hud->ObjNotify[1]->ActiveSelf());
    EXPECT_EQ(done, 1);
    scene_.StepFor(5.0);
    EXPECT_TRUE(hud->ObjNotify[0]->ActiveSelf());
    EXPECT_EQ(done, 1);
    // The time scale is global, so it is put back before the rest of the test and before other
    // tests.
    platform::Time::SetTimeScale(1.0f);
    hud->Show();
    EXPECT_FALSE(hud->ObjNotify[0]->ActiveSelf()) << "a show starts clean";
}

// The battle-start banner counts "3, 2, 1, FIGHT" while it shows, on real time like the banner,
// and counts again from 3 when it shows again.
// The letters the frame draws inside `box`, left to right.
std::string DrawnInside(const platform::GameObject& box) {
    // Corner 0 is the lower left and corner 2 the upper right; those two are enough to test an
    // upright rectangle.
    const auto c = dynamic_cast<const platform::ui::RectTransform&>(box.transform()).GetWorldCorners();
    platform::render::DrawList list;
    // Builds the frame's draw commands into a list, so the test sees the letters as they are laid
    // out and not just the label's text.
    platform::render::Renderer::Current().BuildFrame(list);
    std::vector<platform::render::GlyphQuad> inside;
    // Only glyph batches hold letters. A letter counts when both its opposite corners are within
    // the box, so one that sticks out is missing from the result and the comparison fails. Spaces
    // are left out, which is why "BATTLE START" comes back as "BATTLESTART".
    for (const auto& command : list.Commands())
        if (auto* batch = std::get_if<platform::render::GlyphBatch>(&command))
            for (const auto& g : batch->glyphs)
                if (g.corners[0].x >= c[0].x && g.corners[2].x <= c[2].x && g.corners[0].y >= c[0].y &&
                    g.corners[2].y <= c[2].y && g.codepoint != U' ')
                    inside.push_back(g);
    // Batches come in drawing order, so the letters are sorted by their left edge. This gives
    // readable text for a single line; two lines one above the other would be mixed.
    std::sort(inside.begin(), inside.end(), [](const auto& a, const auto& b) { return a.corners[0].x < b.corners[0].x; });
    std::string out;
    // The cast keeps one byte for each letter, which is enough for the plain ASCII texts compared
    // here.
    for (const auto& g : inside) out += static_cast<char>(g.codepoint);
    return out;
}

TEST_F(BattleScreensTest, TheBattleStartBannerCountsDownThreeTwoOneFight) {
    auto* hud = Tolm::DialogManager::Show<IngamePVPDialog>(true);
    scene_.StepFor(0.1);
    auto* ready = hud->ObjNotify[0]->GetComponentInChildren<ReadyGo>(true);
    ASSERT_TRUE(ready && ready->_txtCD);
    // The second round shows the same banner again, so a count that did not start over at 3 would
    // fail there.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        platform::Time::SetTimeScale(round == 0 ? 1.0f : 2.0f);  // the game's speed does not matter
        hud->ShowNotification2(0, 0, 1.0f, {});
        std::vector<std::string> shown;
        // At most 80 frames, about 1.33 s, which is just longer than a 1.0 s banner stays up. A
        // banner that never hides ends the loop here and fails the last check of the round.
        for (int frame = 0; frame < 80 && hud->ObjNotify[0]->ActiveSelf(); ++frame) {
            scene_.StepFor(1.0 / 60);
            // A label that is hidden reads as empty, so text left from an earlier count is not
            // recorded.
            const std::string now = ready->_txtCD->gameObject().ActiveInHierarchy() ? ready->_txtCD->GetText() : "";
            // Stores a text only when it differs from the last one, so the many frames that show
            // "3" leave one entry.
            if (!now.empty() && (shown.empty() || shown.back() != now)) {
                shown.push_back(now);
                // Every letter inside the badge, and the banner's words whole under it.
                EXPECT_EQ(DrawnInside(ready->gameObject()), now);
                EXPECT_EQ(DrawnInside(*hud->ObjNotify[0]), "BATTLESTART");
            }
        }
        EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "FIGHT"}));
        EXPECT_FALSE(hud->ObjNotify[0]->ActiveSelf());
    }
    // Round two left the global time scale at 2.
    platform::Time::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace battle_shell_test
