#pragma once
// AdBreak: an interstitial at a fixed period of play, announced by a full-screen countdown "3",
// "2", "1" during which game time stands still.
//
// Road: Start (scene start-up) makes the countdown overlay from ADBREAK_PREFAB when the ad break
// is active (ADBREAK_ENABLE, remote "ad_break_active", interstitials not removed) and starts the
// cycle with ADBREAK_AUTO_START. The cycle waits one period of game time (remote
// "ad_break_time_show", or ADBREAK_TIME_SHOW when below 1), skips it while paused, and when the
// facade's gate for placement "ad_break" passes and the unit ADBREAK_AD_INTER_NAME is ready: stops
// the collapsible banner, sets the time scale to 0, counts 3-2-1 in real time, asks for the
// interstitial, waits in 0.25 s real-time steps (at most 3 s) for its end, restores the time
// scale, hides the overlay and restarts the collapsible banner after BANNER_COLL_TIME_SHOW.
// StopAutoAd returns to idle from any state (also mid-countdown: the saved time scale comes back).
// A cycle that found no unit or overlay ends, and stays recorded until StopAutoAd.

#include <optional>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform::ui {
class Text;
}

// The countdown overlay's behaviour (on the template's root).
class AdBreakObject : public platform::Component {
public:
    platform::ui::Text* _textCount = nullptr;
    void SetCountText(const std::string& countText);
};

class AdBreak : public platform::Component {
public:
    bool IsPaused = false;

    static bool IsActive();
    void StartAutoAd();
    void StopAutoAd();

    AdBreakObject* Overlay() const { return _adBreak; }
    bool IsRunning() const { return _coMain.Valid(); }

protected:
    void Start() override;

private:
    platform::Routine CoMain();
    void ShowOverlay(bool visible);

    AdBreakObject* _adBreak = nullptr;
    platform::RoutineHandle _coMain;
    std::optional<float> savedTimeScale_;  // set during a countdown and its show
};
