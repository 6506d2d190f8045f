// LooseCard: what the combine game's pieces and the match game's cards share: a card that lies
// loose on the play area as a physics body, both faces showing its picture, dragged kinematic,
// lying in a slot as a trigger, hopping back to a slot, kicked back onto the play area, and
// shrinking away once it is done. CardCombine and CardMatch derive from it.
//
//   card->InitCard(data, at, cb);          // both faces the picture; a free body; OnSlot -1
//   card->OnReleaseCard(cosmetics);        // the kick out of a holder: forward, sideways, up, a spin
#pragma once

#include <cstdint>

#include "minigames/base_card.h"
#include "platform/random.h"

class LooseCard : public BaseCard {
public:
    float forceRelease = 750.0f;  // forward impulse of the kick
    float jumpDuration = 0.15f;
    float jumpPower = 1.0f;
    platform::Ease easeJump = platform::Ease::Linear;
    platform::Tween sq_jump;
    platform::Tween tw_combine;  // a joining move; once set, never cleared
    int32_t OnSlot = -1;         // the slot holding the card; -1 none

    LooseCard() = default;
    // A copy takes the settings, not the running motions.
    LooseCard(const LooseCard& other);

    // The base set-up, then the picture on the back as well (shown); OnSlot -1; a free body with a
    // solid collider; then `cb`.
    void InitCard(const CardData& cardData, platform::Vector3 targetMove = platform::Vector3::zero,
                  Callback cb = nullptr) override;
    // The class frame on the outline ("_backcard" and "_Fontcard").
    void SetColorBoder(const CardData::TexturePtr& texture);
    // A hop to the world point, `cb` at its end; once the card has ever joined, put there at once
    // (and no `cb`).
    void JumpAnim(platform::Vector3 target, Callback cb = nullptr);
    // The kick (the card has already been released to the ground): an impulse of forward x
    // forceRelease + right x an integer in [-15, 15) + up x [0, forceRelease / 3], and a 0.15 s
    // turn to a random angle about the vertical; OnSlot -1. Drawn from `cosmetics`.
    void OnReleaseCard(platform::Random& cosmetics);
    // Scale to scaleOut, then scaleIn (0.15 s each), then 0 after `delayFade` (0.15 s); linear.
    void OnCompleteCardAnim(float scaleOut, float scaleIn, float delayFade);
};
