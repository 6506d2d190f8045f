// AbiAction: the base of the six ability kinds (abi_actions.h): the chance roll, the choice of
// the cards acted on by TargetType, the list of cards it ever touched, and the undo of what it did.
//
//   action.Action(record, ownerBase, owner, otherCard, cb, rules);   // roll, then the target operation
//   action.ResetAction(record);                                     // undo, once
//
// Firing: a uniform value r in [0, 1] from the battle's rules stream; the ability acts only when
// r <= ActionPercent / 100. TargetType 0 acts on the owner, 1 on each card of the owner's board
// (owner included), 2 on the strongest card of the other board (nothing when it is empty), 3 on
// each card of the other board, 4 on the other card of the exchange (nothing without one); each
// plays its buff or debuff sound first.
//
// Undo: every change a kind makes is recorded per card (the attack and health actually moved,
// whether it set a double attack, a block or a miss chance); ResetAction takes back exactly that
// on the cards that still exist and forgets it, so a second reset does nothing and a later firing
// records afresh. CardBuff keeps every card ever touched (it never shrinks).
#pragma once

#include <cstdint>
#include <vector>

#include "battle/abilities/i_abi_action.h"
#include "platform/object.h"

namespace platform {
class Random;
}

class AbiAction : public IAbiAction {
public:
    // Every card this action object ever affected, without repeats.
    std::vector<platform::Ref<CardBattle>> CardBuff;

    // Rolls the chance, then runs the target operation of the record's TargetType.
    void Action(const DataAbility& dataAbility, const CardBattleData& baseBattleData, CardBattle* cardOwner,
                CardBattle* cardTarget, const Callback& cb, platform::Random& rules);
    void AddCardBuff(CardBattle* cardBattle);
    // Takes back what this action did (Damage, Hp: the attack and health moved; DoubleAttack: the
    // double attack it set); the other kinds override it.
    virtual void ResetAction(const DataAbility& dataAbility);

    // ---- the target operations: the base does nothing ----
    void SelfAction(const CardBattleData&, const DataAbility&, CardBattle*, CardBattle*, const Callback&) override {}
    void AlliesAction(const CardBattleData&, const DataAbility&, CardBattle*, CardBattle*, const Callback&) override {}
    void StrongestEnemyAction(const CardBattleData&, const DataAbility&, CardBattle*, CardBattle*,
                              const Callback&) override {}
    void EnemiesAction(const CardBattleData&, const DataAbility&, CardBattle*, CardBattle*, const Callback&) override {}
    void TargetAction(const CardBattleData&, const DataAbility&, CardBattle*, CardBattle*, const Callback&) override {}

protected:
    // What this action did to one card and has not taken back yet.
    struct Applied {
        platform::Ref<CardBattle> card;
        int32_t damage = 0;        // attack moved
        int32_t damageCache = 0;   // of which also written into the card's cache values
        int32_t hp = 0;            // health moved
        int32_t hpCache = 0;
        bool doubleAttack = false;  // set IsDoubleAttack
        bool shield = false;        // set a block
        bool missChance = false;    // set a miss chance
    };
    Applied& AppliedOn(CardBattle& card);
    // The records not yet taken back; cleared by the caller once undone.
    std::vector<Applied> applied_;
    // The second roll of DoubleAttack, Shield and Revive.
    bool Roll(const DataAbility& dataAbility);
    platform::Random* rules_ = nullptr;
};
