/*
 * Holds one process-wide screen in a function-local static that the static methods read and write.
 * Until a safe area is set, it is worked out from the current size on each read; once set,
 * resizing leaves it alone.
 */
#include "platform/services/screen_metrics.h"

#include <optional>

namespace platform {
namespace {

struct State {
    int width = 1080;
    int height = 1920;
    float dpi = 440.0f;
    std::optional<Rect> safeArea;  // empty: the whole screen
};

State& Screen() {
    static State state;
    return state;
}

} // namespace

int ScreenMetrics::Width() { return Screen().width; }
int ScreenMetrics::Height() { return Screen().height; }
float ScreenMetrics::Dpi() { return Screen().dpi; }

Rect ScreenMetrics::SafeArea() {
    const State& s = Screen();
    if (s.safeArea) return *s.safeArea;
    return Rect(0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height));
}

void ScreenMetrics::SetSize(int width, int height) {
    Screen().width = width;
    Screen().height = height;
}

void ScreenMetrics::SetDpi(float dpi) { Screen().dpi = dpi; }

void ScreenMetrics::FollowSurface(int width, int height) {
    // A fresh State gives the reference values whatever was set before: a surface 960 high gets
    // 440 * 960 / 1920 = 220 dpi. Width plays no part.
    const State defaults;
    SetSize(width, height);
    SetDpi(defaults.dpi * static_cast<float>(height) / static_cast<float>(defaults.height));
}
void ScreenMetrics::SetSafeArea(const Rect& area) { Screen().safeArea = area; }
void ScreenMetrics::Reset() { Screen() = State{}; }

} // namespace platform
