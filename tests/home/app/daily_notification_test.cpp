// The daily reminder around 20:00: the first fire time from the moment of the pause, one schedule
// however often the game pauses, and a resume that clears only what is on screen.
#include "home/app/daily_notification.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/game_object.h"

namespace {

using platform::DateTime;
using platform::LocalNotifications;

// Drives a DailyNotification component through engine pauses on a fake clock and reads the outcome
// from the static LocalNotifications store. The constructor empties that store, gives the engine a
// clock standing at 19:59 on 10 March 2025, adds the component and steps one frame, so its start
// code has run before a test body begins. The store is shared by the tests, so the destructor
// empties it again.
class DailyNotificationTest : public ::testing::Test {
protected:
    DailyNotificationTest() {
        LocalNotifications::Reset();
        platform::Engine::Options options;
        auto fake = std::make_unique<platform::FakeClock>(DateTime(2025, 3, 10, 19, 59, 0));
        // Taken before the move on the next line: the clock then belongs to the engine, and this
        // pointer is usable only as long as the engine lives.
        clock = fake.get();
        options.clock = std::move(fake);
        engine = std::make_unique<platform::Engine>(std::move(options));
        platform::GameObject::Create("DailyNotification")->AddComponent<DailyNotification>();
        engine->Step(0.02);  // Start
    }
    ~DailyNotificationTest() override { LocalNotifications::Reset(); }

    std::unique_ptr<platform::Engine> engine;
    platform::FakeClock* clock = nullptr;
};

TEST_F(DailyNotificationTest, StartRegistersTheChannelAndAsksForThePermission) {
    ASSERT_EQ(LocalNotifications::Channels().size(), 1u);
    EXPECT_EQ(LocalNotifications::Channels()[0].id, "daily_reward_channel");
    EXPECT_EQ(LocalNotifications::Channels()[0].importance, 3);
    EXPECT_EQ(LocalNotifications::PermissionRequests(), 1);
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

TEST_F(DailyNotificationTest, PausingBeforeOrAfterEightPicksTodayOrTomorrow) {
    struct Case { int hour, minute; DateTime fire; };
    // 20:00 sharp still counts as today; one minute later the first fire moves to the 11th.
    const Case cases[] = {
        {19, 59, DateTime(2025, 3, 10, 20, 0, 0)},
        {20, 0, DateTime(2025, 3, 10, 20, 0, 0)},
        {20, 1, DateTime(2025, 3, 11, 20, 0, 0)},
        {0, 0, DateTime(2025, 3, 10, 20, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        clock->SetLocalNow(DateTime(2025, 3, 10, c.hour, c.minute, 0));
        engine->Pause(true);
        // The size stays 1 over four pauses in one test, so each pause has to replace the earlier
        // schedule, not add to it.
        ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
        const auto& reminder = LocalNotifications::Scheduled()[0];
        EXPECT_EQ(reminder.fireTime, c.fire);
        EXPECT_EQ(reminder.title, "Your Free Gift is Ready!");
        EXPECT_EQ(reminder.channelId, "daily_reward_channel");
        ASSERT_TRUE(reminder.repeatInterval.has_value());
        EXPECT_EQ(reminder.repeatInterval->Ticks(), platform::TimeSpan::FromDays(1).Ticks());
        engine->Pause(false);
    }
}

TEST_F(DailyNotificationTest, ResumingClearsTheShownReminderAndKeepsTheScheduledOne) {
    engine->Pause(true);
    // Five seconds past the fire time puts the reminder on screen, and its one-day repeat moves
    // the next fire to the 11th.
    LocalNotifications::Deliver(DateTime(2025, 3, 10, 20, 0, 5));
    ASSERT_EQ(LocalNotifications::Displayed().size(), 1u);
    engine->Pause(false);
    EXPECT_TRUE(LocalNotifications::Displayed().empty());
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::Scheduled()[0].fireTime, DateTime(2025, 3, 11, 20, 0, 0));
}

}  // namespace
