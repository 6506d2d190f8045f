// DailyNotification: keeps one local reminder scheduled: at 20:00 local time, repeating daily,
// telling the player a free gift is waiting. It registers the channel and asks for the permission
// when it starts, schedules the reminder each time the game is paused (so the time is always the
// next 20:00 from the pause), and clears the notifications on screen when the game resumes.
#pragma once

#include "platform/component.h"
#include "platform/date_time.h"
#include "platform/services/local_notifications.h"

class DailyNotification : public platform::Component {
public:
    static constexpr int kReminderHour = 20;

    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Cancels every scheduled notification, then schedules the reminder.
    void ScheduleDaily8PM();
    void RequestNotificationPermission();

    static platform::NotificationChannel Channel();
    // The reminder as scheduled at local time `now`: today at 20:00, or tomorrow when now is later.
    static platform::LocalNotification Reminder(platform::DateTime now);
};
