/*
 * Plays single cards and pairs of cards through creation, attack exchanges, ability changes and
 * taps, and checks their values and the timing of what happens. MakeCard turns a record into a
 * card, StartAttack notes the time and calls Attack, and StepFor moves the clock on while hits,
 * deaths and turn ends are written to a shared trace with their times. Records, upgrades and
 * abilities have to be in place before MakeCard, because a card takes its values and abilities at
 * creation. Times are compared with a small tolerance, since the clock moves in steps.
 */
#include "battle/board/card_battle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/battle_card_fixture.h"
#include "platform/time.h"

namespace {

using battle_test::BattleCardTest;
using ::testing::ElementsAre;

// Adds recording abilities and a timed attack to the shared fixture. A test that uses both calls
// GiveAbility first, then MakeCard, then StartAttack.
class CardBattleTest : public BattleCardTest {
protected:
    // Gives `record` one recording ability (the fake component), so its triggers show in the trace.
    void GiveAbility(const std::shared_ptr<CardDataSO>& record, DataAbility ability = {}) {
        // The entry is looked up by ID, so a second ability for the same record joins the first in
        // one entry, in the order given.
        CardAbility* entry = nullptr;
        for (CardAbility& e : catalogue_.asset.CardAbilities) {
            if (e.ID == record->ID) entry = &e;
        }
        if (!entry) {
            catalogue_.asset.CardAbilities.push_back(CardAbility{record->ID, record->NameID, record->Class, {}});
            // Taken after the push, because growing the list may move its entries. The pointer is
            // used at once and not kept.
            entry = &catalogue_.asset.CardAbilities.back();
        }
        entry->dataAbility.push_back(ability);
    }

    // Runs Attack and counts how often its onComplete ran.
    void StartAttack(CardBattle* attacker, CardBattle* defender) {
        // Read before Attack runs, so times measured from it include an advantage wait as well as
        // the lunge.
        attackStarted_ = Now();
        attacker->Attack(defender, [this] { trace_.Add("attack complete"); });
    }

    double attackStarted_ = 0;
};

TEST_F(CardBattleTest, ValuesAndAbilitiesAreSetAtCreationWhileTheArtArrivesLater) {
    cards_->ListRarityStarCardUnpack = {{"40", 1, 2}};  // Rare 2 stars: x 1.5 x 1.2
    auto record = Record("40", "Flare", ECardClass::Fire, 10, 20);
    GiveAbility(record, DataAbility{EAbility::Damage, 0, 20, 0, EAction::ShowUp, 100, 2});
    GiveAbility(record, DataAbility{EAbility::Shield, 0, 30, 0, EAction::Defend, 50, 0});
    // Has to be set before MakeCard. The art request then stays in pendingArt until the test
    // answers it.
    catalogue_.artAtOnce = false;
    CardBattle* card = MakeCard(record, true);

    // Both stats are scaled by rarity and star: 10 x 1.5 x 1.2 = 18 and 20 x 1.5 x 1.2 = 36.
    EXPECT_EQ(card->attackText->GetText(), "18");
    EXPECT_EQ(card->healthText->GetText(), "36");
    EXPECT_EQ(card->currentAtk, 18);
    // A card whose art is still on its way fights with its own values, not with zeros.
    EXPECT_FALSE(card->HasArt());
    EXPECT_EQ(card->BaseBattleData.Damage, 18);
    EXPECT_EQ(card->BaseBattleData.Hp, 36);
    EXPECT_EQ(card->BaseBattleData.Class, 3);
    EXPECT_EQ(card->BaseBattleData.GroupClass, 5);
    EXPECT_EQ(card->BaseBattleData.ID, "40");
    EXPECT_EQ(card->BaseBattleData.CardAbility.dataAbility.size(), 2u);
    // The current values and the cache both start equal to the base. They can part later, as an
    // ability change may leave the cache alone.
    EXPECT_EQ(card->CurrentBattleData, card->BaseBattleData);
    EXPECT_EQ(card->DataCache, card->BaseBattleData);
    ASSERT_EQ(abilities_.size(), 2u);
    EXPECT_EQ(abilities_[0]->ability.EAbility, EAbility::Damage);
    EXPECT_EQ(abilities_[1]->ability.EAbility, EAbility::Shield);
    EXPECT_EQ(card->cardIcon, nullptr);

    // Calling the stored callback is the moment the art arrives.
    catalogue_.pendingArt.at("40")(platform::ui::Sprite::Placeholder("art"));
    EXPECT_TRUE(card->HasArt());
    EXPECT_NE(card->cardIcon, nullptr);
    EXPECT_EQ(card->cardMeshRenderer->sprite, card->cardIcon);
    EXPECT_EQ(abilities_.size(), 2u) << "the art changes nothing else";
}

TEST_F(CardBattleTest, ACardWhoseArtFailsStillGetsItsValuesAndNoAbilitiesWithoutAnEntry) {
    catalogue_.artAtOnce = false;
    CardBattle* card = MakeCard(Record("3", "Plain", ECardClass::Water, 9, 9), false);
    // A null sprite is the failed load. HasArt still turns true, so it says that loading is over
    // and not that there is a picture; cardIcon stays null.
    catalogue_.pendingArt.at("3")(nullptr);
    EXPECT_TRUE(card->HasArt());
    EXPECT_EQ(card->CurrentBattleData.Damage, 9);
    EXPECT_EQ(card->cardIcon, nullptr);
    EXPECT_TRUE(card->_actions.empty());
    card->OnActionDefend(nullptr);  // no abilities: nothing happens
}

TEST_F(CardBattleTest, FaceShowsTheArtAndTheFrameGlowsByFinalRarity) {
    struct Case {
        ECardRarity rarity;
        bool fx1, fx2;
    };
    // The first glow starts at Unique and the second at Legendary, so each rarity from Common to
    // Ultimate has its own row here.
    const Case cases[] = {{ECardRarity::Common, false, false}, {ECardRarity::Rare, false, false},
                          {ECardRarity::Unique, true, false},  {ECardRarity::Epic, true, false},
                          {ECardRarity::Legendary, true, true}, {ECardRarity::Ultimate, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.rarity));
        CardBattle* card = MakeCard(Record("5", "Glow", ECardClass::Wood, 5, 5, c.rarity), true);
        const auto frame = card->cardBorderMeshRenderer->DrawnMaterial();
        EXPECT_EQ(frame->IsKeywordEnabled("_ON_FX1_ON"), c.fx1);
        EXPECT_EQ(frame->IsKeywordEnabled("_ON_FX2_ON"), c.fx2);
        EXPECT_EQ(card->cardMeshRenderer->sprite, card->cardIcon);
        EXPECT_EQ(card->cardBorderMeshRenderer->sprite->Name(), "frame");
    }
}

TEST_F(CardBattleTest, UltimateCardsWaitAfterTheirAdvantageByClass) {
    // For Ultimate cards the wait is either 1 s or 0.5 s, picked by class alone.
    const std::pair<ECardClass, float> cases[] = {{ECardClass::Metal, 1.0f},   {ECardClass::Water, 0.5f},
                                                  {ECardClass::Wood, 1.0f},    {ECardClass::Fire, 0.5f},
                                                  {ECardClass::Earth, 0.5f},   {ECardClass::Neutral, 1.0f},
                                                  {ECardClass::Dark, 0.5f},    {ECardClass::Electro, 0.5f}};
    for (auto [cls, wait] : cases) {
        SCOPED_TRACE(static_cast<int>(cls));
        EXPECT_FLOAT_EQ(MakeCard(Record("50", "U", cls, 1, 1, ECardRarity::Ultimate), true)->_buffShowTime, wait);
    }
    // A Legendary Metal card waits 0.75 s where an Ultimate one waits 1 s, so the class table must
    // not be applied below Ultimate.
    EXPECT_FLOAT_EQ(MakeCard(Record("45", "L", ECardClass::Metal, 1, 1, ECardRarity::Legendary), true)->_buffShowTime,
                    0.75f);
}

TEST_F(CardBattleTest, BothSurviveTheDefenderCountersHalfASecondAfterTheStrikeThenBothEndTheirTurn) {
    // Metal has no advantage over Water, so the lunge starts without a wait and the strike time is
    // that of the lunge alone.
    CardBattle* a = MakeCard(Record("1", "A", ECardClass::Metal, 10, 100), true);
    CardBattle* d = MakeCard(Record("2", "D", ECardClass::Water, 5, 100), false);
    StartAttack(a, d);
    StepFor(2.0);

    ASSERT_EQ(trace_.Count("hit"), 2);
    const double strike = trace_.entries[0].at;
    // Exactly two hits are in the trace, so the one later than the strike is the counter.
    double counter = -1;
    for (const auto& e : trace_.entries) {
        if (e.what == "hit" && e.at > strike) counter = e.at;
    }
    EXPECT_NEAR(strike - attackStarted_, 0.17, 0.03);  // a 0.15 s lunge
    EXPECT_NEAR(counter - strike, 0.5 + 0.12, 0.03);   // 0.5 s wait, then a 0.1 s counter lunge
    // Damage has to reach all three health values together: 100 - 10 = 90 in each. The counter
    // then takes 5 from the attacker, leaving 95.
    EXPECT_EQ(d->curentHp, 90);
    EXPECT_EQ(d->CurrentBattleData.Hp, 90);
    EXPECT_EQ(d->DataCache.Hp, 90);
    EXPECT_EQ(a->curentHp, 95);
    EXPECT_THAT(trace_.Named("end turn"), ElementsAre("end turn D", "end turn A"));
    // When both live, the exchange closes through the two end-turn reports, defender first, and
    // the callback given to Attack does not run.
    EXPECT_EQ(trace_.Count("attack complete"), 0);
    EXPECT_EQ(trace_.Count("shake"), 2);
    EXPECT_TRUE(a->isCardOnAttacking);  // until the controller's EndTurn

    bool ended = false;
    // EndTurn is not instant: its callback and the cleared attack flag are checked after 0.3 s of
    // stepping.
    a->EndTurn([&] { ended = true; });
    StepFor(0.3);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(a->isCardOnAttacking);
}

TEST_F(CardBattleTest, TheDefenderDiesFromTheFirstStrikeAndAttackCompletesOnceAfterTheDeathDelay) {
    auto defender = Record("2", "D", ECardClass::Water, 50, 10);
    GiveAbility(defender);
    auto attacker = Record("1", "A", ECardClass::Metal, 10, 100);
    GiveAbility(attacker);
    CardBattle* a = MakeCard(attacker, true);
    CardBattle* d = MakeCard(defender, false);
    // The card is destroyed during the test, after which the raw pointer must not be used. The Ref
    // turns false on release and can still be asked.
    platform::Ref<CardBattle> dRef(d);
    StartAttack(a, d);
    StepFor(2.0);

    EXPECT_EQ(trace_.Count("hit"), 1);  // no counter-attack
    EXPECT_EQ(trace_.Count("attack complete"), 1);
    // The removal and the callback come together, about half a second after the killing hit.
    EXPECT_NEAR(trace_.At("attack complete") - trace_.At("hit"), 0.51, 0.02);
    EXPECT_NEAR(trace_.At("remove D") - trace_.At("hit"), 0.51, 0.02);
    // After a death by the first strike, the callback takes the place of the end-turn reports; a
    // caller that waits for one of the two must be ready for the other.
    EXPECT_TRUE(trace_.Named("end turn").empty());
    // The dying card's ability gets two separate triggers, death and card death, while the
    // killer's ability gets the kill.
    EXPECT_EQ(trace_.Count("D ability death"), 1);
    EXPECT_EQ(trace_.Count("D ability card death"), 1);
    EXPECT_EQ(trace_.Count("A ability kill"), 1);
    EXPECT_FALSE(dRef);  // released
}

TEST_F(CardBattleTest, TheAttackerDiesFromTheCounterAndOnlyTheDefenderEndsItsTurn) {
    // With 5 health against a counter of 5 the attacker ends at exactly 0, which already counts as
    // dead.
    CardBattle* a = MakeCard(Record("1", "A", ECardClass::Metal, 10, 5), true);
    CardBattle* d = MakeCard(Record("2", "D", ECardClass::Water, 5, 100), false);
    platform::Ref<CardBattle> aRef(a);
    StartAttack(a, d);
    StepFor(2.5);
    EXPECT_EQ(trace_.Count("remove A"), 1);
    EXPECT_THAT(trace_.Named("end turn"), ElementsAre("end turn D"));
    // The callback marks only a defender killed by the strike. Here the defender's end-turn report
    // is what closes the exchange.
    EXPECT_EQ(trace_.Count("attack complete"), 0);
    EXPECT_FALSE(aRef);
}

TEST_F(CardBattleTest, ARevivedDefenderHidesForASecondAndCountersWithItsShareOfBaseAttack) {
    CardBattle* a = MakeCard(Record("1", "A", ECardClass::Metal, 10, 100), true);
    CardBattle* d = MakeCard(Record("2", "D", ECardClass::Water, 8, 10), false);
    d->IsRevive = true;
    // The share applies to both stats: health comes back as 10 x 0.5 = 5 and attack as 8 x 0.5 =
    // 4.
    d->RevivePercent = 0.5f;
    StartAttack(a, d);
    StepFor(0.2);
    ASSERT_EQ(trace_.Count("hit"), 1);
    const double revived = trace_.At("hit");
    // The revive is used up as soon as it starts, in the same blow that brought the card to 0.
    EXPECT_FALSE(d->IsRevive);
    EXPECT_EQ(d->curentHp, 5);
    EXPECT_FALSE(d->cardGraphic->ActiveSelf());
    EXPECT_EQ(trace_.Count("effect D 1 1"), 1);

    StepFor(0.75);  // about 0.8 s after the revive began
    EXPECT_FALSE(d->cardGraphic->ActiveSelf());
    // This makes 1.2 s since the attack began, and the hit fell near 0.17 s, so the hidden second
    // has just passed.
    StepFor(0.25);
    EXPECT_TRUE(d->cardGraphic->ActiveSelf());
    EXPECT_EQ(d->CurrentBattleData.Damage, 4);
    EXPECT_EQ(d->DataCache.Damage, 4);
    EXPECT_EQ(trace_.Count("hit"), 1);

    StepFor(1.5);
    ASSERT_EQ(trace_.Count("hit"), 2);
    double counter = 0;
    for (const auto& e : trace_.entries) {
        if (e.what == "hit") counter = e.at;
    }
    // The counter comes after 1 s of hiding and the usual 0.5 s wait, plus its own short lunge. It
    // deals the halved attack of 4, so the attacker keeps 96.
    EXPECT_NEAR(counter - revived, 1.5 + 0.12, 0.03);
    EXPECT_EQ(a->curentHp, 96);
    EXPECT_THAT(trace_.Named("end turn"), ElementsAre("end turn D", "end turn A"));
    EXPECT_EQ(trace_.Count("remove D"), 0);
}

TEST_F(CardBattleTest, ADoubleAttackStrikesTwiceWithTheSameDamageAndFiresDefendThreeTimes) {
    auto defender = Record("2", "D", ECardClass::Water, 1, 100);
    GiveAbility(defender);
    CardBattle* a = MakeCard(Record("1", "A", ECardClass::Metal, 10, 100), true);
    CardBattle* d = MakeCard(defender, false);
    a->IsDoubleAttack = true;
    StartAttack(a, d);
    // Half a second is enough for both strikes but too short for the counter, which waits 0.5 s
    // after the strikes.
    StepFor(0.5);
    EXPECT_EQ(trace_.Count("hit"), 2);
    // The second strike deals the full 10 again: 100 - 10 - 10 = 80.
    EXPECT_EQ(d->curentHp, 80);
    // Each strike triggers defend with the attacker named. The third trigger names the defender
    // itself and comes while the trace still holds only two hits, so before the counter lands.
    EXPECT_THAT(trace_.Named("D ability defend"),
                ElementsAre("D ability defend by A", "D ability defend by A", "D ability defend by D"));
    StepFor(1.5);
    EXPECT_EQ(trace_.Count("hit"), 3);  // then the counter, once
    EXPECT_EQ(a->curentHp, 99);
}

TEST_F(CardBattleTest, BlockAndClassAdvantageShapeTheDamageThatLands) {
    struct Case {
        const char* label;
        ECardClass attacker, defender;
        int32_t attack;
        float block;
        int32_t expectedLoss;
    };
    // The advantage is applied first and the block second: 10 x 1.2 = 12, and half of that is 6.
    // Half of 7 is 3.5 and lands as 3. A block of 1.5 acts as a full block, so the damage stops at
    // 0 and does not turn into healing.
    const Case cases[] = {
        {"block half of 7", ECardClass::Metal, ECardClass::Water, 7, 0.5f, 3},
        {"advantage then block", ECardClass::Metal, ECardClass::Wood, 10, 0.5f, 6},
        {"advantage alone", ECardClass::Metal, ECardClass::Wood, 10, 0.0f, 12},
        {"no advantage backwards", ECardClass::Wood, ECardClass::Metal, 10, 0.0f, 10},
        {"a block above the whole blocks all", ECardClass::Metal, ECardClass::Water, 10, 1.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each row plays a new pair on the same trace, so old entries would spoil the count of
        // block effects below.
        trace_.entries.clear();
        CardBattle* a = MakeCard(Record("1", "A", c.attacker, c.attack, 100), true);
        CardBattle* d = MakeCard(Record("2", "D", c.defender, 1, 100), false);
        d->BlockPercent = c.block;
        StartAttack(a, d);
        // Long enough for the slowest row: a 0.75 s advantage wait and a lunge of about 0.17 s put
        // the strike near 0.92 s.
        StepFor(1.2);
        EXPECT_EQ(100 - d->curentHp, c.expectedLoss);
        // The block effect plays once for a block above 0, even when nothing gets through, and not
        // at all without one.
        EXPECT_EQ(trace_.Count("effect D 0 1"), c.block > 0 ? 1 : 0);
        StepFor(1.5);  // let the counter finish
    }
}

TEST_F(CardBattleTest, AMissDealsNothingButStillPassesThroughTakeDamage) {
    CardBattle* a = MakeCard(Record("1", "A", ECardClass::Metal, 10, 100), true);
    CardBattle* d = MakeCard(Record("2", "D", ECardClass::Water, 1, 100), false);
    // A chance of 1 makes the miss certain, so the test does not hang on a random roll.
    a->MissChance = 1.0f;
    d->curentHp = 0;  // an ability's debuff brought it to 0 without killing it
    StartAttack(a, d);
    StepFor(0.2);
    ASSERT_EQ(trace_.Count("hit"), 1);
    EXPECT_EQ(trace_.Count("shake"), 1);  // TakeDamage(0)
    // The message is a new child of the health label, so it goes when the card goes.
    ASSERT_EQ(d->healthText->transform().ChildCount(), 1u);
    auto* message = d->healthText->transform().GetChild(0).gameObject().GetComponent<platform::ui::Text>();
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->GetText(), "MISS");
    platform::Ref<platform::ui::Text> label = d->healthText;
    StepFor(1.0);
    // A missed strike still ends in a TakeDamage of 0, and that call finds the health at 0 and
    // lets the card die. Skipping it on a miss would leave such a card standing.
    EXPECT_EQ(trace_.Count("remove D"), 1);
    EXPECT_EQ(trace_.Count("attack complete"), 1);
    EXPECT_FALSE(label);  // released with the card
}

TEST_F(CardBattleTest, TheAdvantageIsShownOnTheAttackerUntilItsTurnEnds) {
    CardBattle* a = MakeCard(Record("1", "A", ECardClass::Metal, 10, 100), true);
    CardBattle* d = MakeCard(Record("2", "D", ECardClass::Wood, 1, 100), false);
    StartAttack(a, d);
    StepFor(0.6);
    // The label shows 10 x 1.2 = 12 while the stored attack stays 10. The bonus must not be
    // written into the card's data, or it would outlast this exchange.
    EXPECT_EQ(a->attackText->GetText(), "12");
    EXPECT_EQ(a->CurrentBattleData.Damage, 10);
    EXPECT_EQ(trace_.Count("hit"), 0);  // the motion waits 0.75 s of real time
    // One second after the start is past the expected hit at 0.75 + 0.17 = 0.92 s.
    StepFor(0.4);
    EXPECT_EQ(trace_.Count("hit"), 1);
    EXPECT_NEAR(trace_.At("hit") - attackStarted_, 0.75 + 0.17, 0.03);
    StepFor(1.5);
    // An empty callback is accepted here, and ending the turn is what puts the label back to the
    // stored 10.
    a->EndTurn({});
    StepFor(0.3);
    EXPECT_EQ(a->attackText->GetText(), "10");
}

TEST_F(CardBattleTest, AbilityChangesLandAtOnceAndASecondCountUpLosesNothing) {
    CardBattle* card = MakeCard(Record("1", "A", ECardClass::Metal, 10, 100), true);
    // The return value is the change that really took place, which differs from the request once a
    // limit cuts it.
    EXPECT_EQ(card->AddAttack(5, true, false), 5);
    EXPECT_EQ(card->CurrentBattleData.Damage, 15) << "at once, before the count-up ends";
    // The second change comes while the first is still counting up on the label. The label must
    // end at 10 + 5 + 3 = 18 and not at a total worked out from a half-counted number.
    StepFor(0.2);
    card->AddAttack(3, true, true);
    EXPECT_EQ(card->CurrentBattleData.Damage, 18);
    EXPECT_EQ(card->DataCache.Damage, 13) << "only the second change went into the cache";
    StepFor(0.7);
    EXPECT_EQ(card->attackText->GetText(), "18");

    // From 18, a change of -50 stops at 0, so only -18 is returned. Health works the same way: 100
    // - 200 stops at 0 and returns -100.
    EXPECT_EQ(card->AddAttack(-50, false, false), -18) << "an attack never goes below 0";
    EXPECT_EQ(card->CurrentBattleData.Damage, 0);
    EXPECT_EQ(card->AddHealth(-200, false, false), -100);
    EXPECT_EQ(card->curentHp, 0);  // alive until its next TakeDamage
    EXPECT_EQ(card->CurrentBattleData.Hp, 0);
    StepFor(0.7);
    EXPECT_EQ(card->healthText->GetText(), "0");
    // Undo has to be given the returned amounts. Taking back -18 from 0 gives 18 again, while the
    // requested -50 would leave the card with 50.
    card->UndoAbilityChange(-18, 0, -100, 0);
    EXPECT_EQ(card->CurrentBattleData.Damage, 18);
    EXPECT_EQ(card->curentHp, 100);
    EXPECT_EQ(card->healthText->GetText(), "100");
}

TEST_F(CardBattleTest, AStrikeIsNeverAHeal) {
    CardBattle* a = MakeCard(Record("1", "A", ECardClass::Metal, 10, 100), true);
    CardBattle* d = MakeCard(Record("2", "D", ECardClass::Water, 1, 100), false);
    // Written straight into the data, since AddAttack stops at 0. Subtracting -7 unchecked would
    // lift the defender to 107.
    a->CurrentBattleData.Damage = -7;  // however the attack came below 0
    StartAttack(a, d);
    StepFor(0.3);
    ASSERT_EQ(trace_.Count("hit"), 1);
    EXPECT_EQ(d->curentHp, 100);
}

TEST_F(CardBattleTest, TapsCountOnlyInStateStartAndOnTheOwnersTurn) {
    CardBattle* mine = MakeCard(Record("1", "Mine", ECardClass::Metal, 10, 100), true);
    CardBattle* other = MakeCard(Record("2", "Other", ECardClass::Metal, 10, 100), true);
    CardBattle* enemy = MakeCard(Record("3", "Enemy", ECardClass::Water, 10, 100), false);

    // With the turn on the other side, a tap on the player's own card selects nothing.
    controller_.turnPlayer = false;
    mine->OnTap();
    EXPECT_FALSE(mine->cardIsSelected);

    controller_.turnPlayer = true;
    // It is the player's turn now but the battle is not in its start state, which alone is enough
    // to ignore both taps.
    controller_.started = false;
    mine->OnTap();
    enemy->OnTap();
    EXPECT_FALSE(mine->cardIsSelected);
    EXPECT_EQ(controller_.currentUser, nullptr);

    controller_.started = true;
    // The attacker comes first: a tap on an opponent card is ignored while no own card is
    // selected.
    enemy->OnTap();  // no attacker chosen yet
    EXPECT_EQ(controller_.currentEnemy, nullptr);
    other->OnTap();
    mine->OnTap();  // selecting another card clears the first
    EXPECT_TRUE(mine->cardIsSelected);
    EXPECT_FALSE(other->cardIsSelected);
    EXPECT_EQ(controller_.currentUser, mine);
    CardBattle* waiting = MakeCard(Record("4", "Waiting", ECardClass::Water, 10, 100), false);
    waiting->isCardOnGround = false;  // still in the opponent's holder
    waiting->OnTap();
    EXPECT_EQ(controller_.currentEnemy, nullptr) << "an opponent holder card cannot be the target";
    enemy->OnTap();
    EXPECT_EQ(controller_.currentEnemy, enemy);
    // A second tap on the selected card takes the choice back, in the card's flag and in the
    // controller.
    mine->OnTap();
    EXPECT_FALSE(mine->cardIsSelected);
    EXPECT_EQ(controller_.currentUser, nullptr);
}

TEST_F(CardBattleTest, TimeScaleZeroFreezesMotionsWhileRealTimeWaitsGoOn) {
    CardBattle* a = MakeCard(Record("1", "A", ECardClass::Metal, 10, 100), true);
    CardBattle* d = MakeCard(Record("2", "D", ECardClass::Water, 8, 10), false);
    d->IsRevive = true;
    d->RevivePercent = 0.5f;
    StartAttack(a, d);
    // Set after the attack has begun, so it is the running lunge that freezes. Neither class has
    // an advantage here, so no real-time wait could explain the missing hit.
    platform::Time::SetTimeScale(0.0f);
    StepFor(1.0);
    EXPECT_EQ(trace_.Count("hit"), 0);  // the lunge does not move
    platform::Time::SetTimeScale(1.0f);
    StepFor(0.2);
    ASSERT_EQ(trace_.Count("hit"), 1);

    // Paused during the revive: the body comes back and the counter starts on real time, but
    // the counter's lunge (and the revive's attack count-up) wait for the game to go on.
    platform::Time::SetTimeScale(0.0f);
    // Two seconds of real time cover the 1 s of hiding and the 0.5 s wait, so the counter has
    // begun but stands still.
    StepFor(2.0);
    EXPECT_TRUE(d->cardGraphic->ActiveSelf());
    EXPECT_EQ(trace_.Count("hit"), 1);
    EXPECT_EQ(d->CurrentBattleData.Damage, 4) << "the revive's attack is set at once";
    EXPECT_EQ(d->attackText->GetText(), "8") << "while its count-up waits for the game";
    platform::Time::SetTimeScale(1.0f);
    StepFor(1.0);
    EXPECT_EQ(trace_.Count("hit"), 2);
    EXPECT_EQ(d->attackText->GetText(), "4");
}

TEST_F(CardBattleTest, AttackWithoutADefenderDoesNothing) {
    CardBattle* a = MakeCard(Record("1", "A", ECardClass::Metal, 10, 100), true);
    StartAttack(a, nullptr);
    StepFor(1.0);
    // Without a target the card is not even marked as attacking, and the empty trace shows that
    // the callback did not run either.
    EXPECT_FALSE(a->isCardOnAttacking);
    EXPECT_TRUE(trace_.entries.empty());
}

}  // namespace
