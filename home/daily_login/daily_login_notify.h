// DailyLoginNotify: the home screen's login badge: its dot is lit while a calendar day can be
// claimed (LoginCalendar::IsBadgeLit over the stored current day and claimed list), whatever its
// countdown says. The countdown ticks like any badge's, but reaching zero neither moves the stored
// target nor changes the dot.
//
// The hub calls InitNotify when it starts and RefreshNotify whenever it shows or a feature closes.
#pragma once

#include <memory>

#include "home/daily_login/so_daily_login.h"
#include "home/hud/time_notify.h"

class DailyLoginNotify : public TimeNotify {
public:
    // The calendar's table: days past its end have no tile and never light the badge. Without a
    // table every reachable unclaimed index counts.
    std::shared_ptr<const SO_DailyLogin> table;

    DailyLoginNotify() { eNotify = ENotifyType::DailyLogin; }

    void InitNotify() override;
    void RefreshNotify() override;
    void OnDoneNotify() override {}
    void Update() override;

    // Whether the dot should show now.
    bool IsLit() const;

private:
    void ShowDot();
};
