/*
 * Converts between pixels and dp and classifies the screen by its sides. Nothing is cached: the
 * metrics are read on each call, so a change of size or orientation shows in the next result.
 */
#include "services/utils/sdk_screen_utils.h"

#include <algorithm>

#include "platform/math/mathf.h"
#include "platform/services/screen_metrics.h"

using platform::Mathf;
using platform::ScreenMetrics;

float SdkScreenUtils::ScreenDpi() {
    float dpi = ScreenMetrics::Dpi();
    // ConvertPixelToDp divides by this result, so a zero must not get through. With the fallback,
    // 100 dp become 264 x 100 / 160 = 165 pixels.
    if (dpi <= 0.0f) return 264.0f;
    if (dpi <= 1.0f) return dpi * 1.5f;
    return dpi;
}

int SdkScreenUtils::ConvertDpToPixel(float size) {
    return Mathf::RoundToInt(ScreenDpi() * size / 160.0f);
}

int SdkScreenUtils::ConvertPixelToDp(float size) {
    return Mathf::RoundToInt(size * 160.0f / ScreenDpi());
}

bool SdkScreenUtils::IsTablet() {
    // Ordering the sides makes the answer independent of orientation: 2048 x 1536 gives 1.33, a
    // tablet; 1080 x 2400 gives 2.22, not one.
    int shorter = std::min(ScreenMetrics::Width(), ScreenMetrics::Height());
    int longer = std::max(ScreenMetrics::Width(), ScreenMetrics::Height());
    return shorter > 0 && static_cast<float>(longer) / static_cast<float>(shorter) < 1.65f;
}

bool SdkScreenUtils::IsPortrait() { return ScreenMetrics::Width() < ScreenMetrics::Height(); }

bool SdkScreenUtils::IsLandscape() { return ScreenMetrics::Height() < ScreenMetrics::Width(); }

bool SdkScreenUtils::IsSmallScreen() {
    return std::max(ScreenMetrics::Width(), ScreenMetrics::Height()) < 1350;
}
