// ICardBattleController: what a battle card asks of the battle controller (GameBattle): the
// battle state, whose turn it is, the chosen attacker and target, the board lists and the end of
// a card's turn. GameBattle implements it; tests use a fake.
#pragma once

#include <vector>

class CardBattle;

class ICardBattleController {
public:
    virtual ~ICardBattleController() = default;

    // The battle exists and is in state Start (taps count only then).
    virtual bool IsBattleStart() const = 0;
    // True on the player's turn.
    virtual bool IsTurnPlayer() const = 0;
    virtual CardBattle* GetCurrentCardUser() const = 0;
    virtual void SetCurrentCardUser(CardBattle* card) = 0;
    virtual void SetCurrentCardEnemy(CardBattle* card) = 0;
    // The board cards of the side whose turn it is.
    virtual std::vector<CardBattle*> GetCurrentListCardSelected() const = 0;
    // The player's board cards.
    virtual std::vector<CardBattle*> GetPlayerBoardCards() const = 0;
    // Takes a dead card off its board list.
    virtual void RemoveCardOnBoard(CardBattle* card) = 0;
    // A card that took part in an exchange is done (EndTurnD(curCard, isCardUser)).
    virtual void EndTurnD(CardBattle* card, bool isCardUser) = 0;
};
