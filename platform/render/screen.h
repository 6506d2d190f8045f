#pragma once
// Screen: size and density of the drawing surface, in pixels, for the running engine.
//
// Headless engines have a 1080 x 1920 screen (the UI's reference resolution) at 420 dpi; the window
// and the screenshot renderer set the size they draw at. The safe area is the whole screen here.

#include "platform/math/vector2.h"

namespace platform {

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    // Lower-left corner and size of the area free of notches, in pixels.
    static Vector2 SafeAreaMin();
    static Vector2 SafeAreaSize();

    // Set by the window and the renderer; sizes below 1 count as 1. The device screen
    // (ScreenMetrics) follows it.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
};

}  // namespace platform
