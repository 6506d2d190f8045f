// CardMatch: a card of the match game, dealt in three copies that share one record. A loose card
// (falls, is dragged, hops to a free slot, is thrown back onto the play area when the tray is full,
// see LooseCard) that shrinks to 0.6 in the tray and shrinks away when its set of three is removed.
#pragma once

#include "minigames/internal/loose_card.h"

class CardMatch : public LooseCard {
public:
    platform::Tween tw_scale;

    CardMatch() = default;
    // A copy takes the settings, not the running scale tween.
    CardMatch(const CardMatch& other) : LooseCard(other) {}

    // The running scale tween killed; a new one to `scaleValue` over 0.2 s (out-sine), `callback`
    // at its end.
    void ScaleAnim(float scaleValue, Callback callback = nullptr);
    // The scale tween killed without its callback (a card leaving play must not come back).
    void KillScaleAnim();
    // Falls free at scale 1, in no slot.
    void OnReleaseGround() override;
    // Its effect, then OnCompleteCardAnim(0.75, 0.6, 0.15).
    void OnCompleteCard();
};
