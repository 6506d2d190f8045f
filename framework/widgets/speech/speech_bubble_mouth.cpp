/*
 * Turns the bubble's vowel events into a short open and close cycle built from scale tweens and
 * two named delayed calls. OpenMouth schedules CloseMouth, which schedules AfterClose, and each
 * new vowel cancels whatever is pending and starts over.
 */
#include "framework/widgets/speech/speech_bubble_mouth.h"

#include "framework/tween/tweener.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace Tolm {

namespace {
constexpr const char* kCloseMouth = "CloseMouth";
constexpr const char* kAfterClose = "AfterClose";
}  // namespace

void SpeechBubbleMouth::Awake() {
    spriteRenderer = GetComponent<platform::render::WorldRenderer>();
    SetSpriteShown(false);
    // Read before the closed scale is applied, or the open scale would be lost.
    openScale = transform().LocalScale();
    transform().SetLocalScale(closedScale);
    if (SpeechBubble* bubble = speechBubble.Get()) {
        vocalListener_ = bubble->onVocal.AddListener([this] { OpenMouth(); });
        // Remembered apart from the public speechBubble, which may be reassigned, so OnDestroy
        // unsubscribes from the bubble that holds the listener.
        listenedBubble_ = bubble;
    }
}

void SpeechBubbleMouth::OnDestroy() {
    if (SpeechBubble* bubble = listenedBubble_.Get()) bubble->onVocal.RemoveListener(vocalListener_);
    listenedBubble_ = nullptr;
}

void SpeechBubbleMouth::OpenMouth() {
    SetSpriteShown(true);
    Tweener::ScaleToQuad(&transform(), openScale, openSpeed);
    // Timers left from an earlier vowel would close the mouth too early. With the defaults a vowel
    // at 0 s closes from 0.05 s and hides at 0.07 s; another at 0.02 s moves these to 0.07 s and
    // 0.09 s.
    CancelInvoke(kCloseMouth);
    CancelInvoke(kAfterClose);
    Invoke(kCloseMouth, closeDelay, [this] { CloseMouth(); });
    if (platform::GameObject* other = hideOnOpen.Get()) other->SetActive(false);
}

void SpeechBubbleMouth::CloseMouth() {
    Tweener::ScaleToQuad(&transform(), closedScale, closeSpeed);
    CancelInvoke(kAfterClose);
    Invoke(kAfterClose, closeSpeed, [this] { AfterClose(); });
}

void SpeechBubbleMouth::AfterClose() {
    SetSpriteShown(false);
    if (platform::GameObject* other = hideOnOpen.Get()) other->SetActive(true);
}

void SpeechBubbleMouth::SetSpriteShown(bool shown) {
    if (platform::render::WorldRenderer* sprite = spriteRenderer.Get()) sprite->SetEnabled(shown);
}

void SpeechBubbleMouth::RemapReferences(const platform::CloneMap& map) {
    map.Remap(speechBubble);
    map.Remap(hideOnOpen);
    map.Remap(spriteRenderer);
}

}  // namespace Tolm
