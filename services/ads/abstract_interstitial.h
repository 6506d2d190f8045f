#pragma once
// AbstractInterstitial: the kit's record of one interstitial unit; loaded ads stay displayable
// for 3600 s. The adapter derives its interstitial from it (IsReadyToShow, DestroyAd); make it
// with AdUnit::Create, whose creation step calls DestroyAd once.

#include <functional>

#include "services/ads/full_screen_ad_unit.h"

class AbstractInterstitial : public FullScreenAdUnit<std::function<void(Vexlo::Data::AdShowStatus)>> {
public:
    float TimeExpiredSec() const override { return 3600; }
    float TimeOutLoadSec() const override { return 120; }

protected:
    explicit AbstractInterstitial(Vexlo::Data::AdUnitConfig config) : FullScreenAdUnit(std::move(config)) {}
};
