// ICardBattleController: what a battle card and its abilities ask of the battle controller
// (GameBattle): the battle state, whose turn it is, the chosen attacker and target, the board
// lists, the end of a card's turn and the battle's two random streams. GameBattle implements it;
// tests use a fake.
#pragma once

#include <vector>

class CardBattle;

namespace platform {
class Random;
}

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
    // The board cards of the player's side or the opponent's, in placing order.
    virtual std::vector<CardBattle*> GetBoardCards(bool playerSide) const = 0;
    // The strongest or weakest card (current damage, the first on ties) of the opponent's board
    // (isGetEnemy) or the player's; null for an empty board.
    virtual CardBattle* GetCardMinMaxCard(bool isGetEnemy, bool isStrongest) const = 0;
    // Takes a dead card off its board list.
    virtual void RemoveCardOnBoard(CardBattle* card) = 0;
    // A card that took part in an exchange is done (EndTurnD(curCard, isCardUser)).
    virtual void EndTurnD(CardBattle* card, bool isCardUser) = 0;
    // The battle's rules stream (misses, ability chances) and its cosmetics stream (voices,
    // effects): separate, so a look never changes an outcome.
    virtual platform::Random& RulesRandom() = 0;
    virtual platform::Random& CosmeticRandom() = 0;
};
