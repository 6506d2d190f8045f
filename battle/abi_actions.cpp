// The six ability kinds; see abi_actions.h.
#include "battle/abi_actions.h"

#include "battle/card_battle.h"
#include "battle/damage_rule.h"
#include "battle/i_card_battle_effects.h"
#include "cards/e_card_class.h"

namespace {

// Moves `card`'s attack by `delta` (never below 0) and records what moved.
void MoveAttack(AbiAction::Callback cb, CardBattle& card, int32_t delta, bool intoCache,
                int32_t& applied, int32_t& appliedCache) {
    // The card returns how far its attack really moved, and that is what gets recorded, not the
    // request. If a card with 30 attack is asked to lose 50 and stops at 0, the record takes -30,
    // so the undo gives back 30 and not 50.
    const int32_t moved = card.AddAttack(delta, delta >= 0, intoCache);
    applied += moved;
    if (intoCache) appliedCache += moved;
    // Called last, once the card and its record agree. The two totals are references into the
    // action's record list, so nothing may touch them after a callback that could grow that list.
    if (cb) cb();
}

// Health counterpart of MoveAttack: it adds up the movement the card reports, and the cache total
// is the part of it that also went into the cache.
void MoveHealth(AbiAction::Callback cb, CardBattle& card, int32_t delta, bool intoCache, int32_t& applied,
                int32_t& appliedCache) {
    const int32_t moved = card.AddHealth(delta, delta >= 0, intoCache);
    applied += moved;
    if (intoCache) appliedCache += moved;
    if (cb) cb();
}

// A card without an effects link just skips the visual; the rule values set by the callers do not
// depend on it.
void AbilityEffect(CardBattle& card, int32_t cardClass, bool first) {
    if (card.links.effects) card.links.effects->SpawnAbilityEffect(card, cardClass, 0, first);
}

}  // namespace

// ---- Damage ----

void Damage::SelfAction(const CardBattleData& base, const DataAbility& data, CardBattle* owner, CardBattle*,
                        const Callback& cb) {
    Applied& a = AppliedOn(*owner);
    // The amount comes from the base values passed in, not from the owner's live attack, so
    // earlier buffs do not enlarge it. At 15 percent of a base of 50, 7.5 is cut to 7.
    MoveAttack(cb, *owner, DamageRule::ReturnValue(base.Damage, data), data.ActionDuration == 0, a.damage, a.damageCache);
}
void Damage::AlliesAction(const CardBattleData&, const DataAbility& data, CardBattle* card, CardBattle*,
                          const Callback& cb) {
    Applied& a = AppliedOn(*card);
    // Each ally gains a share of its own base attack, and the cache is left alone even when the
    // duration is 0.
    MoveAttack(cb, *card, DamageRule::ReturnValue(card->BaseBattleData.Damage, data), false, a.damage, a.damageCache);
}
void Damage::StrongestEnemyAction(const CardBattleData&, const DataAbility& data, CardBattle* card, CardBattle*,
                                  const Callback& cb) {
    Applied& a = AppliedOn(*card);
    // The share is of the current attack, so repeated firings shrink: at 20 percent, 100 drops by
    // 20 to 80, then by 16 to 64. The record then holds -36.
    MoveAttack(cb, *card, -DamageRule::ReturnValue(card->CurrentBattleData.Damage, data), false, a.damage, a.damageCache);
}
void Damage::EnemiesAction(const CardBattleData& base, const DataAbility& data, CardBattle* card, CardBattle* target,
                           const Callback& cb) {
    StrongestEnemyAction(base, data, card, target, cb);
}
void Damage::TargetAction(const CardBattleData& base, const DataAbility& data, CardBattle*, CardBattle* target,
                          const Callback& cb) {
    // The shared debuff works on its third argument, so the target is passed there and must not be
    // null. Action checks this before it dispatches.
    StrongestEnemyAction(base, data, target, nullptr, cb);
}

// ---- Hp ----

void Hp::SelfAction(const CardBattleData& base, const DataAbility& data, CardBattle* owner, CardBattle*,
                    const Callback& cb) {
    Applied& a = AppliedOn(*owner);
    MoveHealth(cb, *owner, DamageRule::ReturnValue(base.Hp, data), data.ActionDuration == 0, a.hp, a.hpCache);
}
void Hp::AlliesAction(const CardBattleData&, const DataAbility& data, CardBattle* card, CardBattle*, const Callback& cb) {
    Applied& a = AppliedOn(*card);
    MoveHealth(cb, *card, DamageRule::ReturnValue(card->BaseBattleData.Hp, data), false, a.hp, a.hpCache);
}
void Hp::StrongestEnemyAction(const CardBattleData&, const DataAbility& data, CardBattle* card, CardBattle*,
                              const Callback& cb) {
    Applied& a = AppliedOn(*card);
    // Taken from base health, unlike the attack debuff, so a second firing asks for the same
    // amount again: 20 percent of a base of 100 is 20 both times.
    MoveHealth(cb, *card, -DamageRule::ReturnValue(card->BaseBattleData.Hp, data), false, a.hp, a.hpCache);
}
void Hp::EnemiesAction(const CardBattleData& base, const DataAbility& data, CardBattle* card, CardBattle* target,
                       const Callback& cb) {
    StrongestEnemyAction(base, data, card, target, cb);
}
void Hp::TargetAction(const CardBattleData& base, const DataAbility& data, CardBattle*, CardBattle* target,
                      const Callback& cb) {
    StrongestEnemyAction(base, data, target, nullptr, cb);
}

// ---- DoubleAttack, Shield, Revive: a second roll on the owner ----

void DoubleAttack::SelfAction(const CardBattleData&, const DataAbility& data, CardBattle* owner, CardBattle*,
                              const Callback& cb) {
    // Cleared before the roll, so a failed second roll also ends a double attack left from an
    // earlier firing. Action has already rolled once, so at 50 percent about one firing in four
    // succeeds.
    owner->IsDoubleAttack = false;
    if (!Roll(data)) return;
    owner->IsDoubleAttack = true;
    AppliedOn(*owner).doubleAttack = true;
    if (cb) cb();
}

void Shield::SelfAction(const CardBattleData&, const DataAbility& data, CardBattle* owner, CardBattle*,
                        const Callback& cb) {
    // A failed roll leaves the card with no block, even if it had one before. On success a Value
    // of 30 becomes 0.3.
    owner->BlockPercent = 0.0f;
    if (!Roll(data)) return;
    owner->BlockPercent = data.Value / 100.0f;
    AbilityEffect(*owner, static_cast<int32_t>(owner->CardClass), true);
    AppliedOn(*owner).shield = true;
    if (cb) cb();
}

void Shield::ResetAction(const DataAbility&) {
    for (Applied& a : applied_) {
        // Skips cards that no longer exist and records in which no shield was set.
        if (!a.card || !a.shield) continue;
        a.card->BlockPercent = 0.0f;
        AbilityEffect(*a.card, static_cast<int32_t>(a.card->CardClass), true);
    }
    applied_.clear();
}

void Revive::SelfAction(const CardBattleData&, const DataAbility& data, CardBattle* owner, CardBattle*,
                        const Callback& cb) {
    owner->IsRevive = false;
    if (!Roll(data)) return;
    owner->IsRevive = true;
    // Written only on success; after a failed roll the old percentage stays, but IsRevive is
    // false.
    owner->RevivePercent = data.Value / 100.0f;
    if (cb) cb();
}

// ---- ReduceAccurate ----

void ReduceAccurate::EnemiesAction(const CardBattleData&, const DataAbility& data, CardBattle* card, CardBattle*,
                                   const Callback& cb) {
    AbilityEffect(*card, static_cast<int32_t>(ECardClass::Natural), true);
    // There is no second roll here: the one in Action decides for the whole board. The value is
    // assigned, not added, so firing again replaces the miss chance.
    card->MissChance = data.Value / 100.0f;
    AppliedOn(*card).missChance = true;
    if (cb) cb();
}

void ReduceAccurate::ResetAction(const DataAbility&) {
    for (Applied& a : applied_) {
        if (!a.card || !a.missChance) continue;
        a.card->MissChance = 0.0f;
        AbilityEffect(*a.card, static_cast<int32_t>(ECardClass::Natural), false);
    }
    applied_.clear();
}
