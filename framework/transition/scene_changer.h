// Tolm::SceneChanger: the scene-change curtain. ChangeScene closes the Blinders, pops a spinner in,
// loads the named scene asynchronously once the curtain is shut, and opens the curtain again 0.1 s
// after the load reports done. The changer's object survives scene loads, so one curtain serves
// every scene; a changer placed in a later scene removes itself when it is created.
//
//     changer->blinders = curtain; changer->spinner = &spinnerObject->transform();
//     Tolm::SceneChanger::Instance()->ChangeScene("Main");
//
// Steps of one change (all in game time):
//   ChangeScene   curtain closes, spinner tweens to (1, 1, 1) over 0.2 s (BounceEaseOut)
//   + blinders.duration      DoChangeScene: the asynchronous load starts (it replaces the scene)
//   load done + 0.1 s        After: curtain opens, spinner tweens to (0, 0, 0) over 0.2 s (QuadraticEaseIn)
// A ChangeScene during a change restarts the spinner tween and schedules one more load; each
// scheduled load replaces the scene in turn. A scene that cannot be loaded logs an error and the
// curtain opens again over the current scene, so the screen is never left shut.
#pragma once

#include <string>

#include "framework/transition/blinders.h"
#include "platform/async_operation.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"

namespace Tolm {

class SceneChanger : public platform::Component {
public:
    platform::Ref<Blinders> blinders;
    // Busy indicator: shown at scale (1, 1, 1), hidden at (0, 0, 0).
    platform::Ref<platform::Transform> spinner;
    // When not empty, the scene loaded as soon as the changer starts.
    std::string sceneToLoadAtStart;
    platform::Ref<platform::ui::Canvas> canvas;
    // The scene being loaded.
    std::string sceneToLoad;
    // The running load; an empty handle when idle.
    platform::AsyncOperation operation;

    SceneChanger() = default;
    SceneChanger(const SceneChanger& other) = default;

    // The one live changer, or null.
    static SceneChanger* Instance() { return instance.Get(); }

    // Becomes the instance and survives scene loads, or removes its object when another lives.
    void Awake() override;
    void Start() override;
    // Notices a finished load and schedules After.
    void Update() override;

    // Starts a change to `sceneName` (see the block above).
    void ChangeScene(const std::string& sceneName);
    // Points the canvas at the scene's main camera (after a load, when a camera draws the canvas).
    void AttachCamera();

    void RemapReferences(const platform::CloneMap& map) override;

private:
    void DoChangeScene();
    void After();
    bool IsInstance() const { return instance.Get() == this; }

    static inline platform::Ref<SceneChanger> instance;
};

}  // namespace Tolm
