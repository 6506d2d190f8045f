// ICardAbilityAction: one ability of a battle card as the card drives it: the triggers the card
// forwards and the turn countdown. The ability component (CardAbilityAction) implements it; the
// card creates one per DataAbility through CardBattleLinks::createAbilityAction.
#pragma once

class CardBattle;

class ICardAbilityAction {
public:
    virtual ~ICardAbilityAction() = default;

    // Trigger news; `other` is the other card of the exchange, or null.
    virtual void OnActionShowUp(CardBattle* other) = 0;
    virtual void OnActionAttack(CardBattle* other) = 0;
    virtual void OnActionDefend(CardBattle* other) = 0;
    virtual void OnActionKill(CardBattle* other) = 0;
    virtual void OnActionDeath(CardBattle* other) = 0;
    // A new turn began with the owner on the board.
    virtual void OnEndRound() = 0;
    // The owner's death has completed.
    virtual void OnCardDeath() = 0;
};
