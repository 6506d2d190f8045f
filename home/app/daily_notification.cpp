/*
 * Schedules a repeating local reminder whenever the app is paused and clears displayed
 * notifications on resume. Start registers the channel that the reminder later names by id. The
 * fire time is worked out from the local clock at each pause.
 */
#include "home/app/daily_notification.h"

#include "platform/engine.h"
#include "platform/time_span.h"

platform::NotificationChannel DailyNotification::Channel() {
    return {"daily_reward_channel", "Daily Rewards", 3, "Thông báo nhận quà hàng ngày"};
}

platform::LocalNotification DailyNotification::Reminder(platform::DateTime now) {
    platform::DateTime fire = now.Date() + platform::TimeSpan::FromHours(kReminderHour);
    // A pause at 19:30 gives today at 20:00, one at 20:01 gives tomorrow; exactly 20:00 stays
    // today.
    if (now > fire) fire = fire + platform::TimeSpan::FromDays(1);
    platform::LocalNotification reminder;
    reminder.title = "Your Free Gift is Ready!";
    // The reminder speaks of this game: free packs and cards wait in it.
    reminder.text = "Claim your daily reward and open your free card pack now!";
    reminder.smallIcon = "icon_0";
    reminder.largeIcon = "icon_1";
    reminder.fireTime = fire;
    reminder.repeatInterval = platform::TimeSpan::FromDays(1);
    // Must equal the id in Channel(), or the reminder names a channel that Start never registered.
    reminder.channelId = "daily_reward_channel";
    return reminder;
}

void DailyNotification::Start() {
    platform::LocalNotifications::RegisterChannel(Channel());
    RequestNotificationPermission();
}

void DailyNotification::RequestNotificationPermission() { platform::LocalNotifications::RequestPermission(); }

void DailyNotification::OnApplicationPause(bool paused) {
    if (paused) {
        ScheduleDaily8PM();
    } else {
        platform::LocalNotifications::CancelAllDisplayed();
    }
}

void DailyNotification::ScheduleDaily8PM() {
    // Cancelling first keeps repeated pauses from stacking up daily reminders.
    platform::LocalNotifications::CancelAllScheduled();
    platform::LocalNotifications::Schedule(Reminder(platform::Engine::Current().Clock().LocalNow()));
}
