/*
 * Keeps the logical state (isActive) apart from the object's active state: an animated close
 * clears the first at once, the second only when a tween arrives. With a tween present, close
 * hands over to closeNoDisable, and the listeners wired by OnAfterDeserialize later call
 * Deactivate. Wiring must therefore come before an animated close, or nothing here deactivates the
 * object when the tween ends.
 */
#include "framework/quarn_engine/ui/ui_element.h"

#include "platform/game_object.h"

namespace QuarnEngine::UI {

// The wires are left empty: with a copied listener id, the clone's first Unwire would take the
// listener off the original's player.
UIElement::UIElement(const UIElement& other)
    : platform::Component(other),
      IBackBehaviour(other),
      localTweenShow(other.localTweenShow),
      tweenClose(other.tweenClose),
      _onShowSceneEvent(other._onShowSceneEvent),
      _onHideSceneEvent(other._onHideSceneEvent),
      onShowEvent(other.onShowEvent),
      onHideEvent(other.onHideEvent),
      isActive(other.isActive),
      RegisterOnBack(other.RegisterOnBack),
      indexLayer(other.indexLayer) {}

void UIElement::show(bool imediately) {
    isActive = true;
    if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
    if (!localTweenShow) return;
    if (imediately) {
        localTweenShow->PlayForward();
        localTweenShow->SetNormalizedTime(1.0f);
        return;
    }
    // Cut off a close in progress: both animations start over.
    if (tweenClose) {
        tweenClose->Reset();
        localTweenShow->Reset();
    }
    localTweenShow->PlayForward();
}

void UIElement::close() {
    // Without a tween to play the element simply goes; otherwise the tween's end deactivates it.
    if (!tweenClose && !localTweenShow) {
        isActive = false;
        if (gameObject().ActiveSelf()) gameObject().SetActive(false);
        return;
    }
    closeNoDisable();
}

void UIElement::close(bool imediately) {
    if (!imediately) return;
    isActive = false;
    // The closed pose is the end of tweenClose (1.0) but the beginning of localTweenShow (0.0), so
    // each branch jumps to its own side and raises the matching arrival.
    if (tweenClose) {
        tweenClose->Stop();
        tweenClose->SetNormalizedTime(1.0f);
        tweenClose->RaiseArriveAtEnd();
    } else if (localTweenShow) {
        localTweenShow->Stop();
        localTweenShow->SetNormalizedTime(0.0f);
        localTweenShow->RaiseArriveAtBeginning();
    }
    // Needed when there is no tween, or when its arrival was not wired.
    gameObject().SetActive(false);
}

void UIElement::closeNoDisable() {
    isActive = false;
    if (!gameObject().ActiveSelf()) return;
    if (tweenClose) {
        tweenClose->Reset();
        tweenClose->Play();
    } else if (localTweenShow) {
        localTweenShow->PlayBackward();
    }
}

void UIElement::ShowBool(bool active) {
    if (active)
        show(false);
    else
        close();
}

void UIElement::OnBack() {
    if (RegisterOnBack) close();
}

void UIElement::Deactivate() { gameObject().SetActive(false); }

void UIElement::Unwire() {
    for (Wire* wire : {&showWire_, &closeWire_}) {
        // Clearing the wire makes a second Unwire harmless, as when OnDestroy follows a re-wiring.
        if (wire->player) wire->player->RemoveListener(wire->id);
        *wire = Wire{};
    }
}

void UIElement::OnAfterDeserialize() {
    // Without this, a repeated call would stack listeners, and a replaced player could still
    // deactivate the element.
    Unwire();
    // The listeners hold a Ref: a player may outlive its element.
    platform::Ref<UIElement> self = this;
    auto deactivate = [self] {
        if (self) self->Deactivate();
    };
    if (localTweenShow) showWire_ = {localTweenShow, localTweenShow->OnArriveAtBeginning(deactivate)};
    if (tweenClose) closeWire_ = {tweenClose, tweenClose->OnArriveAtEnd(deactivate)};
}

void UIElement::OnEnable() {
    if (onShowEvent) onShowEvent();
    _onShowSceneEvent.Invoke();
}

// Runs with the deactivation, so after an animated close the hide callbacks come at the tween's
// arrival, not at the call to close().
void UIElement::OnDisable() {
    if (onHideEvent) onHideEvent();
    _onHideSceneEvent.Invoke();
}

void UIElement::OnDestroy() { Unwire(); }

void UIElement::RemapReferences(const platform::CloneMap& map) {
    map.Remap(localTweenShow);
    map.Remap(tweenClose);
}

}  // namespace QuarnEngine::UI
