// Folder battle/abilities: the card abilities of the battle: the ability asset and its loader, the six
// ability kinds (abi_actions.h) and their triggers. Road: a battle card's set-up adds one
// CardAbilityAction per ability record; the card forwards each trigger to it.
//
// CardAbilityAction: one ability of a battle card, a component on the card's object. It listens to
// one trigger (EAction), and when the trigger comes it fires the action object of its kind
// (EAbility, abi_actions.h) with a copy of its record: chance roll, targets, effect.
//
//   CardAbilityAction* ability = CardAbilityAction::AddTo(card, record);   // what the card's set-up does
//   ability->OnActionAttack(defender);                                      // forwarded by the card
//
// Life: live from the card's set-up until it is spent or its card is released. A timed ability
// (ActionDuration >= 1) counts down at each turn start its card spends on the board and, at 0,
// takes back its effects and is spent (its record cleared to zeros: trigger ShowUp, chance 0,
// duration 0, so it never fires again in practice). A revive ability is spent once it has armed
// its card. When the owner's death completes every ability takes back what it still holds (an
// ally buff or an enemy debuff never outlives the card that gave it); each undo runs at most once.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/abilities/abi_action.h"
#include "battle/board/card_battle_data.h"
#include "battle/abilities/data_ability.h"
#include "battle/abilities/i_card_ability_action.h"
#include "platform/component.h"
#include "platform/object.h"

class CardAbilityAction : public platform::Component, public ICardAbilityAction {
public:
    ::EAbility EAbility = ::EAbility::Damage;  // fixed at initialisation
    CardBattleData _baseBattleData;            // the owner's base values at initialisation
    DataAbility _dataAbility;                  // cleared to zeros when the ability is spent
    platform::Ref<CardBattle> _cardBattle;     // the owner
    int32_t currentTurn = 0;                   // rounds left

    CardAbilityAction() = default;
    // A copy keeps the record and the owner, not the action object (it has fired nothing yet).
    CardAbilityAction(const CardAbilityAction& other);

    // Adds the component to the card's object and initialises it.
    static CardAbilityAction* AddTo(CardBattle& card, const DataAbility& dataAbility);

    void InitAction(CardBattle* cardBattle, const DataAbility& dataAbility);
    bool CanEnterAction(::EAction eAction) const { return _dataAbility.EAction == eAction; }
    // Fires the action object of this kind (made on first use) against `cardBattle`.
    void Action(DataAbility dataAbility, CardBattle* cardBattle);
    // The action object's undo when `dataAbility` is of this kind and it ever fired.
    void ResetAction(const DataAbility& dataAbility);
    // The action object, or null before the first firing.
    AbiAction* ActionObject() const { return action_.get(); }

    // ---- ICardAbilityAction ----
    void OnActionShowUp(CardBattle* other) override { Trigger(::EAction::ShowUp, other); }
    void OnActionAttack(CardBattle* other) override { Trigger(::EAction::Attack, other); }
    void OnActionDefend(CardBattle* other) override { Trigger(::EAction::Defend, other); }
    void OnActionKill(CardBattle* other) override { Trigger(::EAction::Kill, other); }
    void OnActionDeath(CardBattle* other) override { Trigger(::EAction::Death, other); }
    void OnEndRound() override;
    void OnCardDeath() override;

    void RemapReferences(const platform::CloneMap& map) override { map.Remap(_cardBattle); }

private:
    void Trigger(::EAction eAction, CardBattle* other);

    std::unique_ptr<AbiAction> action_;
};
