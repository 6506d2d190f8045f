// The six ability kinds (EAbility), each an AbiAction that overrides the target operations it
// acts through; any other pairing of kind and target does nothing beyond the sound and the
// CardBuff entry. Amounts are CardDataManager::ReturnValue of the reference value (DamageRule):
// a percentage cut toward zero for ValueType 0, else the Value itself. A change of attack or
// health lands in the card's values at once; its count-up only animates the text.
//
//   Damage          self: + of the owner's base attack (also into the cache with duration 0);
//                   own board: + of each card's base attack; strongest enemy, other board,
//                   target: - of that card's current attack (never below 0).
//   Hp              the same on health: base health everywhere; the live health moves too.
//   DoubleAttack    self: a second roll decides IsDoubleAttack; its undo clears it.
//   Shield          self: a second roll decides BlockPercent = Value / 100 (with the class's
//                   shield effect); its undo sets the block back to 0.
//   Revive          self: a second roll arms IsRevive with RevivePercent = Value / 100; the
//                   ability is then spent (its completion); nothing to undo.
//   ReduceAccurate  other board: MissChance = Value / 100 on each card (the Natural effect);
//                   its undo sets the miss chance back to 0.
#pragma once

#include "battle/abilities/abi_action.h"

// The stat a Damage or Hp action moves.
enum class AbiStat { Attack, Health };

// Damage and Hp: the same five target operations on one stat.
template <AbiStat Stat>
class StatAction final : public AbiAction {
public:
    void SelfAction(const CardBattleData&, const DataAbility&, CardBattle*, CardBattle*, const Callback&) override;
    void AlliesAction(const CardBattleData&, const DataAbility&, CardBattle*, CardBattle*, const Callback&) override;
    void StrongestEnemyAction(const CardBattleData&, const DataAbility&, CardBattle*, CardBattle*,
                              const Callback&) override;
    void EnemiesAction(const CardBattleData&, const DataAbility&, CardBattle*, CardBattle*, const Callback&) override;
    void TargetAction(const CardBattleData&, const DataAbility&, CardBattle*, CardBattle*, const Callback&) override;

private:
    // Moves the stat of `card` by `delta`, records what moved, then `cb`.
    void Change(CardBattle& card, int32_t delta, bool intoCache, const Callback& cb);
};
using Damage = StatAction<AbiStat::Attack>;
using Hp = StatAction<AbiStat::Health>;

class DoubleAttack final : public AbiAction {
public:
    void SelfAction(const CardBattleData&, const DataAbility&, CardBattle*, CardBattle*, const Callback&) override;
};

class Shield final : public AbiAction {
public:
    void SelfAction(const CardBattleData&, const DataAbility&, CardBattle*, CardBattle*, const Callback&) override;
    void ResetAction(const DataAbility& dataAbility) override;
};

class Revive final : public AbiAction {
public:
    void SelfAction(const CardBattleData&, const DataAbility&, CardBattle*, CardBattle*, const Callback&) override;
    void ResetAction(const DataAbility&) override {}
};

class ReduceAccurate final : public AbiAction {
public:
    void EnemiesAction(const CardBattleData&, const DataAbility&, CardBattle*, CardBattle*, const Callback&) override;
    void ResetAction(const DataAbility& dataAbility) override;
};
