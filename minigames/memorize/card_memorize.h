// CardMemorize: a card of the memorize game. Dealt face up, it slides onto its grid point, stays
// face up for a look, then turns face down (half a turn about its local forward axis) and only then
// takes taps. A tap turns it face up; a wrong pair shakes and turns face down again; a found pair
// flies to a meeting point and vanishes. Every motion is a tween of the card and every delay a
// routine of the card itself, so a skip of the controller does not stop them.
//
// Timeline of a deal with the defaults: 0 s the slide starts (its show sound at 0.2 s), 1 s on its
// point, 3 s the turn face down starts, 4 s face down: `cb` runs (the controller puts the card on
// the "Card" layer: tappable).
#pragma once

#include "minigames/base_card.h"
#include "platform/audio/audio_clip.h"

class MemorizeCardController;

class CardMemorize : public BaseCard {
public:
    float startMoveDuration = 1.0f;
    platform::Ease easeStartMove = platform::Ease::Linear;
    float delayFlip = 2.0f;       // face up after arriving
    float flipDuration = 1.0f;
    platform::Ease easeFlip = platform::Ease::Linear;
    float upCard = 2.0f;          // the local height of a flip's rise
    platform::Ease easeUp = platform::Ease::Linear;
    float shakeDuration = 0.5f;
    platform::Ease easeShake = platform::Ease::Linear;
    float doneDuration = 0.5f;    // a speed: units per second of the flight after a found pair
    platform::Ease easeDone = platform::Ease::Linear;
    float delayDone = 0.25f;
    float upDuration = 0.0f;      // half of flipDuration, set by InitCard
    platform::Ref<MemorizeCardController> memController;

    CardMemorize() = default;
    CardMemorize(const CardMemorize& other) = default;

    float GetFlipDuration() const { return flipDuration; }
    float GetDelayFlip() const { return delayFlip; }
    float GetStartMove() const { return startMoveDuration; }

    // Deals the card onto `targetMove` (local); `cb` once it has turned face down.
    void InitCard(const CardData& cardData, platform::Vector3 targetMove = platform::Vector3::zero,
                  Callback cb = nullptr) override;
    // Turns to `angle` degrees about the local forward axis (0 face up, 180 face down), rising to
    // upCard in the first half and landing in the second; the flip sound.
    void FlipCard(float angle);
    // A wrong pair: a shake, then tappable again and turning face down.
    void OnActionFail();
    void OnFail() { OnActionFail(); }
    // A found pair: after delayDone, ActionDone.
    void OnDone(platform::Vector3 targetMove, bool active, Callback done);
    // A little pulse, the flight to `targetMove` (local, speed based, 0.3 s later); on arrival
    // active or not as `active` says; the active card then runs `done`, plays the pair sound and
    // its effect and shrinks away.
    void ActionDone(platform::Vector3 targetMove, bool active, Callback done);

    void RemapReferences(const platform::CloneMap& map) override;

private:
    void Play(const platform::AudioClipRef& clip);
};
