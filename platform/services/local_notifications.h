#pragma once
// LocalNotifications: the device's local-notification service as a platform stand-in: channels,
// the permission request, notifications scheduled for a time (optionally repeating) and
// notifications on screen.
//
// This desktop platform has no notification centre the game may rely on, so the stand-in keeps
// what is scheduled, writes one log line per schedule and moves a notification "on screen" when
// Deliver(now) passes its fire time (a repeating one is then moved on by its interval). Tests read
// Scheduled() and Displayed(). Process-wide; main thread only. Reset() empties it.
//
//   platform::LocalNotifications::RegisterChannel({"daily_reward_channel", "Daily Rewards", 3, "..."});
//   platform::LocalNotifications::CancelAllScheduled();
//   platform::LocalNotifications::Schedule(reminder);

#include <optional>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "platform/time_span.h"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    int importance = 3;  // the service's scale; 3 is the default level
    std::string description;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;                    // local time
    std::optional<TimeSpan> repeatInterval;
    std::string channelId;
};

class LocalNotifications {
public:
    static void RegisterChannel(const NotificationChannel& channel);
    // Asks for the permission to post; this platform grants it. Answers are not reported.
    static void RequestPermission();
    static void Schedule(const LocalNotification& notification);
    static void CancelAllScheduled();
    // Removes what is on screen; the scheduled notifications stay.
    static void CancelAllDisplayed();
    // Moves every scheduled notification whose time has come on screen (at `localNow`).
    static void Deliver(DateTime localNow);

    static const std::vector<NotificationChannel>& Channels();
    static const std::vector<LocalNotification>& Scheduled();
    static const std::vector<LocalNotification>& Displayed();
    static int PermissionRequests();
    static void Reset();
};

}  // namespace platform
