// The recruit popup on its real template, pressed through the event system: the set it draws and
// keeps, the paid and ad-paid recruits with their results, duplicates, the refresh and give-up,
// the milestones, the countdown's renewal, and the ways in (the hub's button, the tutorial).
#include "home/gacha/gacha_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cards/progress/res_data.h"
#include "gacha_fixture.h"
#include "home/gacha/gacha_cases.h"
#include "home/gacha/gacha_milestones.h"
#include "home/gacha/gacha_notify.h"
#include "home/gacha/tutorial_gacha.h"
#include "platform/prefs.h"
#include "platform/scoped_data_folder.h"
#include "support/kill_and_restart.h"

namespace {

using R = ECardRarity;
using cards_test::FakeAds;

class GachaDialogTest : public GachaFixture {};

TEST_F(GachaDialogTest, OpeningDrawsASetOfThreeCatalogueCardsAndKeepsIt) {
    GachaDialog* gacha = Open();
    ASSERT_EQ(gacha->listCardDataSO.size(), 3u);
    for (const auto& card : gacha->listCardDataSO) {
        ASSERT_NE(card, nullptr);
        EXPECT_LE(card->themeCard, 1);
    }
    EXPECT_NE(gacha->GetIndexRecruits(), -1);
    EXPECT_FALSE(gacha->objCardBase[0]->ActiveSelf());  // turned over
    EXPECT_FALSE(gacha->IsBlocked());
    EXPECT_EQ(gacha->txtRecruitTitle->GetText(), "RECRUIT");
    EXPECT_EQ(gacha->txtRecruitCost->GetText(), "1");  // a new player holds one ticket
    // The ids are noted before closing, so that the second opening can be shown to load the kept
    // set instead of drawing another.
    const auto ids = StoredIds();

    ui.Tap(gacha->btnClose->gameObject());
    Run(1.0);
    EXPECT_FALSE(gacha->gameObject().ActiveSelf());
    Open();
    EXPECT_EQ(StoredIds(), ids);
}

TEST_F(GachaDialogTest, ATicketRecruitGivesANewCardCountsTheQuestAndOffersTheGiveUp) {
    GachaDialog* gacha = Open();
    Recruit(gacha);
    EXPECT_EQ(ResData::Ticket(), 0);
    // The tile is an index into the drawn set, and a negative value means nothing was recruited.
    // It is checked before use, since the cast to size_t would turn -1 into a huge index.
    ASSERT_GE(gacha->LastRecruitedTile(), 0);
    const auto card = gacha->listCardDataSO[static_cast<size_t>(gacha->LastRecruitedTile())];
    EXPECT_TRUE(cards->CheckCardUnlock(card->ID));
    EXPECT_TRUE(gacha->objReward->ActiveSelf());
    EXPECT_TRUE(gacha->tagNew->ActiveSelf());
    EXPECT_FALSE(gacha->tagDuplicate->ActiveSelf());
    EXPECT_EQ(gacha->cardDetail->Shown(), card);
    EXPECT_EQ(GachaData::RecruitCount(), 1);
    EXPECT_EQ(GachaTask(), 1);
    // The recruit counts for the daily quest only; the same action must not move the event's own
    // task.
    EXPECT_EQ(data->GetEventTaskProgress("9", "noel_"), 0);
    EXPECT_EQ(gacha->txtProcess->GetText(), "1/20");
    ClaimResult(gacha);
    EXPECT_FALSE(gacha->objReward->ActiveSelf());
    EXPECT_TRUE(gacha->objRecruited[static_cast<size_t>(gacha->LastRecruitedTile())]->ActiveSelf());
    // With one card taken, the refresh makes way for the give-up, so a started set is no longer
    // replaced for the refresh price.
    EXPECT_TRUE(gacha->btnGiveUp->gameObject().ActiveSelf());
    EXPECT_FALSE(gacha->btnRefresh->gameObject().ActiveSelf());
    EXPECT_EQ(gacha->txtRecruitTitle->GetText(), "ONE MORE TIME");
    // Opening the popup and closing the result send nothing: the recruit is the one event
    // recorded.
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "gacha_screen_click");
    EXPECT_EQ(analytics.events[0].Param("ui_name"), "recruit");
}

TEST_F(GachaDialogTest, TheRecruitIsStoredBeforeItsRollIsShown) {
    // A run that ends during the roll keeps the card the ticket paid for.
    GachaDialog* gacha = Open();
    // Only the tap happens here and no time runs, so all that is checked below was done inside the
    // tap, before the roll had a frame to play.
    ui.Tap(gacha->btnRecruit->gameObject());
    EXPECT_TRUE(gacha->IsBlocked());
    EXPECT_FALSE(gacha->objReward->ActiveSelf());
    const int tile = gacha->LastRecruitedTile();
    ASSERT_GE(tile, 0);
    EXPECT_TRUE(GachaData::CardRecruited(tile));
    EXPECT_TRUE(cards->CheckCardUnlock(gacha->listCardDataSO[static_cast<size_t>(tile)]->ID));
    EXPECT_EQ(GachaData::RecruitCount(), 1);
    EXPECT_EQ(GachaTask(), 1);
    // Taps during the roll reach nothing.
    ui.Tap(gacha->btnRecruit->gameObject());
    // The count would be 2 if the blocked screen had let the second tap through.
    EXPECT_EQ(GachaData::RecruitCount(), 1);
}

// Killed after each commit from the tap through the roll: the restart finds the ticket spent with
// the card recruited and owned, never the ticket alone.
TEST_F(GachaDialogTest, AKillDuringTheRollKeepsTheTicketAndTheRecruitedCardTogether) {
    // The popup is opened once, before the loop, so each killed run starts from the same set and
    // the same single ticket.
    GachaDialog* gacha = Open();
    auto tap = [&] { ui.Tap(gacha->btnRecruit->gameObject()); };
    auto step = [&] { Run(1.0 / 60); };
    struct Seen {
        int frame;
        int32_t tickets, recruits;
        std::vector<std::string> owned;
    };
    std::vector<Seen> seen;
    // The loop has no end condition of its own. It goes to the next commit each round and leaves
    // at the first number for which no run was killed, so it covers as many commits as the recruit
    // makes.
    for (int frame = 1;; ++frame) {  // here: the commit the child was killed after
        // A new folder each round keeps the files of one killed run from reaching the next.
        platform::ScopedDataFolder folder;
        if (!kill_and_restart::KilledAtCommit(folder.Path(), frame, 4 * 60, tap, step)) break;
        auto restarted = kill_and_restart::OpenSettings(folder.Path());
        // While this binding lives, the reads below see what the killed run left on disk. It ends
        // with the round, so the popup's own settings are back in use afterwards.
        platform::ScopedPrefsBinding bind(*restarted);
        Seen s{frame, ResData::Ticket(), GachaData::RecruitCount(), {}};
        for (const auto& card : cards->GetListCardUnlock()) s.owned.push_back(card->ID);
        seen.push_back(std::move(s));
    }
    // Without at least one killed run, the loop at the end would check nothing and still pass.
    ASSERT_GE(seen.size(), 1u);
    // The taps so far ran in the child processes, so in this one the recruit has not happened yet.
    tap();  // the child's recruit again (same seed): the card it took
    const int tile = gacha->LastRecruitedTile();
    ASSERT_GE(tile, 0);
    const std::string id = gacha->listCardDataSO[static_cast<size_t>(tile)]->ID;
    for (const Seen& s : seen) {
        SCOPED_TRACE(s.frame);
        EXPECT_EQ(s.tickets, 0);  // a fresh store holds one
        EXPECT_EQ(s.recruits, 1);
        EXPECT_NE(std::find(s.owned.begin(), s.owned.end(), id), s.owned.end());
    }
}

TEST_F(GachaDialogTest, AnOwnedLegendaryPaysTwentyGemsAndShowsTheDuplicateTag) {
    const auto legendary = CardOf(R::Legendary);
    cards->AddCardUnlock(legendary);
    StoreSet({CardOf(R::Rare), legendary, CardOf(R::Rare, CardOf(R::Rare)->ID)});
    // Case 2 (Rare, Rare, Legendary) has only its Legendary entry left.
    platform::Prefs::SetString("GachaSave_Case_2", R"({"items":[{"rarity":4,"percentage":100}]})");
    // Starting from zero makes the gems read below exactly the duplicate's pay.
    ResData::SetGem(0);
    GachaDialog* gacha = Open();
    Recruit(gacha);
    EXPECT_EQ(gacha->LastRecruitedTile(), 1);
    EXPECT_TRUE(gacha->tagDuplicate->ActiveSelf());
    EXPECT_FALSE(gacha->tagNew->ActiveSelf());
    EXPECT_EQ(ResData::Gem(), 20);
    EXPECT_EQ(gacha->txtDuplicateGems->GetText(), "+20");
    // The used-up case is deleted and starts again from its base table.
    EXPECT_FALSE(platform::Prefs::HasKey("GachaSave_Case_2"));
}

TEST_F(GachaDialogTest, TheSecondRecruitCosts50GemsAndClosingItsResultDrawsANewSet) {
    // After the price of 50, 70 gems are left, which is the base of the sum checked below.
    ResData::SetGem(120);
    GachaDialog* gacha = Open();
    const auto ids = StoredIds();
    Recruit(gacha);
    ClaimResult(gacha);
    EXPECT_EQ(gacha->txtRecruitCost->GetText(), "50");
    Recruit(gacha);
    // The set may hold the same card twice: then the second pays as a duplicate.
    const auto second = gacha->listCardDataSO[static_cast<size_t>(gacha->LastRecruitedTile())];
    // The pay depends on the card's rarity. A Legendary pays 20, for example, so the expected gems
    // would then be 70 + 20 = 90; a new card adds nothing.
    const int duplicate = gacha->tagDuplicate->ActiveSelf()
                              ? GachaDialog::GetRewardByRarityUnlock(second->GetRarityFinal())
                              : 0;
    EXPECT_EQ(ResData::Gem(), 70 + duplicate);
    EXPECT_EQ(GachaData::RecruitCount(), 2);
    ClaimResult(gacha);  // one card left: the set is given up
    // The marks must be cleared along with the cards, or a card of the new set would show as
    // already recruited.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(GachaData::CardRecruited(i)) << i;
    EXPECT_NE(StoredIds(), ids);
    EXPECT_EQ(gacha->txtRecruitTitle->GetText(), "RECRUIT");
    EXPECT_FALSE(gacha->IsBlocked());
}

TEST_F(GachaDialogTest, WithoutTicketsTheRecruitIsFreeThroughARewardedAd) {
    ResData::SetTicket(0);
    GachaDialog* gacha = Open();
    EXPECT_EQ(gacha->txtRecruitCost->GetText(), "FREE");
    // The ad was shown but its reward was not earned. The recruit needs both, so the shown status
    // alone must leave the count at 0 and the popup free for another try.
    ads.answers.push_back(
        {FakeGameAds::Answer{Vexlo::Data::AdShowStatus::ShowOk, false}});  // not watched to the end
    Recruit(gacha);
    ASSERT_EQ(ads.rewarded.size(), 1u);
    EXPECT_EQ(ads.rewarded[0], "gacha_recruit_ads");
    EXPECT_TRUE(ads.interBackup[0]);
    EXPECT_EQ(GachaData::RecruitCount(), 0);
    EXPECT_FALSE(gacha->objReward->ActiveSelf());
    EXPECT_FALSE(gacha->IsBlocked());

    ads.answers.push_back({FakeGameAds::Answer{Vexlo::Data::AdShowStatus::ShowOk, true}});
    Recruit(gacha);
    EXPECT_EQ(GachaData::RecruitCount(), 1);
    EXPECT_TRUE(gacha->objReward->ActiveSelf());
    // A recruit paid by an ad takes no ticket, so the count stays at 0 and does not fall to -1.
    EXPECT_EQ(ResData::Ticket(), 0);
}

TEST_F(GachaDialogTest, With49GemsTheSecondRecruitShowsTheRedWarningAndPlaysAnAd) {
    // One gem short of the price of 50, so the ad has to step in.
    ResData::SetGem(49);
    GachaDialog* gacha = Open();
    Recruit(gacha);
    ClaimResult(gacha);
    // A duplicate would pay gems and could lift the total to the price. The ad would then not be
    // offered, so the case is skipped instead of failing.
    const int gems = ResData::Gem();  // 49, or more after a duplicate
    if (gems >= 50) GTEST_SKIP() << "the first card was a duplicate";
    EXPECT_EQ(gacha->txtRecruitCost->GetText(), "FREE");
    EXPECT_TRUE(gacha->objGemNotEnough->ActiveSelf());
    EXPECT_EQ(gacha->txtGemNotEnough->GetText(), "<color=#FF0000>49</color>/50");
    // An empty answer takes its default values: the ad is shown and its reward earned.
    ads.answers.push_back({});
    Recruit(gacha);
    EXPECT_EQ(ads.rewarded.size(), 1u);
    // The ad covers the whole price, so the 49 gems are not used as a part payment.
    EXPECT_EQ(ResData::Gem(), 49);
    EXPECT_EQ(GachaData::RecruitCount(), 2);
}

TEST_F(GachaDialogTest, ARefreshNeedsFiveGems) {
    ResData::SetGem(4);
    GachaDialog* gacha = Open();
    const auto ids = StoredIds();
    ui.Tap(gacha->btnRefresh->gameObject());
    // Time runs before the check, so an unchanged set means the refresh was refused and not merely
    // still on its way.
    Run(2.0);
    EXPECT_EQ(StoredIds(), ids);
    EXPECT_EQ(ResData::Gem(), 4);

    ResData::SetGem(5);
    Step();
    ui.Tap(gacha->btnRefresh->gameObject());
    // The paid refresh gives no message, and the one from the refused tap must be gone by now.
    EXPECT_EQ(Toast(), "");
    Run(3.0);
    EXPECT_EQ(ResData::Gem(), 0);
    EXPECT_NE(StoredIds(), ids);
    EXPECT_FALSE(gacha->IsBlocked());
    EXPECT_EQ(analytics.events.back().Param("ui_name"), "refresh");
}

TEST_F(GachaDialogTest, TheToastSaysWhenARefreshLacksGems) {
    ResData::SetGem(4);
    GachaDialog* gacha = Open();
    ui.Tap(gacha->btnRefresh->gameObject());
    // The text is read right after the tap, before any time can pass and take the toast away.
    EXPECT_EQ(Toast(), "Not enough gem!");
}

TEST_F(GachaDialogTest, TakingTheTwentyRecruitMilestonePaysThePackAndTheUntakenTicketsAndRestarts) {
    // 23 is past both milestones, at 10 and at 20, and neither has been taken.
    GachaData::SetRecruitCount(23);
    GachaDialog* gacha = Open();
    EXPECT_EQ(gacha->txtProcess->GetText(), "23/20");
    EXPECT_TRUE(gacha->objTimeStones[0]->objCanClaim->ActiveSelf());
    EXPECT_TRUE(gacha->objTimeStones[1]->objCanClaim->ActiveSelf());
    ui.Tap(gacha->objTimeStones[1]->gameObject());
    ASSERT_EQ(queued.size(), 1u);
    // Taking the higher milestone also pays the lower one's three tickets, because the restart of
    // the count would otherwise lose them.
    EXPECT_EQ(queued[0], (RewardBundle{{RewardType::PackLegendary, 1}, {RewardType::SpinTicket, 3}}));
    // The count goes back to zero and not to 3: recruits beyond the twentieth are not carried
    // over.
    EXPECT_EQ(GachaData::RecruitCount(), 0);
    EXPECT_FALSE(gacha->gameObject().ActiveSelf());
    EXPECT_FALSE(GachaMilestones::Claimed(1));  // earned again from the new count
}

TEST_F(GachaDialogTest, TheTenRecruitMilestoneKeepsThePopupAndIsNotPaidTwice) {
    GachaData::SetRecruitCount(20);
    GachaDialog* gacha = Open();
    ui.Tap(gacha->objTimeStones[0]->gameObject());
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0], (RewardBundle{{RewardType::SpinTicket, 3}}));
    EXPECT_TRUE(gacha->gameObject().ActiveSelf());
    EXPECT_TRUE(gacha->objTimeStones[0]->objClaimed->ActiveSelf());
    // The milestone is still reached at 20 recruits, so only its claimed mark keeps this tap from
    // paying again.
    ui.Tap(gacha->objTimeStones[0]->gameObject());
    EXPECT_EQ(queued.size(), 1u);
    ui.Tap(gacha->objTimeStones[1]->gameObject());
    ASSERT_EQ(queued.size(), 2u);
    // The tickets were taken before, so this time the bundle holds the pack alone.
    EXPECT_EQ(queued[1], (RewardBundle{{RewardType::PackLegendary, 1}}));
}

TEST_F(GachaDialogTest, AtNineRecruitsNoMilestoneCanBeTaken) {
    // One recruit below the first milestone. Both the button's state and a real tap are checked,
    // so neither way can pay early.
    GachaData::SetRecruitCount(9);
    GachaDialog* gacha = Open();
    for (auto& stone : gacha->objTimeStones) {
        EXPECT_FALSE(stone->btnClaim->Interactable());
        ui.Tap(stone->gameObject());
    }
    EXPECT_TRUE(queued.empty());
}

TEST_F(GachaDialogTest, TheCountdownsEndRenewsTheSetOnScreenOrInStorage) {
    GachaDialog* gacha = Open();
    auto ids = StoredIds();
    // The end of the countdown is called directly with the open popup, so the set is replaced
    // without waiting for a real countdown to finish.
    GachaDialog::RefreshGachaOutOfTime(gacha);  // on screen: given up
    Run(3.0);
    EXPECT_NE(StoredIds(), ids);
    ui.Tap(gacha->btnClose->gameObject());
    Run(1.0);

    // A badge whose countdown ends while the popup is closed clears the stored set.
    auto* badge = canvas->gameObject().AddComponent<GachaNotify>();
    badge->_hour = 5;
    badge->RefreshTargetTime();  // due now: the first countdown starts
    badge->InitNotify();
    // Six seconds of running go past the end of the five-second countdown.
    Run(6.0);
    // With the popup closed, the stored ids are only emptied; no new set is drawn in its place.
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"", "", ""}));
    EXPECT_FALSE(gacha->gameObject().ActiveSelf());  // not opened by the badge
    EXPECT_GT(badge->_remainingSeconds, 0);          // the next countdown runs
}

TEST_F(GachaDialogTest, ABadgeWhoseSetWasRenewedElsewhereOnlyCatchesUp) {
    GachaDialog* gacha = Open();
    ui.Tap(gacha->btnClose->gameObject());
    Run(1.0);
    auto* hubBadge = canvas->gameObject().AddComponent<GachaNotify>();
    hubBadge->_hour = 5;
    hubBadge->RefreshTargetTime();
    hubBadge->InitNotify();  // counts to now + 5 s
    // Exactly the price of one refresh, which renews the set while the hub's badge is still
    // counting to its old end.
    ResData::SetGem(5);
    gacha = Open();
    ui.Tap(gacha->btnRefresh->gameObject());
    Run(2.0);  // the popup's badge restarts the stored countdown with the new set
    const auto ids = StoredIds();
    // Together with the two seconds above, this makes at least six, past the five seconds the
    // hub's badge was counting.
    Run(4.0);  // past the hub badge's old end
    // Reaching its old end, the badge must see that the countdown was already restarted. If it
    // cleared the set here, the player would lose the one just paid for.
    EXPECT_EQ(StoredIds(), ids);
    // More than its own five seconds are left, so the badge has taken up the newer, longer
    // countdown.
    EXPECT_GT(hubBadge->_remainingSeconds, 5);
}

TEST_F(GachaDialogTest, ACountdownEndingDuringARecruitRenewsTheSetOnlyOnceItsResultIsClosed) {
    GachaDialog* gacha = Open();
    ui.Tap(gacha->btnRecruit->gameObject());
    const auto ids = StoredIds();
    const int tile = gacha->LastRecruitedTile();
    // The countdown ends while the roll is still playing, the moment when replacing the set would
    // swap the cards under the running recruit.
    GachaDialog::RefreshGachaOutOfTime(gacha);
    // Twelve seconds let the roll finish and the result appear. The renewal has to wait all that
    // time, since the result still belongs to a tile of the old set.
    Run(12.0);
    EXPECT_EQ(StoredIds(), ids);
    EXPECT_TRUE(gacha->objReward->ActiveSelf());
    EXPECT_TRUE(gacha->objRecruited[static_cast<size_t>(tile)]->ActiveSelf());
    ClaimResult(gacha);
    Run(1.0);
    EXPECT_NE(StoredIds(), ids);
    // Three cards left, not two, shows that the delayed renewal did take place and dropped the
    // recruited mark too.
    EXPECT_EQ(gacha->CardsLeft(), 3);
    EXPECT_FALSE(gacha->IsBlocked());
}

TEST_F(GachaDialogTest, ASetTakenInFullIsReplacedWhenThePopupOpens) {
    StoreSet({CardOf(R::Rare), CardOf(R::Unique), CardOf(R::Epic)});
    // All three tiles are marked as taken directly in storage, so the popup opens on a set with
    // nothing left to recruit and has to draw a new one.
    for (int i = 0; i < 3; ++i) GachaData::Recruit(i, true);
    GachaDialog* gacha = Open();
    EXPECT_EQ(gacha->CardsLeft(), 3);
    EXPECT_EQ(gacha->txtRecruitTitle->GetText(), "RECRUIT");
}

TEST_F(GachaDialogTest, TheHubsButtonAndTheTutorialOpenThePopup) {
    HomeUI* hub = ShowHome();
    ui.Tap(hub->_btnGacha->gameObject());
    Run(1.0);
    GachaDialog* gacha = GachaDialog::Find();
    ASSERT_NE(gacha, nullptr);
    EXPECT_TRUE(gacha->gameObject().ActiveSelf());
    EXPECT_EQ(data->ShowTutGacha(), 1);
    // The popup is hidden again, so that finding it active later proves the tutorial's button
    // opened it.
    gacha->Hide();

    TutorialGacha* tut = GachaLayouts::BuildTutorialGacha(canvas);
    tut->gameObject().SetActive(true);
    tut->Show();
    Run(1.0);
    // The overlay destroys itself when used, which would leave the plain pointer dangling. The
    // reference is made before the tap because it reads as false once its object is gone.
    platform::Ref<TutorialGacha> overlay(tut);
    ui.Tap(tut->btnGacha->gameObject());
    Step();
    EXPECT_FALSE(overlay) << "the overlay goes once used";
    EXPECT_TRUE(gacha->gameObject().ActiveSelf());
    EXPECT_TRUE(hub->gameObject().ActiveSelf());  // shown over the hub
    // Both ways in have to lead to the same popup, not to a second copy of it.
    EXPECT_EQ(GachaDialog::Find(), gacha);
}

}  // namespace
