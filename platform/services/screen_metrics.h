#pragma once
// ScreenMetrics: the device screen as a platform service: its size in pixels, its density in
// dots per inch as the device reports it, and the safe area (the part not covered by notches or
// rounded corners, in pixels, origin bottom-left).
//
// One process-wide screen. The window layer sets it when the window opens or resizes; tests set
// the values they need (a device may report a dpi of 0 or below 1, which users must handle) and
// call Reset() to go back to the defaults: 1080 x 1920 pixels at 440 dpi, safe area = the screen.
// Main thread only.

#include "platform/math/rect.h"

namespace platform {

class ScreenMetrics {
public:
    static int Width();
    static int Height();
    // As reported: may be 0 or a fraction when the device does not know.
    static float Dpi();
    static Rect SafeArea();

    // Sets the size; the safe area follows the whole screen unless one was set explicitly.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(const Rect& area);
    // The drawing surface's size, with the density of the reference phone scaled to it (440 dpi
    // at 1920 pixels high), so sizes given in dp keep their share of the screen in any window.
    static void FollowSurface(int width, int height);
    // Back to the defaults.
    static void Reset();
};

} // namespace platform
