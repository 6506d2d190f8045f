/*
 * Plays a card's motions as tweens and delayed routines that overlap instead of waiting on one
 * another, so the order on screen comes from durations that must agree. The deal sets the
 * half-flip time that later flips use, and a found pair goes from its delay to a flight after
 * which only the card left active reports back.
 */
#include "minigames/memorize/card_memorize.h"

#include "minigames/internal/world_parts.h"
#include "minigames/memorize/memorize_card_controller.h"
#include "platform/tween/tweens.h"

void CardMemorize::InitCard(const CardData& cardData, platform::Vector3 targetMove, Callback cb) {
    // The base gets no callback, since cb belongs to the end of the turn face down that is started
    // further below.
    BaseCard::InitCard(cardData, targetMove, nullptr);
    upDuration = flipDuration * 0.5f;
    TW_LocalMove(targetMove, startMoveDuration, easeStartMove);
    StartRoutine(IE_DelayAction(0.2f * startMoveDuration, [this] {
        if (memController) Play(memController->sfxCardShow);
    }));
    StartRoutine(IE_DelayAction(delayFlip + startMoveDuration, [this, cb] {
        FlipCard(180.0f);
        StartRoutine(IE_DelayAction(flipDuration, cb));
    }));
}

void CardMemorize::FlipCard(float angle) {
    if (memController) Play(memController->sfxFlipCard);
    TW_LocalMoveY(upCard, upDuration, easeUp);
    TW_Rotate({0, 0, angle}, flipDuration, easeFlip);
    // The last argument holds the descent back until the rise has ended: with a 1 s flip the card
    // rises until 0.5 s and lands at 1 s, together with the end of the turn.
    TW_LocalMoveY(0.0f, upDuration, easeUp, upDuration);
}

void CardMemorize::OnActionFail() {
    TW_ShakeRotate(shakeDuration, {0, 15, 0}, easeShake);
    StartRoutine(IE_DelayAction(shakeDuration, [this] {
        SetLayer(MiniGameWorldParts::kCardLayer);
        FlipCard(180.0f);
    }));
}

void CardMemorize::OnDone(platform::Vector3 targetMove, bool active, Callback done) {
    StartRoutine(IE_DelayAction(delayDone, [this, targetMove, active, done] { ActionDone(targetMove, active, done); }));
}

void CardMemorize::ActionDone(platform::Vector3 targetMove, bool active, Callback done) {
    const platform::Vector3 scale = transform().LocalScale();
    platform::Sequence pulse = platform::Tweens::NewSequence();
    pulse.Append(TW_Scale(scale * 1.15f, 0.15f, platform::Ease::Linear)).Append(TW_Scale(scale, 0.15f, platform::Ease::Linear));
    pulse.SetTarget(&transform());
    // The 0.3 s wait equals the two 0.15 s pulse steps, so the flight starts as the pulse ends.
    // With active false the card is switched off on arrival and done does not run.
    TW_LocalMove(targetMove, doneDuration, easeDone, /*isSpeedBase=*/true, 0.3f, [this, active, done] {
        gameObject().SetActive(active);
        if (!active) return;
        if (done) done();
        if (memController) Play(memController->sfxPairSuccess);
        if (VFXDone) VFXDone->Play();
        TW_Scale(platform::Vector3::zero, 0.25f, platform::Ease::Linear);
    });
}

void CardMemorize::Play(const platform::AudioClipRef& clip) {
    if (memController) memController->PlayEffect(clip);
}

void CardMemorize::RemapReferences(const platform::CloneMap& map) {
    BaseCard::RemapReferences(map);
    map.Remap(memController);
}
