#pragma once
// AbstractBanner: the kit's record of one banner or medium-rectangle unit (size MREC): its load
// state, the show intention of the kit, the adapter's view state and where the unit is placed.
//
// IsShowing is the kit's intention (a show request is in force); IsBannerViewShowed is the
// adapter's fact (its network view is on screen). A banner may be showing by intention while
// its view still loads. Changing the view options marks the view to be created anew at the next
// load (IsNewAdViewRequired); the adapter clears the mark when it creates the view, and its
// IsReadyToShow is true only once it has.
//
// Unlike the full-screen units, a new banner releases nothing (its view does not exist yet).
// Make it with AdUnit::Create like every unit.

#include "platform/math/vector2.h"
#include "services/ads/ad_unit.h"
#include "services/data/ad_view_options.h"

class AbstractBanner : public AdUnit {
public:
    Vexlo::Data::AdStatus LoadStatus = Vexlo::Data::AdStatus::NotLoaded;  // never Showing
    bool IsShowing = false;          // a show request is in force
    bool IsBannerViewShowed = true;  // kept by the adapter: its view is on screen
    Vexlo::Data::AdViewOptions CurrentAdViewOptions;  // where the unit is placed now
    bool IsNewAdViewRequired = true;  // the view must be created again for the current options

    float TimeOutLoadSec() const override { return 60; }
    // Switches the service's automatic refresh of the view; nothing in the kit calls it.
    virtual void SetAutoRefresh(bool isActive) = 0;

    // When Loading for more than TimeOutLoadSec: NotLoaded and true; else false, no change.
    bool UpdateStatusLoading() { return WriteOffTimedOutLoad(LoadStatus); }
    // Whether this unit is a medium rectangle (size MREC) rather than a banner.
    bool IsMRec() const { return Config.Size == Vexlo::Data::AdUnitSize::MREC; }

    // The configuration's position, offset and collapsible flag.
    Vexlo::Data::AdViewOptions AdViewOptionsDefault() const;
    // Marks a new view as required exactly when `options` differ from the current ones (and
    // clears the mark when they are equal); takes them over when they differ.
    void UpdateAdView(const Vexlo::Data::AdViewOptions& options);
    // UpdateAdView(AdViewOptionsDefault()).
    void ResetAdView();
    // The medium rectangle's top-left corner in screen pixels (x from the left, y from the top)
    // for the current options, clamped into the safe area when the configuration supports the
    // notch (a later clamp wins when the safe area is smaller than the ad).
    platform::Vector2 GetMRecCustomPosition() const;

protected:
    explicit AbstractBanner(Vexlo::Data::AdUnitConfig config);
    void OnCreated() override {}
};
