// SplashManager: the one object of the splash scene. It fills a progress bar while it waits,
// each wait bounded, for the services kit to finish starting, optionally places the age gate's
// medium rectangle, loads the main scene, gives a splash ad a chance, shows the age gate and the
// splash ad, logs how long it all took, and then opens the reward popup queue and removes itself.
// It never starts the kit's services; it only waits for them. The object survives the main
// scene's load, so the main scene's managers start while the bar is still on screen.
//
//   splash->ads = &adsFacade;  splash->kit = &kitServices;   // set by the scene before it starts
//
// Stages (StartLoading, one routine; "end a stage" = add its share to curPercent, set the bar,
// wait a frame). While a stage waits, each frame adds the frame time of its clock to
// timeStepLoading and sets the bar to curPercent + timeStepLoading / limit x share.
//   1. start: remember the real time, return-to-app ads forbidden
//   2. services  0.30, at most 15 s (game time): ends when advertising and remote configuration
//      have both finished starting, successfully or not
//   3. age-gate medium rectangle  0.05: only when the gate is on (a template path, not answered,
//      "app_age_consent_active"); with a unit of the configured name it is placed (Bottom, 0, -30),
//      loaded once advertising has started, and the stage always lasts 3 s (game time)
//   4. main scene  0.50: loaded asynchronously at high background priority; the bar follows the
//      load's progress / 0.9; when done the kit makes its light loading overlay
//   5. fill  0.10: 3 s of real time
//   6. splash ad load  0.05: when an ad is due and advertising started, its unit is loaded and
//      the stage ends when it is ready or after 5 s (game time)
//   7. age gate: the other formats' preload starts; with the gate on and its template found, the
//      popup is made, the medium rectangle shown, then the popup over it until the player answers
//   8. splash ad: when one was due it shows (placement "splash_loading") and the stage waits for
//      it to end, at most 5 s of real time (the full 5 s when none was ready)
//   9. "splash_loading_end" with the whole seconds since stage 1, LoadSceneAnim played, then
//      0.85 s (game time)
//  10. return-to-app ads allowed, the reward queue opened (its first entry shows), object destroyed
#pragma once

#include <string>

#include "home/app/i_splash_ads.h"
#include "home/app/i_splash_kit.h"
#include "platform/anim/animation.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace _Game::Scripts::Manager {

class SplashManager : public platform::Component {
public:
    struct Step {
        float share;
        float limit;
    };
    static constexpr Step kServices{0.3f, 15.0f};
    static constexpr Step kAgeGateMRec{0.05f, 3.0f};
    static constexpr Step kMainScene{0.5f, 0.0f};
    static constexpr Step kFill{0.1f, 3.0f};
    static constexpr Step kSplashAdLoad{0.05f, 5.0f};
    static constexpr float kSplashAdShowTimeOut = 5.0f;
    static constexpr float kEndWait = 0.85f;
    static constexpr int kMainSceneIndex = 1;
    static constexpr const char* kSplashPlacement = "splash_loading";
    static constexpr const char* kMRecPlacement = "splash_ad";
    static constexpr const char* kEndEvent = "splash_loading_end";

    // ---- scene data ----
    platform::Ref<platform::ui::CanvasScaler> canvasScaler;
    // The bar's fill: its right anchor is the progress (0..1).
    platform::Ref<platform::ui::RectTransform> progressSlider;
    platform::Ref<platform::ui::Text> txtLoading;
    // Played once (its first clip) when loading ends, over the 0.85 s before the splash goes.
    platform::Ref<platform::Animation> LoadSceneAnim;
    // Resource path of the age-gate popup; empty: no age gate.
    std::string _popupAgeConsentPath;
    ISplashAds* ads = nullptr;
    ISplashKit* kit = nullptr;

    SplashManager() = default;
    SplashManager(const SplashManager& other) = default;

    // The bar's value.
    float Progress() const { return progress_; }
    // Sets the bar (nothing in the sequence calls it; it writes the bar directly).
    void UpdateLoading(float percent) { SetBar(percent); }
    // The "Loading" label with `_time` dots, cycling 0..3 every 1.5 s.
    void EffectTextLoading();
    int Dots() const { return _time; }
    // The stage running (1..10), for tests and the gallery.
    int Stage() const { return stage_; }

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    platform::Routine StartLoading();
    // Waits while `waiting` holds and the step's time is under its limit, moving the bar.
    platform::Routine WaitStep(Step step, bool unscaled, std::function<bool()> waiting);
    void EndStep(Step step);
    void PlayLoadSceneAnim();
    void SetBar(float value);
    void ShowDots(int dots);

    int _time = 0;
    float progress_ = 0.0f;
    float curPercent_ = 0.0f;
    float timeStepLoading_ = 0.0f;
    int stage_ = 0;
};

}  // namespace _Game::Scripts::Manager
