// Tolm::SpeechBubbleMouth: a character's mouth sprite that opens on every vowel its speech bubble
// reveals and closes closeDelay seconds after the last one. A run of vowels keeps it open.
//
// The sprite drawer is the world renderer on the same object; hiding it means disabling it. The object's scale as placed is the open
// scale; it starts closed and hidden. hideOnOpen (say, a closed-mouth drawing) is deactivated while
// the mouth is open.
//
//     auto* mouth = face->AddComponent<Tolm::SpeechBubbleMouth>();   // set speechBubble first
#pragma once

#include "framework/widgets/speech/speech_bubble.h"
#include "platform/component.h"
#include "platform/math/vector3.h"
#include "platform/object.h"
#include "platform/render/world_renderer.h"
#include "platform/ui/ui_event.h"

namespace Tolm {

class SpeechBubbleMouth : public platform::Component {
public:
    // The bubble whose vowels open the mouth (optional; read when the mouth wakes).
    platform::Ref<SpeechBubble> speechBubble;
    // Scale of the closed mouth.
    platform::Vector3 closedScale{0, 0, 0};
    // Seconds of the opening tween.
    float openSpeed = 0.025f;
    // Seconds of the closing tween, and the wait before the sprite is hidden.
    float closeSpeed = 0.02f;
    // Seconds the mouth stays open after the last vowel.
    float closeDelay = 0.05f;
    // Hidden while the mouth is open (optional).
    platform::Ref<platform::GameObject> hideOnOpen;
    // The object's own scale when it woke.
    platform::Vector3 openScale{1, 1, 1};
    // The sprite drawer of this object, taken when it wakes.
    platform::Ref<platform::render::WorldRenderer> spriteRenderer;

    // Shows the sprite, tweens to openScale and schedules the close after closeDelay.
    void OpenMouth();
    // Tweens to closedScale and schedules AfterClose after closeSpeed.
    void CloseMouth();
    // Hides the sprite and shows hideOnOpen again.
    void AfterClose();

    void Awake() override;
    // Stops listening to the bubble, which may outlive the mouth.
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void SetSpriteShown(bool shown);
    platform::ui::ListenerId vocalListener_ = 0;
    platform::Ref<SpeechBubble> listenedBubble_;
};

}  // namespace Tolm
