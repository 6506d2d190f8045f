/*
 * Drives the splash from a single routine: Start launches StartLoading, which yields to WaitStep
 * for its timed waits and closes each bar-moving stage with EndStep. curPercent_ holds the shares
 * of finished stages, and timeStepLoading_ the time spent in the present one; WaitStep does not
 * reset that time, so a stage must zero it first. The five shares add up to 1 (0.3 + 0.05 + 0.5 +
 * 0.1 + 0.05), so a new stage has to take its share from the others. Both `ads` and `kit` may be
 * null, and the stages that use them then pass by.
 */
#include "home/startup/splash_manager.h"

#include <algorithm>
#include <memory>

#include "home/hub/cache_start.h"
#include "home/app/global_manager.h"
#include "platform/clone_map.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/tween/tweens.h"
#include "services/utils/sdk_screen_utils.h"

namespace _Game::Scripts::Manager {

namespace {

using Vexlo::Data::AdUnitType;

// Unscaled time keeps running when game time is slowed or stopped, so a wait on it still ends.
float FrameTime(bool unscaled) { return unscaled ? platform::Time::UnscaledDeltaTime() : platform::Time::DeltaTime(); }

}  // namespace

void SplashManager::Awake() {
    platform::DontDestroyOnLoad(&gameObject());
    if (canvasScaler) canvasScaler->matchWidthOrHeight = SdkScreenUtils::IsTablet() ? 1.0f : 0.0f;
    SetBar(0.0f);
}

void SplashManager::OnEnable() { CacheStart::SetIsRunStartGame(false); }

void SplashManager::Start() {
    // Normally no GlobalManager exists yet in the splash scene; then this does nothing.
    GlobalManager::SetCanShowRewardPurchase(false);
    EffectTextLoading();
    StartRoutine(StartLoading());
}

void SplashManager::EffectTextLoading() {
    // The tween reads its starting value from _time, so the count goes back to 0 before it is
    // made.
    ShowDots(0);
    // The tween's functions hold a Ref and test it on each call, so a step that comes after the
    // splash is destroyed does nothing.
    platform::Ref<SplashManager> self(this);
    platform::Tweens::To<int>([self] { return self ? self->_time : 0; },
                              [self](int dots) {
                                  if (self) self->ShowDots(dots);
                              },
                              3, 1.5f, this)
        .SetLoops(-1);
}

void SplashManager::ShowDots(int dots) {
    _time = dots;
    // The clamp comes before the cast because a negative count would become a huge size_t. Two
    // dots give "Loading..".
    if (txtLoading) txtLoading->SetText("Loading" + std::string(static_cast<size_t>(std::clamp(dots, 0, 3)), '.'));
}

void SplashManager::SetBar(float value) {
    progress_ = std::clamp(value, 0.0f, 1.0f);
    if (progressSlider) {
        progressSlider->SetAnchorMax({progress_, 1.0f});
        // At 0 the fill is switched off altogether, which is how Awake leaves it.
        progressSlider->gameObject().SetActive(progress_ > 0.0f);
    }
}

void SplashManager::EndStep(Step step) {
    // The full share is added however early the wait ended. If the services finish after 3 of
    // their 15 seconds, the bar stands at 0.06 and jumps to 0.30.
    curPercent_ += step.share;
    SetBar(curPercent_);
}

platform::Routine SplashManager::WaitStep(Step step, bool unscaled, std::function<bool()> waiting) {
    // The condition is tested before the first yield, so a wait that is already over costs no
    // frame here. A limit of 0 also ends at once, before the division below. `waiting` is taken by
    // value, so the routine owns it from frame to frame.
    while (waiting() && timeStepLoading_ < step.limit) {
        co_yield platform::NextFrame{};
        timeStepLoading_ += FrameTime(unscaled);
        // The last frame can overshoot the limit, for example 15.1 of 15 seconds; the min keeps
        // the bar within this stage's share.
        SetBar(curPercent_ + std::min(timeStepLoading_ / step.limit, 1.0f) * step.share);
    }
}

platform::Routine SplashManager::StartLoading() {
    // 1. Start.
    stage_ = 1;
    const float timeStartLoading = platform::Time::RealtimeSinceStartup();
    curPercent_ = 0.0f;
    if (ads) ads->SetCanShowBackOpenAd(false);
    timeStepLoading_ = 0.0f;

    // 2. Advertising and remote configuration have finished starting, either way.
    stage_ = 2;
    {
        platform::Routine wait = WaitStep(kServices, false, [this] {
            // An empty optional means still starting, while true and false both mean finished. A
            // missing `ads` or `kit` counts as finished, so it cannot hold up the stage.
            const bool adsDone = !ads || ads->IsInitialized().has_value();
            const bool remoteDone = !kit || kit->RemoteConfigInitialized().has_value();
            return !(adsDone && remoteDone);
        });
        co_yield std::move(wait);
    }
    EndStep(kServices);
    co_yield platform::NextFrame{};

    // 3. The age gate's medium rectangle.
    stage_ = 3;
    // Decided once and used again in stage 7, so the rectangle and the popup follow the same
    // answer. `kit` is tested first because the later terms call it.
    const bool isAgeConsentActive = kit && !_popupAgeConsentPath.empty() && !kit->AgeConsentSubmitted() &&
                                    kit->AgeConsentActiveRemotely();
    std::string splashMRecAdName;
    if (isAgeConsentActive) {
        splashMRecAdName = kit->SplashMRecAdName();
        timeStepLoading_ = 0.0f;
        // Without such a unit there is no wait, but the stage's share is still added below.
        if (ads && ads->HasMRec(splashMRecAdName)) {
            ads->UpdateAdViewMRec(splashMRecAdName,
                                  Vexlo::Data::AdViewOptions(Vexlo::Data::AdUnitPosition::Bottom, 0, -30, false));
            // The condition runs each frame, and advertising may finish starting partway through
            // the wait. The flag makes the load happen once, on the first frame that finds it
            // started.
            auto isLoadingMrec = std::make_shared<bool>(false);
            platform::Routine wait = WaitStep(kAgeGateMRec, false, [this, isLoadingMrec, splashMRecAdName] {
                if (!*isLoadingMrec && ads->IsInitialized() == true) {
                    ads->LoadMRec(splashMRecAdName);
                    *isLoadingMrec = true;
                }
                return true;  // the stage always lasts its full time
            });
            co_yield std::move(wait);
        }
    }
    EndStep(kAgeGateMRec);
    co_yield platform::NextFrame{};

    // 4. The main scene.
    stage_ = 4;
    {
        platform::SceneManager& scenes = platform::Engine::Current().Scenes();
        scenes.SetBackgroundLoadingPriority(platform::LoadPriority::High);
        platform::AsyncOperation asyncLoad = scenes.LoadSceneAsync(kMainSceneIndex);
        while (true) {
            // The loop ends only when the load is done; kMainScene's limit of 0 is not used here.
            if (asyncLoad.IsDone()) {
                if (kit) kit->PreloadPrefabResources();
                scenes.SetBackgroundLoadingPriority(platform::LoadPriority::Normal);
                break;
            }
            // A reported progress of 0.9 fills the whole share. At 0.45 the bar stands at 0.35 +
            // 0.5 x 0.5 = 0.60.
            SetBar(curPercent_ + std::min(asyncLoad.Progress() / 0.9f, 1.0f) * kMainScene.share);
            co_yield platform::NextFrame{};
        }
    }
    EndStep(kMainScene);
    co_yield platform::NextFrame{};

    // 5. Fill, on real time.
    stage_ = 5;
    timeStepLoading_ = 0.0f;
    {
        platform::Routine wait = WaitStep(kFill, true, [] { return true; });
        co_yield std::move(wait);
    }
    EndStep(kFill);
    co_yield platform::NextFrame{};

    // 6. The splash ad's load.
    stage_ = 6;
    timeStepLoading_ = 0.0f;
    // Asked once, so the load here and the show in stage 8 work on the same unit.
    const ISplashAds::SplashAd splashAd = ads ? ads->IsShowSplashAd() : ISplashAds::SplashAd{};
    const bool isShowSplashAd = splashAd.due;
    const std::string adSplashName = splashAd.unitName;
    bool unitFound = false;
    // Comparing with true asks for a successful start, where stage 2 accepts a failed one too. If
    // this fails, or the unit is not found, the stage does not wait.
    if (isShowSplashAd && ads->IsInitialized() == true &&
        (splashAd.type == AdUnitType::OpenAd || splashAd.type == AdUnitType::Interstitial)) {
        unitFound = ads->LoadSplashAd(splashAd.type, adSplashName);
    }
    if (unitFound) {
        platform::Routine wait = WaitStep(kSplashAdLoad, false, [this] { return !ads->IsSplashAdReady(); });
        co_yield std::move(wait);
    }
    EndStep(kSplashAdLoad);
    co_yield platform::NextFrame{};

    // 7. The age gate, with the medium rectangle under it.
    stage_ = 7;
    if (ads) ads->PreloadAdsManually();
    if (isAgeConsentActive) {
        auto isShowDone = std::make_shared<bool>(false);
        // If the popup cannot be made, nothing is shown and the stage ends. Once it is up, the
        // wait has no time limit: only the player's answer ends it.
        if (kit->CreateAgeGate(_popupAgeConsentPath)) {
            // The medium rectangle goes up first, the popup over it.
            if (ads) ads->ShowMRec(kMRecPlacement, splashMRecAdName);
            kit->ShowAgeGate([isShowDone] { *isShowDone = true; });
            while (!*isShowDone) co_yield platform::NextFrame{};
            if (ads) ads->HideMRec(splashMRecAdName);
            kit->HideAgeGate();
            if (ads) ads->ResetAdViewMRec(splashMRecAdName);
            co_yield platform::NextFrame{};
        }
    }

    // 8. The splash ad.
    stage_ = 8;
    if (isShowSplashAd) {
        // The wait below can time out while the ad is still open. The callback shares ownership of
        // the flag, so a late call still writes to live memory.
        auto isShowDone = std::make_shared<bool>(false);
        // The status is ignored: any end of the ad ends the wait.
        if (ads) ads->ShowSplashAd(kSplashPlacement, adSplashName, [isShowDone](Vexlo::Data::AdShowStatus) { *isShowDone = true; });
        float showTimeOut = kSplashAdShowTimeOut;
        while (!*isShowDone && showTimeOut > 0.0f) {
            co_yield platform::NextFrame{};
            // Real time, so the limit also runs out if game time stands still during the ad.
            showTimeOut -= platform::Time::UnscaledDeltaTime();
        }
    }

    // 9. How long it took.
    stage_ = 9;
    // The cast drops the fraction, so 12.9 seconds are logged as 12.
    const int duration = static_cast<int>(platform::Time::RealtimeSinceStartup() - timeStartLoading);
    if (kit) kit->LogEvent(kEndEvent, "duration", duration);
    PlayLoadSceneAnim();
    co_yield platform::WaitForSeconds{kEndWait};

    // 10. Done.
    stage_ = 10;
    // Lifts the ban set in stage 1; the next line lifts the one set in Start.
    if (ads) ads->SetCanShowBackOpenAd(true);
    GlobalManager::SetCanShowRewardPurchase(true);
    // Comes last, since the routine belongs to the object being destroyed.
    platform::Destroy(&gameObject());
}

void SplashManager::PlayLoadSceneAnim() {
    // Without an animation or a clip the closing wait still runs, with nothing playing.
    if (!LoadSceneAnim || LoadSceneAnim->States().empty()) return;
    LoadSceneAnim->Play(LoadSceneAnim->States().front().name);
}

// Points a clone's scene references at the cloned objects. `ads` and `kit` are plain pointers to
// services, so a clone keeps the copied values.
void SplashManager::RemapReferences(const platform::CloneMap& map) {
    map.Remap(LoadSceneAnim);
    map.Remap(canvasScaler);
    map.Remap(progressSlider);
    map.Remap(txtLoading);
}

}  // namespace _Game::Scripts::Manager
