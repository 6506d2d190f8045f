// IAbiAction: the five target operations of one ability kind: on the card itself, on each card
// of its own board, on the strongest card of the other board, on each card of the other board and
// on the other card of the exchange. Each takes the owner's base values, the ability's record,
// the card acted on (`cardOwner`: the owner for self and target, each chosen card otherwise), the
// other card of the trigger (`cardTarget`) and a completion (`cb`, may be empty).
#pragma once

#include <functional>

#include "battle/board/card_battle_data.h"
#include "battle/abilities/data_ability.h"

class CardBattle;

class IAbiAction {
public:
    using Callback = std::function<void()>;
    virtual ~IAbiAction() = default;

    virtual void SelfAction(const CardBattleData& baseBattleData, const DataAbility& dataAbility, CardBattle* cardOwner,
                            CardBattle* cardTarget, const Callback& cb) = 0;
    virtual void AlliesAction(const CardBattleData& baseBattleData, const DataAbility& dataAbility,
                              CardBattle* cardOwner, CardBattle* cardTarget, const Callback& cb) = 0;
    virtual void StrongestEnemyAction(const CardBattleData& baseBattleData, const DataAbility& dataAbility,
                                      CardBattle* cardOwner, CardBattle* cardTarget, const Callback& cb) = 0;
    virtual void EnemiesAction(const CardBattleData& baseBattleData, const DataAbility& dataAbility,
                               CardBattle* cardOwner, CardBattle* cardTarget, const Callback& cb) = 0;
    virtual void TargetAction(const CardBattleData& baseBattleData, const DataAbility& dataAbility,
                              CardBattle* cardOwner, CardBattle* cardTarget, const Callback& cb) = 0;
};
