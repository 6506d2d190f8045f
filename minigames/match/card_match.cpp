/*
 * Runs a match card's scale changes through a single tween: ScaleAnim kills the running one first,
 * so two tweens never pull on the scale together.
 */
#include "minigames/match/card_match.h"

void CardMatch::ScaleAnim(float scaleValue, Callback callback) {
    KillScaleAnim();
    tw_scale = TW_Scale(platform::Vector3::one * scaleValue, 0.2f, platform::Ease::OutSine, 0.0f, std::move(callback));
}

void CardMatch::KillScaleAnim() {
    tw_scale.Kill(false);
    tw_scale = {};
}

void CardMatch::OnReleaseGround() {
    BaseCard::OnReleaseGround();
    ScaleAnim(1.0f);
    OnSlot = -1;
}

void CardMatch::OnCompleteCard() {
    if (VFXDone) VFXDone->Play();
    OnCompleteCardAnim(0.75f, 0.6f, 0.15f);
}
