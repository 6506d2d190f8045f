// The six ability kinds; see abi_actions.h.
#include "battle/abilities/abi_actions.h"

#include "battle/board/card_battle.h"
#include "battle/rules/damage_rule.h"
#include "battle/seams/i_card_battle_effects.h"
#include "cards/catalogue/e_card_class.h"

namespace {

void AbilityEffect(CardBattle& card, int32_t cardClass, bool first) {
    if (card.links.effects) card.links.effects->SpawnAbilityEffect(card, cardClass, 0, first);
}

// Selects the field at compile time; any stat other than Attack reads health.
template <AbiStat Stat>
int32_t StatOf(const CardBattleData& values) {
    return Stat == AbiStat::Attack ? values.Damage : values.Hp;
}

}  // namespace

// ---- Damage and Hp ----

template <AbiStat Stat>
void StatAction<Stat>::Change(CardBattle& card, int32_t delta, bool intoCache, const Callback& cb) {
    // Fetched once and used for both totals below. The callback runs after the last use, because a
    // nested firing could add a record and invalidate this reference.
    Applied& a = AppliedOn(card);
    // The amount the card reports can be smaller than delta when the value hits its floor, and
    // only the reported amount can be undone exactly. A delta of 0 counts as an increase for the
    // flag.
    const int32_t moved =
        Stat == AbiStat::Attack ? card.AddAttack(delta, delta >= 0, intoCache) : card.AddHealth(delta, delta >= 0, intoCache);
    (Stat == AbiStat::Attack ? a.damage : a.hp) += moved;
    // The cache total is a part of the full total, not an addition to it: a gain of 10 written to
    // both leaves 10 in each.
    if (intoCache) (Stat == AbiStat::Attack ? a.damageCache : a.hpCache) += moved;
    if (cb) cb();
}

template <AbiStat Stat>
void StatAction<Stat>::SelfAction(const CardBattleData& base, const DataAbility& data, CardBattle* owner, CardBattle*,
                                  const Callback& cb) {
    // Only this operation can write to the cache, and only for a duration of 0. The reference is
    // the base passed in by the caller, not the owner's current value.
    Change(*owner, DamageRule::ReturnValue(StatOf<Stat>(base), data), data.ActionDuration == 0, cb);
}

template <AbiStat Stat>
void StatAction<Stat>::AlliesAction(const CardBattleData&, const DataAbility& data, CardBattle* card, CardBattle*,
                                    const Callback& cb) {
    // Uses each card's own base, so at 10 percent allies with bases of 100 and 250 gain 10 and 25.
    Change(*card, DamageRule::ReturnValue(StatOf<Stat>(card->BaseBattleData), data), false, cb);
}

template <AbiStat Stat>
void StatAction<Stat>::StrongestEnemyAction(const CardBattleData&, const DataAbility& data, CardBattle* card,
                                            CardBattle*, const Callback& cb) {
    // An attack debuff takes a share of the current attack, a health debuff of the base health.
    const int32_t reference =
        Stat == AbiStat::Attack ? card->CurrentBattleData.Damage : card->BaseBattleData.Hp;
    // ReturnValue gives the size of the change and the minus sign makes it a loss. For attack,
    // each firing measures what is left, so 50 percent takes 100 to 50 and then to 25.
    Change(*card, -DamageRule::ReturnValue(reference, data), false, cb);
}

template <AbiStat Stat>
void StatAction<Stat>::EnemiesAction(const CardBattleData& base, const DataAbility& data, CardBattle* card,
                                     CardBattle* target, const Callback& cb) {
    StrongestEnemyAction(base, data, card, target, cb);
}

template <AbiStat Stat>
void StatAction<Stat>::TargetAction(const CardBattleData& base, const DataAbility& data, CardBattle*, CardBattle* target,
                                    const Callback& cb) {
    // The owner is ignored and the target moves into the card position, where the shared debuff
    // expects a card that is not null.
    StrongestEnemyAction(base, data, target, nullptr, cb);
}

// The template bodies live in this source file while the header only declares them, so other files
// link against these two instantiations. A further stat would need its own line here.
template class StatAction<AbiStat::Attack>;
template class StatAction<AbiStat::Health>;

// ---- DoubleAttack, Shield, Revive: a second roll on the owner ----

void DoubleAttack::SelfAction(const CardBattleData&, const DataAbility& data, CardBattle* owner, CardBattle*,
                              const Callback& cb) {
    // Reset first, so the flag reflects this firing alone. When the roll fails, no record is made
    // and the callback is not run.
    owner->IsDoubleAttack = false;
    if (!Roll(data)) return;
    owner->IsDoubleAttack = true;
    AppliedOn(*owner).doubleAttack = true;
    if (cb) cb();
}

void Shield::SelfAction(const CardBattleData&, const DataAbility& data, CardBattle* owner, CardBattle*,
                        const Callback& cb) {
    owner->BlockPercent = 0.0f;
    if (!Roll(data)) return;
    // Value is a percentage: 25 is stored as a block of 0.25.
    owner->BlockPercent = data.Value / 100.0f;
    AbilityEffect(*owner, static_cast<int32_t>(owner->CardClass), true);
    AppliedOn(*owner).shield = true;
    if (cb) cb();
}

// Replaces the base undo, which does not handle the shield flag. Clearing the list at the end
// makes a second reset do nothing.
void Shield::ResetAction(const DataAbility&) {
    for (Applied& a : applied_) {
        if (!a.card || !a.shield) continue;
        a.card->BlockPercent = 0.0f;
        AbilityEffect(*a.card, static_cast<int32_t>(a.card->CardClass), true);
    }
    applied_.clear();
}

void Revive::SelfAction(const CardBattleData&, const DataAbility& data, CardBattle* owner, CardBattle*,
                        const Callback& cb) {
    // An armed revive is dropped when this roll fails. No record is kept, as this kind's
    // ResetAction is empty.
    owner->IsRevive = false;
    if (!Roll(data)) return;
    owner->IsRevive = true;
    owner->RevivePercent = data.Value / 100.0f;
    if (cb) cb();
}

// ---- ReduceAccurate ----

void ReduceAccurate::EnemiesAction(const CardBattleData&, const DataAbility& data, CardBattle* card, CardBattle*,
                                   const Callback& cb) {
    // Spawned with the last argument true here and false in the reset, which is how the effects
    // side can tell the two apart.
    AbilityEffect(*card, static_cast<int32_t>(ECardClass::Natural), true);
    card->MissChance = data.Value / 100.0f;
    AppliedOn(*card).missChance = true;
    if (cb) cb();
}

void ReduceAccurate::ResetAction(const DataAbility&) {
    for (Applied& a : applied_) {
        if (!a.card || !a.missChance) continue;
        // Goes back to 0, not to an earlier value, so a miss chance set on the card by another
        // action is cleared as well.
        a.card->MissChance = 0.0f;
        AbilityEffect(*a.card, static_cast<int32_t>(ECardClass::Natural), false);
    }
    applied_.clear();
}
