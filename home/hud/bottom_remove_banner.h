// BottomRemoveBanner: fits a panel to the bottom banner: while banners show, a panel sitting on the
// screen's bottom edge (lower offset below 10) grows by the safe area's bottom inset when it is
// created; once banners are off (ads removed by an offer, or switched off remotely) a raised panel
// (lower offset above 10) drops by the banner's 150 units and the inset, and any other panel
// collapses to no size. It checks when it becomes active and 0.5 s after each taken offer.
#pragma once

#include "cards/progress/e_pack_id.h"
#include "platform/component.h"
#include "platform/ui/rect_transform.h"
#include "services/core/sdk_event.h"

class BottomRemoveBanner : public platform::Component {
public:
    static constexpr float kRaisedOffset = 10.0f;
    static constexpr float kBannerRoom = 150.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The check above.
    void CheckRemoveAds();

private:
    platform::ui::RectTransform* Rect();
    SdkEvent<EPackId>::Token offerToken_ = 0;
};
