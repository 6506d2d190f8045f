/*
 * Keeps notifications in memory and moves them from a scheduled list to a displayed list when the
 * caller passes in a time. Nothing fires by itself: without a Deliver call, scheduled entries just
 * wait. All functions share one static state, which has no lock.
 */
#include "platform/services/local_notifications.h"

#include <algorithm>

#include "platform/log.h"

namespace platform {
namespace {

struct State {
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;
    std::vector<LocalNotification> displayed;
    int permissionRequests = 0;
};

State& Get() {
    static State state;
    return state;
}

}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto& channels = Get().channels;
    // Registering a known id replaces that channel in place, so ids stay unique and the order is
    // kept.
    auto same = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.id == channel.id; });
    if (same != channels.end()) {
        *same = channel;
    } else {
        channels.push_back(channel);
    }
}

void LocalNotifications::RequestPermission() { ++Get().permissionRequests; }

void LocalNotifications::Schedule(const LocalNotification& notification) {
    Get().scheduled.push_back(notification);
    Log::Info("[Notifications] scheduled \"" + notification.title + "\" for " + notification.fireTime.ToString("yyyy-MM-dd HH:mm:ss") +
              (notification.repeatInterval ? ", repeating" : ""));
}

void LocalNotifications::CancelAllScheduled() { Get().scheduled.clear(); }
void LocalNotifications::CancelAllDisplayed() { Get().displayed.clear(); }

void LocalNotifications::Deliver(DateTime localNow) {
    auto& state = Get();
    std::vector<LocalNotification> waiting;
    for (LocalNotification& n : state.scheduled) {
        if (n.fireTime > localNow) {
            waiting.push_back(n);
            continue;
        }
        // Copied before the fire time moves on, so the displayed entry keeps the time at which it
        // was due.
        state.displayed.push_back(n);
        // A zero or negative interval would never get past localNow in the loop below, so such a
        // notification is shown once and dropped.
        if (n.repeatInterval && n.repeatInterval->Ticks() > 0) {
            while (n.fireTime <= localNow) n.fireTime = n.fireTime + *n.repeatInterval;
            // However many intervals were missed, one entry is displayed. A daily 09:00
            // notification from day 1, delivered on day 3 at 10:00, appears once and next fires on
            // day 4 at 09:00.
            waiting.push_back(n);
        }
    }
    state.scheduled = std::move(waiting);
}

// These references point into the live state, so later calls change what they show; copy the list
// to keep a snapshot.
const std::vector<NotificationChannel>& LocalNotifications::Channels() { return Get().channels; }
const std::vector<LocalNotification>& LocalNotifications::Scheduled() { return Get().scheduled; }
const std::vector<LocalNotification>& LocalNotifications::Displayed() { return Get().displayed; }
int LocalNotifications::PermissionRequests() { return Get().permissionRequests; }
void LocalNotifications::Reset() { Get() = State(); }

}  // namespace platform
