// Card abilities on real battle cards: trigger, chance roll, targets, the change landing at once,
// the countdown and the undo on death, each undo exactly once.
#include "battle/abilities/card_ability_action.h"

#include <gtest/gtest.h>

#include "battle/abilities/abi_actions.h"
#include "battle/battle_card_fixture.h"

namespace {

using battle_test::BattleCardTest;

// Sets the fixture's realAbilities_ flag for each test here and adds helpers that build a card
// with a single ability and reach the action running it.
class CardAbilityActionTest : public BattleCardTest {
protected:
    CardAbilityActionTest() { realAbilities_ = true; }

    // A card with one ability (and a matching asset entry).
    CardBattle* WithAbility(const std::string& id, const std::string& name, bool isUser, int32_t atk, int32_t hp,
                            DataAbility ability, ECardClass cls = ECardClass::Metal) {
        auto record = Record(id, name, cls, atk, hp);
        // The catalogue entry is added before MakeCard, so it is already there when the card is
        // built. It repeats the record's name and class to match it.
        catalogue_.asset.CardAbilities.push_back(CardAbility{id, record->NameID, record->Class, {ability}});
        return MakeCard(record, isUser);
    }
    static CardAbilityAction* Ability(CardBattle* card) {
        // Takes the card's first action: at(0) throws when the card has none, and the cast gives
        // null for an action of another type.
        return dynamic_cast<CardAbilityAction*>(card->_actions.at(0));
    }
};

// The tests below show what the numbers mean. Value type 0 is a percentage and 1 an absolute
// amount. Target 0 is the owner, 1 the owner and its ally, 2 the strongest enemy, 3 every enemy
// and 4 the attacker. percent is the chance to fire; duration counts round ends, and 0 lasts until
// the owner dies.
DataAbility Make(EAbility kind, int32_t valueType, float value, int32_t target, EAction trigger, int32_t percent,
                 int32_t duration) {
    return DataAbility{kind, valueType, value, target, trigger, percent, duration};
}

// 20 % of 10 is 2, so the attack goes to 12. With a duration of 2 the first round end keeps it and
// the second takes it back.
TEST_F(CardAbilityActionTest, TimedSelfAttackBuffLandsAtOnceAndIsTakenBackAtItsSecondTurnStart) {
    CardBattle* card = WithAbility("1", "A", true, 10, 50, Make(EAbility::Damage, 0, 20, 0, EAction::ShowUp, 100, 2));
    card->OnActionShow();
    EXPECT_EQ(card->CurrentBattleData.Damage, 12) << "no wait for the count-up";
    // A timed buff stays out of the cache, which keeps the base attack.
    EXPECT_EQ(card->DataCache.Damage, 10);
    card->OnEndRound();
    EXPECT_EQ(card->CurrentBattleData.Damage, 12);
    card->OnEndRound();
    EXPECT_EQ(card->CurrentBattleData.Damage, 10);
    EXPECT_EQ(Ability(card)->_dataAbility, DataAbility{}) << "spent";
    card->OnActionShow();
    EXPECT_EQ(card->CurrentBattleData.Damage, 10) << "a spent ability fires no more";
}

TEST_F(CardAbilityActionTest, PermanentSelfBuffEntersTheCacheAndIsTakenBackOnlyWhenTheOwnerDies) {
    CardBattle* card = WithAbility("1", "A", true, 10, 50, Make(EAbility::Damage, 0, 20, 0, EAction::ShowUp, 100, 0));
    card->OnActionShow();
    EXPECT_EQ(card->CurrentBattleData.Damage, 12);
    // Unlike a timed buff, a permanent one raises the cache too, so its undo has to lower both
    // values.
    EXPECT_EQ(card->DataCache.Damage, 12);
    // Several round ends show that a duration of 0 is not taken for one that has run out.
    for (int i = 0; i < 5; ++i) card->OnEndRound();
    EXPECT_EQ(card->CurrentBattleData.Damage, 12);
    card->OnCardDeath();
    EXPECT_EQ(card->CurrentBattleData.Damage, 10);
    EXPECT_EQ(card->DataCache.Damage, 10);
}

TEST_F(CardAbilityActionTest, StrongestEnemyDebuffComesBackWhenItsOwnerDiesAndADoubleUndoChangesNothing) {
    CardBattle* owner = WithAbility("1", "A", true, 10, 50, Make(EAbility::Damage, 0, 20, 2, EAction::ShowUp, 100, 0));
    CardBattle* weak = MakeCard(Record("2", "Weak", ECardClass::Water, 6, 50), false);
    CardBattle* strong = MakeCard(Record("3", "Strong", ECardClass::Water, 10, 50), false);
    owner->OnActionShow();
    // 20 % of 10 is 2, taken from the stronger foe; the one with attack 6 is left alone.
    EXPECT_EQ(strong->CurrentBattleData.Damage, 8);
    EXPECT_EQ(weak->CurrentBattleData.Damage, 6);
    owner->OnCardDeath();
    EXPECT_EQ(strong->CurrentBattleData.Damage, 10);
    // Regression: a second undo used to apply the debuff's reverse again.
    owner->OnCardDeath();
    // Calls the undo directly as well, so the check does not rest only on what OnCardDeath does
    // before it.
    Ability(owner)->ResetAction(Ability(owner)->_dataAbility);
    EXPECT_EQ(strong->CurrentBattleData.Damage, 10);
}

TEST_F(CardAbilityActionTest, AnAbsoluteAllyBuffIsUndoneByExactlyWhatItGave) {
    // Regression: an absolute +5 used to be undone as 5 % of the cache.
    CardBattle* owner = WithAbility("1", "A", true, 40, 50, Make(EAbility::Damage, 1, 5, 1, EAction::ShowUp, 100, 1));
    CardBattle* ally = MakeCard(Record("2", "B", ECardClass::Metal, 100, 50), true);
    owner->OnActionShow();
    EXPECT_EQ(owner->CurrentBattleData.Damage, 45);
    EXPECT_EQ(ally->CurrentBattleData.Damage, 105);
    owner->OnEndRound();
    // The owner's 40 is what tells the two undos apart: 5 % of it is 2, which would leave 43. For
    // the ally's 100 both ways take 5.
    EXPECT_EQ(owner->CurrentBattleData.Damage, 40);
    EXPECT_EQ(ally->CurrentBattleData.Damage, 100);
}

// The health goes 50, 60 with the 20 % buff, 0 after the foe's debuff, 60 when the foe dies and 50
// when the buff ends. The buff came first and also ends first in line for undo by time, yet each
// undo returns only its own share.
TEST_F(CardAbilityActionTest, HealthChangesMoveTheLiveHealthAndComeBackExactly) {
    CardBattle* owner = WithAbility("1", "A", true, 10, 50, Make(EAbility::Hp, 0, 20, 0, EAction::ShowUp, 100, 1));
    CardBattle* foe = WithAbility("2", "F", false, 10, 60, Make(EAbility::Hp, 1, 100, 4, EAction::Defend, 100, 0));
    owner->OnActionShow();
    EXPECT_EQ(owner->curentHp, 60);
    // The live health and the battle data's health are separate values and have to move together.
    EXPECT_EQ(owner->CurrentBattleData.Hp, 60);
    foe->OnActionDefend(owner);  // the defender's debuff on the attacker, down to 0 and no further
    EXPECT_EQ(owner->curentHp, 0);
    EXPECT_EQ(owner->CurrentBattleData.Hp, 0);
    foe->OnCardDeath();
    EXPECT_EQ(owner->curentHp, 60) << "gives back the 60 it took, not the 100 it asked for";
    owner->OnEndRound();
    EXPECT_EQ(owner->curentHp, 50);
}

TEST_F(CardAbilityActionTest, ATimedDoubleAttackExpires) {
    CardBattle* card = WithAbility("1", "A", true, 10, 50, Make(EAbility::DoubleAttack, 0, 0, 0, EAction::ShowUp, 100, 1));
    card->OnActionShow();
    EXPECT_TRUE(card->IsDoubleAttack);
    card->OnEndRound();
    EXPECT_FALSE(card->IsDoubleAttack) << "regression: it used to last for the rest of the battle";
}

TEST_F(CardAbilityActionTest, ShieldMissChanceAndTheirUndo) {
    CardBattle* owner = WithAbility("1", "A", true, 10, 50, Make(EAbility::Shield, 0, 40, 0, EAction::ShowUp, 100, 0));
    owner->OnActionShow();
    // The ability's 40 is a percentage, while BlockPercent holds a fraction.
    EXPECT_FLOAT_EQ(owner->BlockPercent, 0.4f);
    EXPECT_EQ(trace_.Count("effect A 0 1"), 1);
    owner->OnCardDeath();
    EXPECT_FLOAT_EQ(owner->BlockPercent, 0.0f);

    CardBattle* fog = WithAbility("2", "Fog", true, 10, 50, Make(EAbility::ReduceAccurate, 0, 30, 3, EAction::ShowUp, 100, 0),
                                  ECardClass::Natural);
    CardBattle* foeA = MakeCard(Record("3", "X", ECardClass::Water, 10, 50), false);
    CardBattle* foeB = MakeCard(Record("4", "Y", ECardClass::Water, 10, 50), false);
    fog->OnActionShow();
    // Target 3 reaches both foes, and each gets the full 0.3 rather than a share of it.
    EXPECT_FLOAT_EQ(foeA->MissChance, 0.3f);
    EXPECT_FLOAT_EQ(foeB->MissChance, 0.3f);
    fog->OnCardDeath();
    EXPECT_FLOAT_EQ(foeA->MissChance, 0.0f);
    EXPECT_EQ(trace_.Count("effect X 0 2"), 1);
}

TEST_F(CardAbilityActionTest, KindsThatCannotActOnATargetOnlyPlayTheirSound) {
    CardBattle* owner = WithAbility("1", "A", true, 10, 50, Make(EAbility::Shield, 0, 40, 1, EAction::ShowUp, 100, 0));
    CardBattle* ally = MakeCard(Record("2", "B", ECardClass::Metal, 10, 50), true);
    owner->OnActionShow();
    EXPECT_FLOAT_EQ(owner->BlockPercent, 0.0f);
    EXPECT_FLOAT_EQ(ally->BlockPercent, 0.0f);
    // Has to hold before the next line follows the pointer, so it ends the test on failure.
    ASSERT_NE(Ability(owner)->ActionObject(), nullptr);
    // Both the owner and its ally were picked as targets, so the unchanged block values come from
    // the kind of ability and not from an empty target list.
    EXPECT_EQ(Ability(owner)->ActionObject()->CardBuff.size(), 2u);

    CardBattle* lonely = WithAbility("3", "L", true, 10, 50, Make(EAbility::Damage, 0, 50, 2, EAction::ShowUp, 100, 0));
    controller_.enemyBoard.clear();
    lonely->OnActionShow();  // the other board is empty: nothing to aim at
    EXPECT_TRUE(Ability(lonely)->ActionObject()->CardBuff.empty());
}

// The shield needs two rolls of 50 % to land, 0.5 * 0.5 = 0.25, while the attack buff needs one.
// Over 400 trials the allowed errors are a little over three standard deviations (about 0.022 and
// 0.025), so chance alone seldom fails the test.
TEST_F(CardAbilityActionTest, ChancesRollOnTheRulesStreamAndTheSecondRollOfAShield) {
    int shielded = 0, buffed = 0;
    constexpr int kTrials = 400;
    for (int i = 0; i < kTrials; ++i) {
        CardBattle* s = WithAbility("1", "S", true, 10, 50, Make(EAbility::Shield, 0, 40, 0, EAction::ShowUp, 50, 0));
        CardBattle* d = WithAbility("2", "D", true, 10, 50, Make(EAbility::Damage, 0, 50, 0, EAction::ShowUp, 50, 0));
        s->OnActionShow();
        d->OnActionShow();
        shielded += s->BlockPercent > 0;
        buffed += d->CurrentBattleData.Damage > 10;
        // Each trial uses the ids 1 and 2 again, so its cards, board places and catalogue entries
        // go before the next one starts.
        platform::Destroy(&s->gameObject());
        platform::Destroy(&d->gameObject());
        controller_.playerBoard.clear();
        catalogue_.asset.CardAbilities.clear();
    }
    EXPECT_NEAR(shielded / double(kTrials), 0.25, 0.07) << "two rolls of 50 %";
    EXPECT_NEAR(buffed / double(kTrials), 0.5, 0.08);
    // The control case: at 100 % the buff has to land, taking 10 to 15.
    DataAbility always = Make(EAbility::Damage, 0, 50, 0, EAction::ShowUp, 100, 0);
    CardBattle* sure = WithAbility("3", "Sure", true, 10, 50, always);
    sure->OnActionShow();
    EXPECT_EQ(sure->CurrentBattleData.Damage, 15);
}

TEST_F(CardAbilityActionTest, AReviveOnDeathArmsTheCardForTheSameStrikeAndIsThenSpent) {
    // The attack of 30 is well over the defender's 10 health, so the strike is deadly and sets off
    // the Death trigger.
    CardBattle* a = MakeCard(Record("1", "A", ECardClass::Metal, 30, 100), true);
    CardBattle* d = WithAbility("2", "D", false, 8, 10, Make(EAbility::Revive, 0, 50, 0, EAction::Death, 100, 0),
                                ECardClass::Water);
    a->Attack(d, [] {});
    StepFor(0.3);
    EXPECT_EQ(d->curentHp, 5) << "revived with half its base health";
    // The flag is down again because the revive has been used up by this strike.
    EXPECT_FALSE(d->IsRevive);
    EXPECT_EQ(Ability(d)->_dataAbility, DataAbility{});
    // Runs on well after the strike, so that a late removal of the revived card would still show
    // in the trace.
    StepFor(3.0);
    EXPECT_EQ(trace_.Count("remove D"), 0);
}

TEST_F(CardAbilityActionTest, ADefendDebuffOnTheAttackerLowersItsAttackButNotTheStrikeAlreadyStarted) {
    // The shapes of the shipped Defend rows 50 (every enemy) and 51 (the attacker), here always firing.
    struct Case {
        const char* label;
        int32_t target;
        float percent;
    };
    for (const Case c : {Case{"row 50: every enemy -20 %", 3, 20}, Case{"row 51: the attacker -25 %", 4, 25}}) {
        SCOPED_TRACE(c.label);
        // Goes into the card ids to keep the two cases apart, as the first case's cards are not
        // cleared away: 13 and 23, then 14 and 24.
        const std::string id = std::to_string(c.target);
        CardBattle* a = MakeCard(Record("1" + id, "A", ECardClass::Metal, 20, 100), true);
        CardBattle* d = WithAbility("2" + id, "D", false, 1, 100, Make(EAbility::Damage, 0, c.percent, c.target, EAction::Defend, 100, 0),
                                    ECardClass::Water);
        a->Attack(d, {});
        // Gives 16 for the first case and 15 for the second.
        EXPECT_EQ(a->CurrentBattleData.Damage, static_cast<int32_t>(20 * (100 - c.percent) / 100)) << "lowered at once";
        StepFor(0.5);
        // 100 - 20 = 80 in both cases; a strike with the lowered attack would leave 84 or 85.
        EXPECT_EQ(d->curentHp, 80) << "the strike keeps the attack it had before the exchange's triggers";
        // Lets the exchange play out before the next case starts its own.
        StepFor(2.5);
    }
}

}  // namespace
