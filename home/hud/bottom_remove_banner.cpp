/*
 * Fits a panel to the banner in two opposite cases: Awake acts only while banners are on,
 * CheckRemoveAds only once they are off. OnEnable runs the check and ties it to taken offers;
 * OnDisable drops both the subscription and a check still waiting.
 */
#include "home/hud/bottom_remove_banner.h"

#include "home/rewards/offer_events.h"
#include "platform/object.h"
#include "platform/services/screen_metrics.h"
#include "services/data/data_sdk_manager.h"

platform::ui::RectTransform* BottomRemoveBanner::Rect() {
    return dynamic_cast<platform::ui::RectTransform*>(&transform());
}

void BottomRemoveBanner::Awake() {
    platform::ui::RectTransform* rect = Rect();
    if (!rect || DataSdkManager::IsRemoveBanner()) return;
    if (rect->OffsetMin().y < kRaisedOffset) {
        const platform::Vector2 size = rect->SizeDelta();
        rect->SetSizeDelta({size.x, size.y + platform::ScreenMetrics::SafeArea().y});
    }
}

void BottomRemoveBanner::OnEnable() {
    CheckRemoveAds();
    platform::Ref<BottomRemoveBanner> self(this);
    offerToken_ = OfferEvents::OnOfferTaken.Subscribe([self](EPackId) {
        if (!self) return;
        // The name lets OnDisable cancel the wait, and the captured reference is tested again
        // because the component may be gone by then.
        self->Invoke("check", 0.5f, [self] {
            if (self && self->gameObject().ActiveInHierarchy()) self->CheckRemoveAds();
        });
    });
}

void BottomRemoveBanner::OnDisable() {
    if (offerToken_ != 0) OfferEvents::OnOfferTaken.Unsubscribe(offerToken_);
    offerToken_ = 0;
    CancelInvoke("check");
}

void BottomRemoveBanner::CheckRemoveAds() {
    platform::ui::RectTransform* rect = Rect();
    if (!rect || !DataSdkManager::IsRemoveBanner()) return;
    const float offset = rect->OffsetMin().y;
    if (offset > kRaisedOffset) {
        // With an inset of 20, a lower offset of 170 becomes 0; the left offset is set to 0 as
        // well.
        rect->SetOffsetMin({0.0f, offset - kBannerRoom - platform::ScreenMetrics::SafeArea().y});
    } else {
        rect->SetSizeDelta({0.0f, 0.0f});
    }
}
