/*
 * Ends ad requests through their callbacks before returning, and works out the banner's room from
 * the screen alone.
 */
#include "home/app/no_ads.h"

#include <algorithm>

#include "platform/services/screen_metrics.h"
#include "services/utils/sdk_native_plugin.h"
#include "services/utils/sdk_screen_utils.h"

// The start callback is dropped, as no ad begins.
void NoAds::ShowInterstitial(const std::string&, std::function<void()>, float,
                             std::function<void(Vexlo::Data::AdShowStatus)> onDone) {
    if (onDone) onDone(Vexlo::Data::AdShowStatus::NoMediation);
}

void NoAds::ShowRewarded(std::string_view, bool, RewardedDone done) {
    if (done) done(Vexlo::Data::AdShowStatus::NoMediation, false);
}

float NoAds::GetBannerHeightInPx() const {
    const float screenHeight = static_cast<float>(platform::ScreenMetrics::Height());
    float height = static_cast<float>(SdkScreenUtils::ConvertDpToPixel(SdkNativePlugin::GetAdmobAdaptiveBannerHeight(-1)));
    // An unusable height becomes the full screen, which the cap then cuts to 15%: 300 px on a 2000
    // px screen, before the safe area's offset is added.
    if (height <= 0) height = screenHeight;
    height = std::min(height, 0.15f * screenHeight);
    return height + platform::ScreenMetrics::SafeArea().y;
}
