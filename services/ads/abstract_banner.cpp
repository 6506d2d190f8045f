/*
 * Tracks the view options a banner is shown with and works out where a medium rectangle goes on
 * screen. The options start from the unit's config, and updates replace them and flag whether a
 * new view is needed. The position is computed from the current options, in pixels with y counted
 * down from the top edge.
 */
#include "services/ads/abstract_banner.h"

#include "platform/services/screen_metrics.h"
#include "services/data/ad_size_const.h"
#include "services/utils/sdk_screen_utils.h"

using Vexlo::Data::AdUnitPosition;
using Vexlo::Data::AdViewOptions;

AbstractBanner::AbstractBanner(Vexlo::Data::AdUnitConfig config) : AdUnit(std::move(config)) {
    CurrentAdViewOptions = AdViewOptionsDefault();
}

AdViewOptions AbstractBanner::AdViewOptionsDefault() const {
    return AdViewOptions(Config.Position, Config.X, Config.Y, Config.IsCollapsible);
}

void AbstractBanner::UpdateAdView(const AdViewOptions& options) {
    // The flag describes this call alone: passing the same options a second time sets it back to
    // false.
    IsNewAdViewRequired = !CurrentAdViewOptions.Equals(options);
    if (IsNewAdViewRequired) CurrentAdViewOptions = options;
}

void AbstractBanner::ResetAdView() { UpdateAdView(AdViewOptionsDefault()); }

platform::Vector2 AbstractBanner::GetMRecCustomPosition() const {
    const float W = static_cast<float>(platform::ScreenMetrics::Width());
    const float H = static_cast<float>(platform::ScreenMetrics::Height());
    const float w = static_cast<float>(SdkScreenUtils::ConvertDpToPixel(Vexlo::Data::AdSizeConst::MediumRectangle.Width));
    const float h = static_cast<float>(SdkScreenUtils::ConvertDpToPixel(Vexlo::Data::AdSizeConst::MediumRectangle.Height));
    const float dx = static_cast<float>(SdkScreenUtils::ConvertDpToPixel(CurrentAdViewOptions.X));
    const float dy = static_cast<float>(SdkScreenUtils::ConvertDpToPixel(CurrentAdViewOptions.Y));

    const float centreX = (W - w) / 2;
    const float centreY = (H - h) / 2;
    float x = 0;
    float y = 0;
    switch (CurrentAdViewOptions.Position) {
        case AdUnitPosition::Top: x = centreX; y = 0; break;
        case AdUnitPosition::Bottom: x = centreX; y = H - h; break;
        case AdUnitPosition::TopLeft: x = 0; y = 0; break;
        case AdUnitPosition::TopRight: x = W - w; y = 0; break;
        case AdUnitPosition::BottomLeft: x = 0; y = H - h; break;
        case AdUnitPosition::BottomRight: x = W - w; y = H - h; break;
        case AdUnitPosition::Center: x = centreX; y = centreY; break;
        case AdUnitPosition::LeftCenter: x = 0; y = centreY; break;
        case AdUnitPosition::RightCenter: x = W - w; y = centreY; break;
        // Leaves x and y at 0, so the offsets below count from the top-left corner.
        case AdUnitPosition::Custom: break;
    }
    // Offsets point right and down for every anchor, so a positive Y moves a bottom banner towards
    // the lower edge, not away from it.
    x += dx;
    y += dy;

    if (Config.IsSupportNotch) {
        // The safe area is measured from the bottom-left corner; y here counts from the top.
        const platform::Rect safe = platform::ScreenMetrics::SafeArea();
        const float right = safe.x + safe.width;
        // With a height of 2400 and a safe area at y 100, 2200 high, top is 100 and bottom is
        // 2300.
        const float top = H - (safe.y + safe.height);
        const float bottom = H - safe.y;
        // Each pair of checks runs in order, so for a rectangle larger than the safe area the
        // right and bottom edges win.
        if (x < safe.x) x = safe.x;
        if (x + w > right) x = right - w;
        if (y < top) y = top;
        if (y + h > bottom) y = bottom - h;
    }
    return {x, y};
}
