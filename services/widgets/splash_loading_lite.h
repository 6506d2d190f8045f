#pragma once
// SplashLoadingLite: the kit's light loading overlay: a full-screen cover with a progress bar, a
// percentage and animated dots, which stops game time while it is shown. The kit's data manager
// makes it once from its template (SPLASH_LOADING_LITE_PREFAB); the return-to-app ad shows it
// while the open ad loads.
//
//   overlay->Show(10);   // time scale 0 (when it was running), progress over 10 s of real time
//   overlay->Hide();     // "100%", the saved time scale back, uncovered
//
// Every element is optional: the template wires what it has. The progress runs in fixed steps
// of 0.033 s (whatever a frame took); the dots change every 0.2 s (0 to 3 of them). Show while
// already shown keeps the time scale saved by the first Show, so the final Hide restores the
// time from before. Main thread.

#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform::ui {
class CanvasScaler;
class Image;
class Text;
}  // namespace platform::ui

class SplashLoadingLite : public platform::Component {
public:
    static constexpr int MaxDots = 3;

    // Wired by the template.
    platform::ui::CanvasScaler* _canvasScaler = nullptr;
    platform::ui::Image* _progressBar = nullptr;
    platform::ui::Text* _txtLoading = nullptr;
    platform::ui::Text* _txtPercent = nullptr;
    float matchSizePhone = 0;
    float matchSizeTablet = 1;

    void Show(float maxLoadTime);
    void Hide();
    // The bar and the percentage text ("{0}%", truncated).
    void UpdateProgress(float percent);
    void UpdateLoadingText(int dots);
    static std::string GenDots(int numDots);

    bool IsShown() const;
    float SavedTimeScale() const { return _curTimeScale; }

protected:
    void Awake() override;

private:
    platform::Routine CoProgress(float maxLoadTime);

    platform::RoutineHandle progress_;
    float _curTimeScale = -1;  // -1: nothing saved
    bool shown_ = false;
};
