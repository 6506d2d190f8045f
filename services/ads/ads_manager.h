#pragma once
// AdsManager: the one facade through which the game uses advertising (being built).

#include "services/core/sdk_mono_singleton.h"
#include "services/data/ad_enums.h"

class AdsManager : public SdkMonoSingleton<AdsManager> {
public:
    // The strip drawn behind a banner; nothing without an instance.
    static void ShowBannerBg(Vexlo::Data::AdUnitSize adBannerSize, Vexlo::Data::AdUnitPosition adPosition);
    static void HideBannerBg();
};
