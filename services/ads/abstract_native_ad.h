#pragma once
// AbstractNativeAd: the kit's record of one native unit. The manager has no load or show for
// native units; the record exists so that an adapter can keep them. Its AdData never names a
// source network. Make it with AdUnit::Create, whose creation step calls DestroyAd once.

#include "services/ads/ad_unit.h"

class AbstractNativeAd : public AdUnit {
public:
    Vexlo::Data::AdStatus Status = Vexlo::Data::AdStatus::NotLoaded;

    float TimeOutLoadSec() const override { return 120; }

    // Status NotLoaded and the request time unset, then DestroyAd.
    void Reset() {
        Status = Vexlo::Data::AdStatus::NotLoaded;
        RequestTime = kTimeUnset;
        DestroyAd();
    }
    bool UpdateStatusLoading() { return WriteOffTimedOutLoad(Status); }
    Vexlo::Data::AdData AdData() const override {
        Vexlo::Data::AdData data = AdUnit::AdData();
        data.AdSourceName = std::string();
        return data;
    }

protected:
    explicit AbstractNativeAd(Vexlo::Data::AdUnitConfig config) : AdUnit(std::move(config)) {}
};
