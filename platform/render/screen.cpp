/*
 * Keeps the drawing surface's size and density in a ScreenState reached through the current
 * engine's service. SetSize also passes the size on to ScreenMetrics.
 */
#include "platform/render/screen.h"

#include <algorithm>

#include "platform/internal/engine_service.h"
#include "platform/services/screen_metrics.h"

namespace platform {
namespace {

struct ScreenState {
    explicit ScreenState(Engine&) {}
    int width = 1080;
    int height = 1920;
    float dpi = 420;
};

ScreenState& State() { return internal::EngineService<ScreenState>::Current(); }

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }
Vector2 Screen::SafeAreaMin() { return Vector2::zero; }
Vector2 Screen::SafeAreaSize() {
    return {static_cast<float>(State().width), static_cast<float>(State().height)};
}

void Screen::SetSize(int width, int height) {
    // A minimised window reporting 0 x 0 is stored as 1 x 1, so ratios of the two sizes stay
    // defined.
    State().width = std::max(width, 1);
    State().height = std::max(height, 1);
    // The device screen the services kit sizes its banners by is this surface.
    ScreenMetrics::FollowSurface(State().width, State().height);
}

// Zero, negative and NaN densities become 96, not the starting 420.
void Screen::SetDpi(float dpi) { State().dpi = dpi > 0 ? dpi : 96.f; }

}  // namespace platform
