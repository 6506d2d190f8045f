// QuarnEngine::UI::UIElement: a UI element shown and closed with animations.
//
// `localTweenShow` plays forward to show and backward to close; `tweenClose`, when set, is a
// dedicated close animation. The arrival of either closing animation deactivates the object.
// Without tweens, show and close just (de)activate the object. Enabling and disabling fire the
// element's callbacks, then its scene events, each time.
//
//     element->localTweenShow = fadeIn;      // scene data, then as a load would:
//     element->OnAfterDeserialize();         // wires the arrivals that deactivate the object
//     element->show();                       // activates, plays fadeIn forward
//     element->close();                      // plays fadeIn backward, then deactivates
//
// Awake runs OnAfterDeserialize, so an element built with its tweens before it wakes (a scene, a
// template) needs nothing more; code that sets the tweens later calls it itself. Re-wiring
// replaces the earlier wiring.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/quarn_engine/ui/i_back_behaviour.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/ui_event.h"

namespace QuarnEngine::UI {

class UIElement : public platform::Component, public IBackBehaviour {
public:
    UIElement() = default;
    UIElement(const UIElement& other);

    platform::Ref<platform::TweenPlayer> localTweenShow;
    platform::Ref<platform::TweenPlayer> tweenClose;
    platform::ui::UiEvent<> _onShowSceneEvent;
    platform::ui::UiEvent<> _onHideSceneEvent;
    std::function<void()> onShowEvent;
    std::function<void()> onHideEvent;
    // Set by a show, cleared by a close.
    bool isActive = false;
    // Closes on the back command and stops it there.
    bool RegisterOnBack = false;
    std::int32_t indexLayer = 0;

    bool IsActive() const { return isActive; }
    void SetIsActive(bool value) { isActive = value; }

    // show(false).
    void show() { show(false); }
    void showRelative() { show(false); }
    // Activates the object and plays the show animation; `imediately` jumps it to its end.
    void show(bool imediately);
    // Plays the close animation (which deactivates the object when it arrives), or deactivates at
    // once without one. On an inactive object it only clears isActive.
    void close();
    // true: ends the close animation at once (its arrival fires) and deactivates. false: nothing.
    void close(bool imediately);
    // close() without deactivating at once when there is no animation.
    void closeNoDisable();
    // show(false) when true, close() when false.
    void ShowBool(bool active);
    void hideRelative() {}

    virtual void OnBeforeSerialize() {}
    // Wires the arrivals: the show tween back at its beginning, and the close tween at its end,
    // deactivate the object.
    virtual void OnAfterDeserialize();
    void OnBack() override;
    std::int32_t GetIndex() override { return indexLayer; }
    bool BlockHere() override { return RegisterOnBack; }

    void Awake() override { OnAfterDeserialize(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    // One arrival listener this element put on a player (so re-wiring can take it off again).
    struct Wire {
        platform::Ref<platform::TweenPlayer> player;
        platform::TweenPlayer::ListenerId id = 0;
    };
    void Unwire();
    void Deactivate();

    // Not copied: a clone wires its own players when it wakes.
    Wire showWire_;
    Wire closeWire_;
};

}  // namespace QuarnEngine::UI
