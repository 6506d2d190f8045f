// The reward queue with its popup: order and one-at-a-time showing, the two kinds of entry, pack
// quest progress, packs and boxes opening in turn, and entries that complete exactly once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/progress/res_data.h"
#include "home/reward_fixture.h"

namespace {

using T = RewardType;

// Follows reward entries from the sender's call to their completion. GlobalManager queues an
// entry, SetCanShowRewardPurchase opens the queue, the dialog shows one entry, and its close
// grants the bundle if the entry was queued for saving. Packs and boxes then go to the fixture's
// recording presenter, whose completion lets the next entry show. Tests either set autoFinish or
// call FinishNext to decide when that happens, so the order between popup, openings and next entry
// can be checked step by step.
class RewardQueueTest : public RewardFixture {
protected:
    // The title on screen, or "" when the popup is closed.
    std::string ShownTitle() const { return dialog->IsShown() ? dialog->_title->GetText() : ""; }
};

TEST_F(RewardQueueTest, EntriesQueuedWhileClosedShowOneAtATimeInArrivalOrderOnceOpened) {
    // Openings complete by themselves here, so the queue runs to its end without FinishNext.
    presenter.autoFinish = true;
    // Three senders during start-up: a login reward, a spin card already granted, a quest reward.
    GlobalManager::ShowAndSaveRewardClaimPopup({{T::Gold, 5}}, "Day 1");
    GlobalManager::ShowRewardClaimPopup({{T::CardSpin, 1}}, "", {}, "Spin");
    GlobalManager::ShowAndSaveRewardClaimPopup({{T::Gem, 20}}, "Quest");
    Step();
    // The entries were queued but the queue is not open yet, so a passing frame shows nothing.
    EXPECT_EQ(ShownTitle(), "");

    GlobalManager::SetCanShowRewardPurchase(true);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 100; ++frame) {
        const std::string title = ShownTitle();
        // Titles are sampled every frame and kept only when they change, with the gaps between
        // popups skipped. Two neighbours with the same title would merge into one, so each entry
        // needs its own.
        if (!title.empty() && (seen.empty() || seen.back() != title)) seen.push_back(title);
        Step();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Day 1", "Spin", "Quest"}));
    // Only the two saved entries pay: 10 + 5 gold and 0 + 20 gems.
    EXPECT_EQ(ResData::Gold(), 15);
    EXPECT_EQ(ResData::Gem(), 20);
    EXPECT_FALSE(global->Queue().IsShowing());
    EXPECT_EQ(global->Queue().WaitingCount(), 0u);
}

TEST_F(RewardQueueTest, GrantOnCloseGrantsWhenThePopupClosesWhileShowOnlyChangesNoBalance) {
    presenter.autoFinish = true;
    GlobalManager::SetCanShowRewardPurchase(true);
    struct Case {
        const char* label;
        bool showOnly;
        RewardBundle rewards;
        int gold, gem, ticket;  // balances after the popup closed
    };
    // The cases share one fixture, so balances carry over. The first moves gold from 10 to 22,
    // gems from 0 to 7 and tickets from 1 to 3; the other two must leave exactly those figures.
    const Case cases[] = {
        {"grant on close", false, {{T::Gold, 12}, {T::Gem, 7}, {T::SpinTicket, 2}}, 22, 7, 3},
        {"show only: the sender granted", true, {{T::Gold, 12}, {T::Gem, 7}, {T::SpinTicket, 2}}, 22, 7, 3},
        {"negative amounts grant nothing", false, {{T::Gem, -3}, {T::SpinTicket, -3}}, 22, 7, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int goldBefore = ResData::Gold();
        if (c.showOnly) {
            GlobalManager::ShowRewardClaimPopup(c.rewards, "", {}, "Shown");
        } else {
            GlobalManager::ShowAndSaveRewardClaimPopup(c.rewards, "Granted");
        }
        // Five frames are well inside the popup's time on screen, so this looks at the state
        // before the close.
        Step(5);
        EXPECT_TRUE(dialog->IsShown());
        EXPECT_EQ(ResData::Gold(), goldBefore);  // nothing before the close
        StepPastPopup();
        EXPECT_FALSE(dialog->IsShown());
        EXPECT_EQ(ResData::Gold(), c.gold);
        EXPECT_EQ(ResData::Gem(), c.gem);
        EXPECT_EQ(ResData::Ticket(), c.ticket);
    }
}

TEST_F(RewardQueueTest, PacksCountQuestProgressWhenShownAndAreRolledIntoTheCollectionWhenItCloses) {
    GlobalManager::SetCanShowRewardPurchase(true);
    GlobalManager::ShowAndSaveRewardClaimPopup({{T::PackRare, 3}, {T::Gold, 50}});
    // Quest progress moves as soon as the popup shows: three packs count as 3, while the presenter
    // has not been called.
    EXPECT_EQ(TaskZero("daily_"), 3);
    EXPECT_EQ(TaskZero("noel_"), 3);
    EXPECT_TRUE(presenter.calls.empty());
    // Taken while the popup is still up, to compare with the collection after the close.
    const std::size_t owned = cards->ListCardsUnlock.size();

    StepPastPopup();
    EXPECT_EQ(ResData::Gold(), 60);
    ASSERT_EQ(presenter.calls.size(), 1u);
    EXPECT_EQ(presenter.calls[0].kind, "packs");
    ASSERT_EQ(presenter.calls[0].packs.size(), 3u);
    for (const CardPackSaved& pack : presenter.calls[0].packs) {
        EXPECT_EQ(pack.RarityPack, ECardRarity::Rare);
        EXPECT_EQ(pack.CardList.size(), 4u);
    }
    // Rolled into the collection at the close, before the opening plays.
    EXPECT_GT(cards->ListCardsUnlock.size(), owned);

    // The VIP pack counts once whatever its amount; an empty bundle counts nothing.
    GlobalManager::ShowRewardClaimPopup({{T::CardVipPack, 2}}, "", {}, "VIP");
    GlobalManager::ShowAndSaveRewardClaimPopup({});
    // Completes the rare packs' opening, which lets the VIP entry show and brings the count from 3
    // to 4.
    presenter.FinishNext();
    EXPECT_EQ(TaskZero("daily_"), 4);
    StepPastPopup();
    // Completes the VIP opening, so the empty bundle gets its turn.
    presenter.FinishNext();
    EXPECT_TRUE(dialog->IsShown());  // the empty bundle still shows
    EXPECT_EQ(TaskZero("daily_"), 4);
}

TEST_F(RewardQueueTest, BundleWithPacksAndTwoBoxesOpensTheirPacksThenEveryBoxThenCompletesOnce) {
    GlobalManager::SetCanShowRewardPurchase(true);
    // The packs stand between two boxes in the bundle, so opening them first is the queue's doing
    // and not the bundle's order.
    GlobalManager::ShowAndSaveRewardClaimPopup({{T::BoxRare, 1}, {T::PackEpic, 2}, {T::BoxEpic, 1}}, "Boxes");
    GlobalManager::ShowAndSaveRewardClaimPopup({{T::Gold, 1}}, "Next");
    StepPastPopup();

    // Reads the recorded calls afresh each time, so every check sees the whole sequence so far.
    auto kinds = [&] {
        std::vector<std::string> seen;
        for (const auto& call : presenter.calls) seen.push_back(call.kind);
        return seen;
    };
    ASSERT_EQ(kinds(), (std::vector<std::string>{"packs"}));
    EXPECT_EQ(presenter.calls[0].packs.size(), 2u);
    // No box screen may appear before the packs' completion has been reported.
    EXPECT_EQ(cardBoxScreens, 0);

    presenter.FinishNext();
    ASSERT_EQ(kinds(), (std::vector<std::string>{"packs", "box"}));
    // Boxes keep their bundle order: the rare one first, the epic one after it.
    EXPECT_EQ(presenter.calls[1].packs[0].RarityPack, ECardRarity::Rare);
    EXPECT_EQ(presenter.calls[1].packs[0].CardList.size(), 4u);
    EXPECT_EQ(cardBoxScreens, 1);
    // A frame passes so that an entry starting too early would be seen.
    Step();
    EXPECT_FALSE(dialog->IsShown());  // the next entry waits for every box

    presenter.FinishNext();
    ASSERT_EQ(kinds(), (std::vector<std::string>{"packs", "box", "box"}));
    EXPECT_EQ(presenter.calls[2].packs[0].RarityPack, ECardRarity::Epic);
    EXPECT_EQ(cardBoxScreens, 2);
    Step();
    EXPECT_FALSE(dialog->IsShown());

    presenter.FinishNext();
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->_title->GetText(), "Next");
    // FinishNext reports false when no opening is pending, which proves that the third completion
    // was the last.
    EXPECT_FALSE(presenter.FinishNext());
}

TEST_F(RewardQueueTest, ReopeningTheQueueWhileAnEntryShowsStartsNoSecondEntry) {
    GlobalManager::SetCanShowRewardPurchase(true);
    GlobalManager::ShowRewardClaimPopup({{T::Gem, 1}}, "", {}, "First");
    GlobalManager::ShowRewardClaimPopup({{T::Gem, 2}}, "", {}, "Second");
    // The shop's gem-pack button opens the queue right after queueing.
    GlobalManager::SetCanShowRewardPurchase(true);
    GlobalManager::StartClaimRewardPurchase();
    EXPECT_EQ(ShownTitle(), "First");
    // The entry on screen is not counted as waiting, so 1 means that Second is still queued.
    EXPECT_EQ(global->Queue().WaitingCount(), 1u);

    StepPastPopup();
    EXPECT_EQ(ShownTitle(), "");
    // A show-only entry of plain gems also waits for the presenter after its popup closes, so
    // Second appears only now.
    presenter.FinishNext();
    EXPECT_EQ(ShownTitle(), "Second");
}

TEST_F(RewardQueueTest, AnOpeningThatReportsTwiceCompletesItsEntryOnce) {
    // A presenter that runs its completion twice (as a pack opening without a box once did).
    class TwiceReporting final : public IPackPresenter {
    public:
        void SpawnPacksCard(std::vector<CardPackSaved>, std::function<void()> onDone) override {
            // Both reports come before the call returns, so the second one arrives when the entry
            // may already be complete.
            onDone();
            onDone();
        }
        void SpawnCardVip(std::string, std::vector<CardPackSaved>, std::function<void()> onDone) override {
            onDone();
            onDone();
        }
        void OpenBox(CardPackSaved, std::function<void()> onDone) override { onDone(); }
    } twice;
    // The presenter is local to this test, so all the stepping that can reach it stays inside the
    // test body.
    dialog->packPresenter = &twice;
    GlobalManager::SetCanShowRewardPurchase(true);
    GlobalManager::ShowAndSaveRewardClaimPopup({{T::PackEpic, 1}}, "First");
    GlobalManager::ShowRewardClaimPopup({{T::Gem, 1}}, "", {}, "Second");
    GlobalManager::ShowRewardClaimPopup({{T::Gem, 1}}, "", {}, "Third");
    StepPastPopup();
    // The first entry completed once: the second shows, the third still waits its turn.
    EXPECT_EQ(ShownTitle(), "Second");
    // A second completion taken at face value would have moved the queue past Second, leaving no
    // entry waiting.
    EXPECT_EQ(global->Queue().WaitingCount(), 1u);
    StepPastPopup();
    EXPECT_EQ(ShownTitle(), "Third");
}

TEST_F(RewardQueueTest, WithoutAGlobalManagerQueueingDoesNothing) {
    platform::Destroy(&global->gameObject());
    // The instance is checked after a frame has passed since Destroy.
    Step();
    EXPECT_EQ(GlobalManager::Instance(), nullptr);
    GlobalManager::ShowAndSaveRewardClaimPopup({{T::Gold, 5}});
    GlobalManager::SetCanShowRewardPurchase(true);
    StepPastPopup();
    EXPECT_FALSE(dialog->IsShown());
    // The fixture's starting 10 gold is untouched, so the entry was neither granted nor kept for
    // later.
    EXPECT_EQ(ResData::Gold(), 10);
}

}  // namespace
