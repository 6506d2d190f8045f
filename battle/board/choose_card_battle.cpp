/*
 * Turns a tap on a player's holder card into a placement on the board. Update polls ColliderTap,
 * OnTap filters the card and picks a path by the battle's state, and both paths run the battle's
 * FillCardGoToBoardUser as a routine. The initial choice reports through the battle's choice
 * count, the choice during play through its CheckTurnUser.
 */
#include "battle/board/choose_card_battle.h"

#include "battle/rules/battle_board_rule.h"
#include "battle/board/collider_tap.h"
#include "battle/board/game_battle.h"
#include "platform/tween/tweens.h"

void ChooseCardBattle::Awake() {
    if (!cardBattle) cardBattle = GetComponent<CardBattle>();
}

void ChooseCardBattle::Update() {
    if (ColliderTap::IsPressed(gameObject())) OnTap();
}

void ChooseCardBattle::RemapReferences(const platform::CloneMap& map) { map.Remap(cardBattle); }

GameBattle* ChooseCardBattle::Battle() const {
    // The battle made this card and owns its hierarchy, so a live card has a live controller.
    return cardBattle ? dynamic_cast<GameBattle*>(cardBattle->links.controller) : nullptr;
}

void ChooseCardBattle::OnTap() {
    if (!cardBattle || !cardBattle->isCardUser || cardBattle->isCardOnGround) return;
    GameBattle* gb = Battle();
    if (!gb) return;
    switch (gb->battleState) {
        case EBattleState::ChooseCardGameplay:
            // Needs isCardChoose as well, so a holder card not marked for choosing ignores the
            // tap.
            if (cardBattle->isCardChoose) CheckTurnUser(*gb);
            break;
        case EBattleState::ChooseCardInit:
            // isSelecting makes a second tap on the same card count for nothing.
            if (!isSelecting) InitCardFirstToBoard(*gb);
            break;
        default:
            break;
    }
}

void ChooseCardBattle::InitCardFirstToBoard(GameBattle& gb) {
    isSelecting = true;
    gb.SetCountChooseCard(gb.CountChooseCard() + 1);
    StartRoutine(gb.FillCardGoToBoardUser(cardBattle, {}, {}));
}

void ChooseCardBattle::CheckTurnUser(GameBattle& gb) {
    if (gb.GetPlayerBoardCards().size() >= static_cast<size_t>(BattleBoardRule::kBoardSlots)) return;
    CardBattle& card = *cardBattle;
    // Stopped where they are: the jump onto the slot starts from the card's current pose.
    platform::Tweens::Kill(&card.transform());
    platform::Tweens::Kill(&card);
    card.transform().SetLocalScale(platform::Vector3(1, 1, 1));
    // Held as a Ref because the placement may finish after the battle is gone.
    platform::Ref<GameBattle> battle(&gb);
    StartRoutine(gb.FillCardGoToBoardUser(
        cardBattle,
        [battle](bool) {
            if (!battle) return;
            bool holderEmpty = true;
            for (const GameBattle::CardRef& held : battle->listCardUserOnHolder) {
                if (held && !platform::IsMissingOrDestroyed(held.Get())) holderEmpty = false;
            }
            const bool boardFull =
                battle->GetPlayerBoardCards().size() >= static_cast<size_t>(BattleBoardRule::kBoardSlots);
            // Runs only when nothing more can be placed. With one card on the board and two in the
            // holder, the first tap leaves 2 and 1, so the choice stays open; the second fills the
            // board.
            if (holderEmpty || boardFull) battle->CheckTurnUser();
        },
        {}));
}
