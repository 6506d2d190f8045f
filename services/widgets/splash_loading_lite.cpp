/*
 * Drives the loading cover from one routine, CoProgress, which moves the bar by a timetable and
 * knows nothing of how far the real loading is. Show stops game time and starts the routine; Hide
 * stops it, fills the bar and gives the time back. _curTimeScale is both the saved scale and the
 * sign that one is saved, so Hide restores it once.
 */
#include "services/widgets/splash_loading_lite.h"

#include <string>

#include "platform/game_object.h"
#include "platform/invariant.h"
#include "platform/time.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/utils/sdk_screen_utils.h"

void SplashLoadingLite::Awake() {
    if (_canvasScaler != nullptr) {
        float match = SdkScreenUtils::IsTablet() ? matchSizeTablet : matchSizePhone;
        if (match >= 0) _canvasScaler->matchWidthOrHeight = match;
    }
    _curTimeScale = -1;
    shown_ = false;
    gameObject().SetActive(false);
}

bool SplashLoadingLite::IsShown() const { return shown_; }

std::string SplashLoadingLite::GenDots(int numDots) { return numDots <= 0 ? std::string() : std::string(numDots, '.'); }

void SplashLoadingLite::UpdateLoadingText(int dots) {
    if (_txtLoading != nullptr) _txtLoading->SetText(GenDots(dots));
}

void SplashLoadingLite::UpdateProgress(float percent) {
    if (_progressBar != nullptr) _progressBar->SetFillAmount(percent);
    if (_txtPercent != nullptr) {
        _txtPercent->SetText(platform::Invariant::Format("{0}%", static_cast<int>(percent * 100)));
    }
}

void SplashLoadingLite::Show(float maxLoadTime) {
    if (progress_.Valid()) StopRoutine(progress_);
    progress_ = {};
    // A second Show keeps what the first one saved, so the last Hide restores the time from before.
    if (_curTimeScale < 0 && platform::Time::TimeScale() > 0) {
        // Reached only when time was running: a scale already at 0 is not saved, so Hide leaves
        // that pause in place.
        _curTimeScale = platform::Time::TimeScale();
        platform::Time::SetTimeScale(0);
    }
    gameObject().SetActive(true);
    shown_ = true;
    UpdateLoadingText(0);
    UpdateProgress(0);
    progress_ = StartRoutine(CoProgress(maxLoadTime));
}

platform::Routine SplashLoadingLite::CoProgress(float maxLoadTime) {
    constexpr float kStep = 0.033f;
    float elapsed = 0;
    float sinceDots = 0;
    int dots = 0;
    // A length of 0 or less skips the loop, so the division below never sees 0. The bar stays
    // under full here, and only Hide takes it to 100 %.
    while (elapsed < maxLoadTime) {
        UpdateProgress(elapsed / maxLoadTime);
        if (_txtLoading != nullptr) {
            // Six steps add up to 0.198 and seven to 0.231, so the dots change on every seventh
            // step.
            if (sinceDots > 0.2f) {
                dots = dots >= MaxDots ? 0 : dots + 1;
                UpdateLoadingText(dots);
                sinceDots = 0;
            }
            sinceDots += kStep;
        }
        elapsed += kStep;
        // Waits in real time: with the time scale at 0 a game-time wait would not end.
        co_yield platform::WaitForSecondsRealtime{kStep};
    }
    progress_ = {};
}

void SplashLoadingLite::Hide() {
    if (progress_.Valid()) StopRoutine(progress_);
    progress_ = {};
    UpdateProgress(1);
    if (_curTimeScale >= 0) {
        platform::Time::SetTimeScale(_curTimeScale);
        _curTimeScale = -1;
    }
    shown_ = false;
    gameObject().SetActive(false);
}
