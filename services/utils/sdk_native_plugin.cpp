/*
 * Stands in for the native plugin: it answers banner height requests with a fallback and logs that
 * no Wi-Fi page exists.
 */
#include "services/utils/sdk_native_plugin.h"

#include <algorithm>
#include <string>

#include "platform/services/screen_metrics.h"
#include "services/utils/sdk_logger.h"
#include "services/utils/sdk_screen_utils.h"

float SdkNativePlugin::GetAdmobAdaptiveBannerHeight(float widthInDp) {
    float screenWidthDp = static_cast<float>(SdkScreenUtils::ConvertPixelToDp(
        static_cast<float>(platform::ScreenMetrics::Width())));
    float screenHeightDp = static_cast<float>(SdkScreenUtils::ConvertPixelToDp(
        static_cast<float>(platform::ScreenMetrics::Height())));
    // Widths below 1 mean the full screen width; the choice affects only the log line.
    float width = widthInDp < 1.0f ? screenWidthDp : widthInDp;
    SdkLogger::Log("SdkNativePlugin: no native plugin on this platform; banner height for width " +
                   std::to_string(static_cast<int>(width)) + " dp falls back");
    // Starting from the minimum, the result is always kMinBannerHeight, whatever the screen's
    // height.
    return LimitBannerHeight(kMinBannerHeight, screenHeightDp);
}

float SdkNativePlugin::LimitBannerHeight(float pluginHeight, float screenHeightDp) {
    float limited = std::min(pluginHeight, 0.15f * screenHeightDp);
    // The minimum is applied last, so it wins when 15% of the screen is less.
    return std::max(limited, kMinBannerHeight);
}

void SdkNativePlugin::OpenWifiSetting() {
    SdkLogger::Log("SdkNativePlugin: no Wi-Fi settings page on this platform");
}
