// GiftBoxNotify: the hub gift button's badge. It enables the button and shows the dot while a gift
// is ready, and otherwise counts down to the next one (GiftBoxSchedule::CheckEnableGift); when the
// countdown ends it checks again. Its countdown is the gift box's own, so InitNotify only reads it
// (the base's stored target of its own kind is not used).
#pragma once

#include "home/gift_box/gift_box_schedule.h"
#include "home/hud/time_notify.h"
#include "platform/object.h"
#include "platform/ui/button.h"

class GiftBoxNotify : public TimeNotify {
public:
    platform::Ref<platform::ui::Button> _button;
    platform::Ref<platform::GameObject> countdownBox;  // the time left's pill, shown with it (optional)
    GiftBoxSchedule schedule;

    GiftBoxNotify() { eNotify = ENotifyType::GiftBox; }

    void InitNotify() override { RefreshNotify(); }
    void RefreshNotify() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void ShowCountdown(bool shown);
};
