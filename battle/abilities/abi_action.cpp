/*
 * Carries an ability from its chance roll to its undo. Action picks the cards and hands each one
 * to a target operation that the derived kinds override. Those operations log their changes
 * through AppliedOn, and ResetAction walks that log to reverse them. Action also stores the random
 * source used by Roll, so Roll returns false until Action has been called with an owner.
 */
#include "battle/abilities/abi_action.h"

#include <algorithm>

#include "battle/board/card_battle.h"
#include "battle/seams/i_card_battle_controller.h"
#include "framework/audio/audio_manager.h"
#include "platform/random.h"

namespace {

void Sound(const char* clip) { AudioManager::Instance()->PlayBattle(clip); }

// The owner's board (own) or the other one; without a controller the owner stands alone.
std::vector<CardBattle*> Board(CardBattle& owner, bool own) {
    if (!owner.links.controller) return own ? std::vector<CardBattle*>{&owner} : std::vector<CardBattle*>{};
    // Turns "own side" into the user flag the controller takes: for an owner with isCardUser
    // false, own gives false and the other side gives true. The vector is returned by value, so
    // board changes during a loop do not alter which cards it visits.
    return owner.links.controller->GetBoardCards(own == owner.isCardUser);
}

}  // namespace

void AbiAction::Action(const DataAbility& dataAbility, const CardBattleData& baseBattleData, CardBattle* cardOwner,
                       CardBattle* cardTarget, const Callback& cb, platform::Random& rules) {
    if (!cardOwner) return;
    rules_ = &rules;
    // One roll covers all targets, so a board-wide ability reaches every card or none. At 25
    // percent, 0.20 passes and 0.30 stops here, before any sound or CardBuff entry.
    if (!(rules.Value() <= static_cast<float>(dataAbility.ActionPercent) / 100.0f)) return;
    switch (dataAbility.TargetType) {
        case 0:
            AddCardBuff(cardOwner);
            Sound("battle_card_buff_single");
            SelfAction(baseBattleData, dataAbility, cardOwner, cardTarget, cb);
            break;
        case 1:
            Sound("battle_card_buff_all");
            for (CardBattle* card : Board(*cardOwner, true)) {
                AddCardBuff(card);
                AlliesAction(baseBattleData, dataAbility, card, cardTarget, cb);
            }
            break;
        case 2: {
            CardBattle* strongest = cardOwner->links.controller
                                        ? cardOwner->links.controller->GetCardMinMaxCard(cardOwner->isCardUser, true)
                                        : nullptr;
            Sound("battle_card_debuff_single");
            if (!strongest) break;
            AddCardBuff(strongest);
            StrongestEnemyAction(baseBattleData, dataAbility, strongest, cardTarget, cb);
            break;
        }
        case 3:
            Sound("battle_card_debuff_all");
            for (CardBattle* card : Board(*cardOwner, false)) {
                AddCardBuff(card);
                EnemiesAction(baseBattleData, dataAbility, card, cardTarget, cb);
            }
            break;
        case 4:
            // Only the Attack and Defend triggers pass another card (the table check refuses the rest).
            if (!cardTarget) break;
            AddCardBuff(cardTarget);
            Sound("battle_card_debuff_single");
            TargetAction(baseBattleData, dataAbility, cardOwner, cardTarget, cb);
            break;
        default:
            break;
    }
}

void AbiAction::AddCardBuff(CardBattle* cardBattle) {
    if (!cardBattle) return;
    // Cards are matched by address, so repeated firings on one card keep a single entry.
    const bool known = std::any_of(CardBuff.begin(), CardBuff.end(),
                                   [cardBattle](const platform::Ref<CardBattle>& c) { return c.Unchecked() == cardBattle; });
    if (!known) CardBuff.emplace_back(cardBattle);
}

AbiAction::Applied& AbiAction::AppliedOn(CardBattle& card) {
    for (Applied& a : applied_) {
        if (a.card.Unchecked() == &card) return a;
    }
    // Adding a record can move the others in memory, so a reference returned earlier must not be
    // used after a call for another card.
    applied_.push_back(Applied{platform::Ref<CardBattle>(&card)});
    return applied_.back();
}

bool AbiAction::Roll(const DataAbility& dataAbility) {
    return rules_ && rules_->Value() <= static_cast<float>(dataAbility.ActionPercent) / 100.0f;
}

void AbiAction::ResetAction(const DataAbility& dataAbility) {
    (void)dataAbility;
    for (Applied& a : applied_) {
        if (!a.card) continue;
        CardBattle& card = *a.card;
        // Takes back the summed movement of all firings in one call: debuffs of -20 and -16 are
        // undone as -36.
        if (a.damage != 0 || a.hp != 0) card.UndoAbilityChange(a.damage, a.damageCache, a.hp, a.hpCache);
        if (a.doubleAttack) card.IsDoubleAttack = false;
    }
    applied_.clear();
}
