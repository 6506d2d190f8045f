// Tolm::Blinders: a curtain of two shutter panels over the screen. Closed, each panel has scale
// (1, 1, 1); open, (0, 1, 1): it folds away horizontally towards its pivot, so the scene puts each
// panel's pivot at its outer edge. Scene component; Tolm::SceneChanger drives it.
//
//     blinders->left = leftPanel; blinders->right = rightPanel;
//     blinders->closeCompleted.AddListener([] { ... });
//     blinders->Close();   // later: blinders->Open();
//
// Panels move through the framework's tween engine (Tolm::Tweener) with BounceEaseOut, following
// game time. The completion events fire at 60 % of a tween, while the bounce is still settling.
// A curtain that starts closed opens by itself 0.5 s after start unless openAtStart is off.
// Scene data (panels, startsOpen) must be set before the component wakes: in a scene builder or
// a construction scope.
#pragma once

#include "platform/component.h"
#include "platform/object.h"
#include "platform/transform.h"
#include "platform/ui/ui_event.h"

namespace Tolm {

class Blinders : public platform::Component {
public:
    platform::Ref<platform::Transform> left;
    platform::Ref<platform::Transform> right;
    // The curtain is open when the scene starts.
    bool startsOpen = false;
    // A curtain that starts closed opens by itself 0.5 s after start.
    bool openAtStart = true;
    platform::ui::UiEvent<> openCompleted;
    platform::ui::UiEvent<> closeCompleted;
    // Seconds of one opening or closing tween.
    float duration = 0.3f;
    bool isOpen = false;

    Blinders() = default;
    Blinders(const Blinders& other) = default;

    // Takes the start state (and shuts the panels of a curtain that starts closed) before any
    // Start, so a SceneChanger that closes the curtain in its own Start is not undone by this one.
    void Awake() override;
    // Schedules the opening of a curtain that starts closed.
    void Start() override;

    // Tweens the panels open and fires openCompleted after duration x 0.6, also when already open.
    void Open();
    // Only when open: tweens the panels shut and fires closeCompleted after duration x 0.6.
    void Close();
    float GetDuration() const { return duration; }

    void RemapReferences(const platform::CloneMap& map) override;

private:
    void TweenPanels(platform::Vector3 scale);
    void OpenCloseCompleted() { openCompleted.Invoke(); }
    void CloseCloseCompleted() { closeCompleted.Invoke(); }
};

}  // namespace Tolm
