// ChooseCardBattle: the tap handler on every battle card that puts a player card from the holder
// onto the board: in the initial choice (three taps, each on a card not tapped before) and during
// play (refilling free slots while the player's board has fewer than three cards).
//
// It sits beside CardBattle on the battle card template. The battle is the card's controller (the
// GameBattle that made it); a card without one ignores taps. Taps arrive through ColliderTap in
// Update; tests may call OnTap directly.
#pragma once

#include "battle/board/card_battle.h"
#include "platform/component.h"
#include "platform/object.h"

class GameBattle;

class ChooseCardBattle : public platform::Component {
public:
    bool isSelecting = false;              // tapped in the initial choice; never cleared
    platform::Ref<CardBattle> cardBattle;  // the battle card on the same object

    void Awake() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // The tap: a player holder card goes to the board, by the battle's state (ChooseCardInit or
    // ChooseCardGameplay); anything else is ignored.
    void OnTap();
    // Initial choice: marks the card, counts the choice (the third ends it) and places the card.
    void InitCardFirstToBoard(GameBattle& gb);
    // During play: places the card when the player's board has a free place; when the holder is then
    // empty or the board full, the battle's turn check runs.
    void CheckTurnUser(GameBattle& gb);

private:
    GameBattle* Battle() const;
};
