// The promotion chain's rules as plain functions: the gate before any offer, and the order of
// the entries with the edge cases that decide between them.
#include "home/promo/promo_chain.h"

#include <gtest/gtest.h>

namespace {

using PromoChain::Entry;
using PromoChain::GateOutcome;

// Facts for which the gate is open: the tournament hint and the tutorials are done, and the run is
// 500 s old. Each case changes only what it is about, so a different outcome comes from that
// change.
PromoChain::GateFacts ReadyGate() {
    PromoChain::GateFacts f;
    f.isShowDialogPvp = 1;
    f.tutorialOpenUnpackCard = 1;
    f.showTutCollection = f.showTutGacha = f.showTutShopFreePack = 1;
    f.secondsSinceStart = 500;
    return f;
}

// The pause compares the run's age with the time of the last taken offer, and exactly 30 s is
// already enough. At 500 s, an offer taken at 471 is 29 s old and pauses, while one taken at 470
// is 30 s old and lets the gate open.
TEST(PromoChainTest, TheGateWaitsForTheTutorialsThenPausesAfterATakenOfferAndFollowsThePacing) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; all they need
        // comes in through the reference.
        void (*change)(PromoChain::GateFacts&);
        GateOutcome outcome;
    };
    const Case cases[] = {
        {"ready", [](PromoChain::GateFacts&) {}, GateOutcome::Open},
        {"no tournament hint", [](PromoChain::GateFacts& f) { f.isShowDialogPvp = 0; }, GateOutcome::NotReady},
        {"no pack opened", [](PromoChain::GateFacts& f) { f.tutorialOpenUnpackCard = 0; }, GateOutcome::NotReady},
        {"gacha tutorial pending", [](PromoChain::GateFacts& f) { f.showTutGacha = 0; }, GateOutcome::NotReady},
        {"12 packs stand for the tutorials",
         [](PromoChain::GateFacts& f) {
             // The gacha tutorial is still pending here, so it is the pack count that opens the
             // gate.
             f.showTutGacha = 0;
             f.packsObtained = 12;
         },
         GateOutcome::Open},
        {"offer taken 29 s ago", [](PromoChain::GateFacts& f) { f.lastTimeBuyPackSuccess = 471; }, GateOutcome::GrantPause},
        {"offer taken 30 s ago", [](PromoChain::GateFacts& f) { f.lastTimeBuyPackSuccess = 470; }, GateOutcome::Open},
        {"a time later than now is not this run's", [](PromoChain::GateFacts& f) { f.lastTimeBuyPackSuccess = 900; },
         GateOutcome::Open},
        {"the first 30 s of a run, nothing taken", [](PromoChain::GateFacts& f) { f.secondsSinceStart = 12; },
         GateOutcome::Open},
        {"an offer taken 2 s into the run", [](PromoChain::GateFacts& f) {
             // 12 - 2 = 10 s since the offer, so the gate pauses. The case before it has the same
             // run age but no offer taken, which shows that a young run does not pause by itself.
             f.secondsSinceStart = 12;
             f.lastTimeBuyPackSuccess = 2;
         },
         GateOutcome::GrantPause},
        {"paced", [](PromoChain::GateFacts& f) { f.canShowHomePack = false; }, GateOutcome::Paced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case works on its own fresh facts, so no change leaks into the next one.
        PromoChain::GateFacts facts = ReadyGate();
        c.change(facts);
        EXPECT_EQ(PromoChain::Gate(facts), c.outcome);
    }
}

// Several offers can be due at once, so many cases first mark the competing ones as shown or held.
// When an entry or its conditions change, check which of these settings still keep the others out
// of the way.
TEST(PromoChainTest, TheFirstEntryThatHoldsOpens) {
    // Everything shown or held that can be, cooldowns running: nothing opens.
    PromoChain::EntryFacts none;
    // Three plays already meet the first-purchase minimum, so that entry is held back by its own
    // flags. The held VIP pack and the owned card keep their offers closed too.
    none.plays = 3;
    none.heldVipPack = true;
    none.urPack = 1;
    struct Case {
        const char* name;
        void (*change)(PromoChain::EntryFacts&);
        Entry entry;
    };
    const Case cases[] = {
        {"nothing due", [](PromoChain::EntryFacts&) {}, Entry::None},
        {"3 packs bought: the starter pack",
         [](PromoChain::EntryFacts& f) { f.countCardBought = 3; }, Entry::StarterPack},
        {"starter pack shown once, never again",
         [](PromoChain::EntryFacts& f) {
             // The pack count still qualifies, so the shown flag is what suppresses the offer.
             f.countCardBought = 3;
             f.shownStarterPack = true;
         },
         Entry::None},
        {"7 packs, no VIP nor box: the special box",
         [](PromoChain::EntryFacts& f) {
             // Holding the starter pack takes it out of the running, and clearing the VIP pack
             // makes the special box possible.
             f.countCardBought = 7;
             f.heldStarterPack = true;
             f.heldVipPack = false;
         },
         Entry::BoxSpecial},
        {"10 packs, box shown: the VIP pack",
         [](PromoChain::EntryFacts& f) {
             // With the box already shown, its repeat offer is the remaining rival for a player
             // without the VIP pack. The running cooldown keeps that one closed.
             f.countCardBought = 10;
             f.shownStarterPack = f.shownBoxSpecial = true;
             f.heldVipPack = false;
             f.specialPackCooldownOver = false;
         },
         Entry::VipPack},
        {"12 packs: the gem sale",
         [](PromoChain::EntryFacts& f) {
             f.countCardBought = 12;
             f.shownStarterPack = f.shownVipPack = true;
         },
         Entry::GemSale},
        {"12 packs, the sale's window over: the remove-ads discount",
         [](PromoChain::EntryFacts& f) {
             // The same player as in the gem sale case, but with the sale's window over and an
             // interstitial seen. The chain moves on to the discount.
             f.countCardBought = 12;
             f.shownStarterPack = f.shownVipPack = true;
             f.gemSaleWindowOver = true;
             f.adInterstitial = 1;
         },
         Entry::RemoveAdDiscount},
        {"no interstitial yet: no discount", [](PromoChain::EntryFacts& f) { f.adInterstitial = 0; }, Entry::None},
        {"the special combo's day, cooldown over",
         [](PromoChain::EntryFacts& f) { f.comboShowDialog = f.comboCooldownOver = true; }, Entry::DailyCombo},
        {"the special combo's day, cooldown running", [](PromoChain::EntryFacts& f) { f.comboShowDialog = true; },
         Entry::None},
        {"first-purchase offer not taken",
         [](PromoChain::EntryFacts& f) { f.firstIapAvailable = f.firstIapCooldownOver = true; }, Entry::FirstPurchase},
        {"first-purchase track missing from the build",
         [](PromoChain::EntryFacts& f) { f.firstIapCooldownOver = true; }, Entry::None},
        {"track taken, unfinished, nothing to collect",
         [](PromoChain::EntryFacts& f) {
             // Once the track is bought, being unfinished is not enough to open it. The next case
             // adds a reward to collect, and that opens it.
             f.firstIapAvailable = f.firstIapCooldownOver = f.firstIapBought = f.firstIapUnfinished = true;
         },
         Entry::None},
        {"track taken, a reward to collect",
         [](PromoChain::EntryFacts& f) {
             f.firstIapAvailable = f.firstIapCooldownOver = f.firstIapBought = true;
             f.firstIapUnfinished = f.firstIapCollectable = true;
         },
         Entry::FirstPurchase},
        {"first purchase needs 3 plays",
         [](PromoChain::EntryFacts& f) {
             // Available and off cooldown, but one play below the baseline's three, so the minimum
             // decides.
             f.firstIapAvailable = f.firstIapCooldownOver = true;
             f.plays = 2;
         },
         Entry::None},
        {"special box again after its 2 minutes",
         [](PromoChain::EntryFacts& f) {
             // No pack count is set here, so the repeat of the box depends on the missing VIP pack
             // and the cooldown, not on the number of packs bought.
             f.heldVipPack = false;
             f.specialPackCooldownOver = true;
         },
         Entry::BoxSpecialAgain},
        {"ultimate card after its 8 minutes",
         [](PromoChain::EntryFacts& f) {
             // Both changes are needed: the last case ends the same cooldown but leaves the card
             // owned, and nothing opens.
             f.ultimateCooldownOver = true;
             f.urPack = 0;
         },
         Entry::UltimateCard},
        {"ultimate card owned", [](PromoChain::EntryFacts& f) { f.ultimateCooldownOver = true; }, Entry::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from a copy of the closed baseline keeps the cases independent of their order
        // in the table.
        PromoChain::EntryFacts facts = none;
        c.change(facts);
        EXPECT_EQ(PromoChain::Pick(facts), c.entry);
    }
}

}  // namespace
