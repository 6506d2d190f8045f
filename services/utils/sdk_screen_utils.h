#pragma once
// SdkScreenUtils: the screen in density-independent units (dp, 160 per inch) and its shape.
// Stateless; reads the platform's screen metrics. Rounding sends halves to the even integer
// (82.5 -> 82, 137.5 -> 138). Main thread.

class SdkScreenUtils {
public:
    // The reported dpi, with the fallbacks for devices that report nonsense: 264 when the
    // report is 0 or less; 1.5 times the report when it lies in (0, 1].
    static float ScreenDpi();
    // ScreenDpi() x size / 160, rounded.
    static int ConvertDpToPixel(float size);
    // size x 160 / ScreenDpi(), rounded.
    static int ConvertPixelToDp(float size);
    // The shorter side is above 0 and longer / shorter is below 1.65.
    static bool IsTablet();
    static bool IsPortrait();   // width < height
    static bool IsLandscape();  // height < width (a square screen is neither)
    // The longer side is below 1350 pixels.
    static bool IsSmallScreen();
};
