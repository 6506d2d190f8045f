// MultiScreen: the tablet-shape test that decides how a canvas scales.
//
//   scaler->matchWidthOrHeight = MultiScreen::IsIPad() ? 1.0f : 0.0f;
#pragma once

class MultiScreen {
public:
    // With short and long the smaller and larger screen side in pixels: short > 0 and
    // long / short < 1.65 (2048 x 1536 is a tablet, 1920 x 1080 is not, exactly 1.65 is not).
    static bool IsIPad();
};
