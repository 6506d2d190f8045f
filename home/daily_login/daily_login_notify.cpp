/*
 * Lights the login badge from unclaimed calendar days. ShowDot runs after the base notify step, so
 * the calendar's answer replaces whatever the base showed.
 */
#include "home/daily_login/daily_login_notify.h"

#include "cards/progress/data_manager.h"
#include "home/daily_login/daily_login_claims.h"
#include "home/daily_login/login_calendar.h"

bool DailyLoginNotify::IsLit() const {
    const int32_t current = DataManager::CurrentDailyDay();
    // On current day 3 with claims {true, false, true}, index 1 is still open, so the dot lights.
    if (table) return LoginCalendar::IsBadgeLit(current, DailyLoginClaims::StoredClaims(*table));
    for (int32_t i = 0; i < current; ++i) {
        if (!DataManager::IsDailyLoginClaimed(i)) return true;
    }
    return false;
}

void DailyLoginNotify::ShowDot() {
    if (notifyObject) notifyObject->SetActive(IsLit());
}

void DailyLoginNotify::InitNotify() {
    TimeNotify::InitNotify();
    // The base shows the dot by the countdown; this badge shows it by the calendar.
    ShowDot();
}

void DailyLoginNotify::RefreshNotify() {
    TimeNotify::RefreshNotify();
    ShowDot();
}

void DailyLoginNotify::Update() {
    if (TickCountdown()) OnDoneNotify();
}
