#pragma once
// AbstractOpenAd: the kit's record of one open-app ad unit; loaded ads stay displayable for
// 14400 s (four hours). The adapter derives its open ad from it (IsReadyToShow, DestroyAd); make
// it with AdUnit::Create, whose creation step calls DestroyAd once.

#include <functional>

#include "services/ads/full_screen_ad_unit.h"

class AbstractOpenAd : public FullScreenAdUnit<std::function<void(Vexlo::Data::AdShowStatus)>> {
public:
    float TimeExpiredSec() const override { return 14400; }
    float TimeOutLoadSec() const override { return 120; }

protected:
    explicit AbstractOpenAd(Vexlo::Data::AdUnitConfig config) : FullScreenAdUnit(std::move(config)) {}
};
