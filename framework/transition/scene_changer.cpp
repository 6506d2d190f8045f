/*
 * Runs a scene change as a chain of delayed calls around a polled load handle. ChangeScene stores
 * the name and schedules DoChangeScene, which fills the handle; Update watches it and schedules
 * After, which reopens the curtain. One shared instance reference decides which changer may live.
 */
#include "framework/transition/scene_changer.h"

#include "framework/transition/internal/curtain_tween.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace Tolm {

namespace {
constexpr float kSpinnerSeconds = 0.2f;
// Lets the new scene settle for a moment before the curtain opens.
constexpr float kOpenAfterLoad = 0.1f;
}  // namespace

void SceneChanger::Awake() {
    // An instance whose object is gone tests as null, so a new changer can take its place.
    if (instance && !IsInstance()) {
        platform::Destroy(&gameObject());
        return;
    }
    instance = this;
    platform::DontDestroyOnLoad(&gameObject());
}

void SceneChanger::Start() {
    if (!IsInstance()) return;  // a duplicate on its way out
    if (!sceneToLoadAtStart.empty()) ChangeScene(sceneToLoadAtStart);
}

void SceneChanger::Update() {
    if (!operation.Valid() || !operation.IsDone()) return;
    if (operation.Failed()) {
        platform::Log::Error("scene change: " + operation.Error());
    }
    // Emptying the handle makes this branch run once per load; otherwise each later frame would
    // schedule another After.
    operation = {};
    Invoke("After", kOpenAfterLoad, [this] { After(); });
}

void SceneChanger::ChangeScene(const std::string& sceneName) {
    if (blinders) blinders->Close();
    internal::CurtainScaleTo(spinner.Get(), platform::Vector3(1, 1, 1), kSpinnerSeconds,
                             TweenEasings::Easings::BounceEaseOut);
    // DoChangeScene reads this when its timer fires, so a second call before then makes both
    // pending loads use the newer name.
    sceneToLoad = sceneName;
    // The wait is the full tween duration, even if the curtain was already shut and Close did
    // nothing.
    const float closing = blinders ? blinders->GetDuration() : 0.0f;
    Invoke("DoChangeScene", closing, [this] { DoChangeScene(); });
}

void SceneChanger::DoChangeScene() {
    operation = platform::Engine::Current().Scenes().LoadSceneAsync(sceneToLoad);
}

void SceneChanger::After() {
    if (blinders) blinders->Open();
    internal::CurtainScaleTo(spinner.Get(), platform::Vector3(0, 0, 0), kSpinnerSeconds,
                             TweenEasings::Easings::QuadraticEaseIn);
}

void SceneChanger::AttachCamera() {
    if (canvas) canvas->worldCamera = platform::Camera::Main();
}

void SceneChanger::RemapReferences(const platform::CloneMap& map) {
    map.Remap(blinders);
    map.Remap(spinner);
    map.Remap(canvas);
}

}  // namespace Tolm
