// CardMatch: a card of the match game, dealt in three copies that share one record. It falls onto
// the play area as a loose body, is dragged kinematic, shrinks to 0.6 in the tray, hops to a free
// slot when its own is taken, is thrown back onto the play area when the tray is full, and shrinks
// away when its set of three is removed.
#pragma once

#include <cstdint>

#include "minigames/base_card.h"
#include "platform/random.h"

class CardMatch : public BaseCard {
public:
    float forceRelease = 750.0f;
    float jumpDuration = 0.15f;
    float jumpPower = 1.0f;
    platform::Ease easeJump = platform::Ease::Linear;
    platform::Tween sq_jump;
    platform::Tween tw_combine;  // the match game never starts one
    platform::Tween tw_scale;
    int32_t OnSlot = -1;

    CardMatch() = default;
    CardMatch(const CardMatch& other);

    // The base set-up, then the picture on the back as well (shown); OnSlot -1; a free body with a
    // solid collider; then `cb`.
    void InitCard(const CardData& cardData, platform::Vector3 targetMove = platform::Vector3::zero,
                  Callback cb = nullptr) override;
    void SetColorBoder(const CardData::TexturePtr& texture);
    // The running scale tween killed; a new one to `scaleValue` over 0.2 s (out-sine), `callback`
    // at its end.
    void ScaleAnim(float scaleValue, Callback callback = nullptr);
    // The scale tween killed without its callback (a card leaving play must not come back).
    void KillScaleAnim();
    // Falls free at scale 1, in no slot.
    void OnReleaseGround() override;
    // A hop to the world point (at once while a combining move runs), `callback` at its end.
    void JumpAnim(platform::Vector3 target, Callback callback = nullptr);
    // The throw-back onto the play area: an impulse forward, a little sideways and up, and a spin;
    // drawn from `cosmetics`. OnSlot -1.
    void OnReleaseCard(platform::Random& cosmetics);
    // Its effect, then OnCompleteCardAnim(0.75, 0.6, 0.15).
    void OnCompleteCard();
    void OnCompleteCardAnim(float scaleOut, float scaleIn, float delayFade);
};
