#pragma once
// ScreenCapture: the pixels of the frame as drawn, for game code (sharing a screenshot, say).
//
// The frame is drawn in the Render phase, so a routine that waits for the end of the frame reads
// the finished picture. Headless (nothing drawn) the capture is a screen-sized picture of the
// background colour.
//
//     co_yield WaitForEndOfFrame{};
//     Texture shot = ScreenCapture::CaptureScreenshotAsTexture();

#include "platform/texture.h"

namespace platform {

class ScreenCapture {
public:
    // The last frame drawn, Screen::Width() x Screen::Height(), rows from the bottom.
    static Texture CaptureScreenshotAsTexture();
};

}  // namespace platform
