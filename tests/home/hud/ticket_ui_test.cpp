// The ticket counter: tickets shown as stored, AddTicket and its always-storing twin, and its
// burst's callbacks.
#include "home/hud/ticket_ui.h"

#include <gtest/gtest.h>

#include "cards/progress/res_data.h"
#include "home/counter_fixture.h"

namespace {

// Runs a TicketUI on the counter fixture's parts, wired in the constructor before a test shows it.
// Tickets go from the store to the text without a factor. The tests follow a change through store,
// label, count, effect and callback, and call the burst's events by hand.
class TicketUITest : public CounterFixture {
protected:
    TicketUITest() {
        ticket = counter->AddComponent<TicketUI>();
        ticket->ticketText = text;
        ticket->ticketEffect = effect;
        ticket->fillText = fill;
        ticket->_uiUpdate = labelTemplate;
        ticket->VFXTicket = burst;
        ticket->targetTicket = &burstTarget->transform();
    }
    TicketUI* ticket = nullptr;
};

TEST_F(TicketUITest, TicketsAreShownAsStoredWithoutTheGoldFactor) {
    ResData::SetTicket(3);
    ticket->Show();
    EXPECT_EQ(text->GetText(), "3");
    int completed = 0;
    // Called without the last argument, AddTicket also writes the store, so 3 + 2 leaves 5 there
    // before any frame runs.
    ticket->AddTicket(2, 0, [&] { ++completed; });
    EXPECT_EQ(LabelText(Labels().back()), "+2");
    EXPECT_EQ(ResData::Ticket(), 5);
    EXPECT_EQ(Record(14).back(), "5");
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(TicketUITest, AnimationOnlyLeavesTheStoreAndTheTwinAlwaysStoresWithOptionalEffect) {
    ResData::SetTicket(4);
    ticket->Show();
    ticket->AddTicket(1, 0, {}, /*isAddData=*/false);
    EXPECT_EQ(ResData::Ticket(), 4);
    Step(14);
    // The count ends on the stored 4 and not on 5: with isAddData false, the amount is taken as
    // already part of the balance.
    EXPECT_EQ(text->GetText(), "4");

    // The earlier add may have left the effect playing, so it is stopped and cleared; otherwise
    // the last check could not tell that the twin kept it off.
    effect->Stop(true, platform::ParticleSystem::StopBehavior::StopEmittingAndClear);
    ticket->AddGold2(-9, 0, /*playVFX=*/false);
    // 4 - 9 would be -5, and the store stops at 0.
    EXPECT_EQ(ResData::Ticket(), 0);
    Step(14);
    EXPECT_EQ(text->GetText(), "0");
    EXPECT_FALSE(effect->IsPlaying());
}

TEST_F(TicketUITest, TheBurstRunsTheLatestCallbacks) {
    ticket->Show();
    std::vector<std::string> calls;
    // Both callbacks of this first burst are replaced before its events run, so "stale" must never
    // be recorded.
    ticket->OnFillCoin({1, 1, 0}, [&] { calls.push_back("stale"); }, [&] { calls.push_back("stale"); });
    ticket->OnFillCoin({2, 3, 0}, [&] { calls.push_back("fill"); }, [&] { calls.push_back("done"); });
    EXPECT_EQ(burstTarget->transform().Position(), platform::Vector3(2, 3, 0));
    ticket->PlayFillCoinSfx();
    ticket->OnAction();
    EXPECT_EQ(calls, (std::vector<std::string>{"fill", "done"}));
    EXPECT_EQ(CoinSounds(), 1);
}

}  // namespace
