/*
 * Carries one card ability from trigger to undo. Trigger compares the incoming trigger with the
 * stored record, and Action passes a copy of that record to an action object made on the first
 * firing. The record is also the live state: clearing it ends the ability, while the EAbility
 * member keeps the original kind.
 */
#include "battle/abilities/card_ability_action.h"

#include "battle/abilities/abi_actions.h"
#include "battle/board/card_battle.h"
#include "battle/seams/i_card_battle_controller.h"
#include "platform/clone_map.h"
#include "platform/engine.h"
#include "platform/game_object.h"

namespace {

std::unique_ptr<AbiAction> MakeAction(EAbility kind) {
    switch (kind) {
        case EAbility::Damage: return std::make_unique<Damage>();
        case EAbility::Hp: return std::make_unique<Hp>();
        case EAbility::DoubleAttack: return std::make_unique<DoubleAttack>();
        case EAbility::Shield: return std::make_unique<Shield>();
        case EAbility::Revive: return std::make_unique<Revive>();
        case EAbility::ReduceAccurate: return std::make_unique<ReduceAccurate>();
    }
    // Reached only by a number outside the enumerators; such a kind acts as Damage.
    return std::make_unique<Damage>();
}

}  // namespace

// action_ is left out, so a copy makes its own on its first firing. _cardBattle still names the
// source's owner until RemapReferences runs.
CardAbilityAction::CardAbilityAction(const CardAbilityAction& other)
    : platform::Component(other),
      EAbility(other.EAbility),
      _baseBattleData(other._baseBattleData),
      _dataAbility(other._dataAbility),
      _cardBattle(other._cardBattle),
      currentTurn(other.currentTurn) {}

CardAbilityAction* CardAbilityAction::AddTo(CardBattle& card, const DataAbility& dataAbility) {
    auto* ability = card.gameObject().AddComponent<CardAbilityAction>();
    ability->InitAction(&card, dataAbility);
    return ability;
}

void CardAbilityAction::InitAction(CardBattle* cardBattle, const DataAbility& dataAbility) {
    _cardBattle = cardBattle;
    _dataAbility = dataAbility;
    EAbility = dataAbility.EAbility;
    if (cardBattle) _baseBattleData = cardBattle->BaseBattleData;
    currentTurn = dataAbility.ActionDuration;
}

void CardAbilityAction::Trigger(::EAction eAction, CardBattle* other) {
    if (CanEnterAction(eAction)) Action(_dataAbility, other);
}

// The record is taken by value because Trigger passes _dataAbility, which the revive callback may
// clear while the action is still using it.
void CardAbilityAction::Action(DataAbility dataAbility, CardBattle* cardBattle) {
    if (!_cardBattle) return;
    if (!action_) action_ = MakeAction(EAbility);
    IAbiAction::Callback cb;
    if (EAbility == ::EAbility::Revive) {
        // A revive ability is spent once it has armed its card.
        platform::Ref<CardAbilityAction> self(this);
        // The callback holds a Ref and tests it, since it may run after this component is gone.
        cb = [self] {
            if (self) self->_dataAbility = DataAbility{};
        };
    }
    ICardBattleController* controller = _cardBattle->links.controller;
    platform::Random& rules = controller ? controller->RulesRandom() : platform::Engine::Current().Random();
    action_->Action(dataAbility, _baseBattleData, _cardBattle.Get(), cardBattle, cb, rules);
}

void CardAbilityAction::ResetAction(const DataAbility& dataAbility) {
    if (dataAbility.EAbility == EAbility && action_) action_->ResetAction(dataAbility);
}

void CardAbilityAction::OnEndRound() {
    // Leaves whole-battle abilities (duration 0) and spent records alone. With duration 2, the
    // first call leaves currentTurn at 1 and the second brings it to 0 and undoes the effect.
    if (_dataAbility.ActionDuration < 1) return;
    currentTurn -= 1;
    if (currentTurn > 0) return;
    // The undo must come before the clear: a cleared record reads as Damage, so ResetAction would
    // turn away a Shield ability.
    ResetAction(_dataAbility);
    _dataAbility = DataAbility{};
}

// Calls the action object directly, because the kind test in ResetAction would reject a spent
// Revive record, whose kind now reads Damage.
void CardAbilityAction::OnCardDeath() {
    // Whatever it still holds on any card goes back, once (the records are forgotten on undo).
    if (action_) action_->ResetAction(_dataAbility);
}
