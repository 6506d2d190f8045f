// Countdown badges on a moved clock: the first start, the text forms, repeats that retire a badge
// (also across a restart), the due refresh, and the static due check.
#include "home/hud/time_notify.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine.h"
#include "platform/fake_clock.h"
#include "platform/game_object.h"
#include "platform/scoped_data_folder.h"
#include "platform/sqlite_settings_store.h"
#include "platform/prefs.h"
#include "platform/ui/text.h"

namespace {

class TimeNotifyTest : public ::testing::Test {
protected:
    TimeNotifyTest() { Restart(); }

    // A new engine on the same stored settings, as a new start of the game would be.
    void Restart() {
        badge = nullptr;
        engine.reset();
        platform::Engine::Options options;
        auto fake = std::make_unique<platform::FakeClock>(now);
        clock = fake.get();
        options.clock = std::move(fake);
        options.settings = platform::SqliteSettingsStore::OpenInDataFolder();
        engine = std::make_unique<platform::Engine>(std::move(options));
        platform::GameObject* owner = platform::GameObject::Create("Badge");
        badge = owner->AddComponent<TimeNotify>();
        platform::GameObject* textObject = platform::GameObject::Create("Countdown");
        text = textObject->AddComponent<platform::ui::Text>();
        dot = platform::GameObject::Create("Dot");
        badge->countdownText = text;
        badge->notifyObject = dot;
        badge->eNotify = ENotifyType::GiftBox;
    }

    // Steps game time in frames of 0.25 s, moving the clock with it.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.25) {
            clock->Advance(platform::TimeSpan::FromMilliseconds(250));
            engine->Step(0.25);
        }
        now = clock->LocalNow();
    }

    platform::DateTime now{2025, 6, 1, 10, 0, 0};
    platform::ScopedDataFolder folder;  // the stored settings outlive each engine
    std::unique_ptr<platform::Engine> engine;
    platform::FakeClock* clock = nullptr;
    TimeNotify* badge = nullptr;
    platform::ui::Text* text = nullptr;
    platform::GameObject* dot = nullptr;
};

TEST_F(TimeNotifyTest, ANewBadgeStoresNowPlusItsLengthAndShowsTheTruncatedTimeLeft) {
    badge->InitNotify();
    EXPECT_EQ(platform::Prefs::GetInt("loop_notify_GiftBox", -1), 1);
    EXPECT_EQ(badge->TargetTime(), now + platform::TimeSpan::FromSeconds(24));
    EXPECT_EQ(text->GetText(), "00:00:24");
    EXPECT_TRUE(text->gameObject().ActiveSelf());
    EXPECT_FALSE(dot->ActiveSelf());

    Run(24);
    EXPECT_EQ(badge->_remainingSeconds, 0);
    EXPECT_TRUE(dot->ActiveSelf());
    EXPECT_FALSE(text->gameObject().ActiveSelf());
    // Repeating for ever: the next target is already stored, read at the next refresh.
    badge->RefreshNotify();
    EXPECT_EQ(badge->_remainingSeconds, 24);
}

TEST_F(TimeNotifyTest, TextShowsDaysOnlyWhenThereAreWholeDays) {
    EXPECT_EQ(TimeNotify::SecondsToHours(90061), "01:01:01:01");
    EXPECT_EQ(TimeNotify::SecondsToHours(3599), "00:59:59");
    EXPECT_EQ(TimeNotify::SecondsToHours(86400), "01:00:00:00");
    EXPECT_EQ(TimeNotify::SecondsToHours(0), "00:00:00");
}

TEST_F(TimeNotifyTest, LoopTypeTwoRunsTwoCountdownsThenRetiresAlsoAfterARestart) {
    badge->_loopType = 2;
    badge->_hour = 10;
    badge->InitNotify();
    EXPECT_EQ(platform::Prefs::GetInt("loop_notify_GiftBox"), 2);  // 2 + 1 stored, one consumed
    Run(10);
    EXPECT_FALSE(badge->IsDoneNotify());
    EXPECT_EQ(platform::Prefs::GetInt("loop_notify_GiftBox"), 1);
    badge->InitNotify();  // the owner restarts the badge for its second countdown
    Run(10);
    EXPECT_TRUE(badge->IsDoneNotify());
    EXPECT_FALSE(badge->gameObject().ActiveSelf());

    Restart();
    badge->_loopType = 2;
    badge->_hour = 10;
    badge->InitNotify();
    EXPECT_TRUE(badge->IsDoneNotify());
    EXPECT_FALSE(badge->gameObject().ActiveSelf());
}

TEST_F(TimeNotifyTest, ATargetThatPassedWhileClosedCountsAsFinishedAtTheNextStart) {
    badge->_hour = 3600;
    badge->InitNotify();
    EXPECT_EQ(text->GetText(), "01:00:00");
    now = now + platform::TimeSpan::FromHours(5);
    Restart();
    badge->_hour = 3600;
    badge->InitNotify();
    EXPECT_EQ(badge->_remainingSeconds, 3600);
    EXPECT_EQ(badge->TargetTime(), now + platform::TimeSpan::FromHours(1));
}

TEST_F(TimeNotifyTest, RefreshTargetTimeThenRefreshNotifyMakesItDueAtOnce) {
    badge->InitNotify();
    badge->RefreshTargetTime();
    badge->RefreshNotify();
    badge->UpdateNotify();
    EXPECT_EQ(badge->_remainingSeconds, 0);
    EXPECT_TRUE(dot->ActiveSelf());
    EXPECT_FALSE(text->gameObject().ActiveSelf());
}

TEST_F(TimeNotifyTest, DoneNotifyIsTrueWhenNeverStoredAndFalseForUnreadableText) {
    EXPECT_TRUE(TimeNotify::DoneNotify(ENotifyType::Spin));
    platform::Prefs::SetString("notify_Spin", "not a date");
    EXPECT_FALSE(TimeNotify::DoneNotify(ENotifyType::Spin));
    badge->eNotify = ENotifyType::Spin;
    EXPECT_EQ(badge->TargetTime(), now);  // unreadable counts as now
    badge->_hour = 60;
    badge->InitNotify();
    EXPECT_FALSE(TimeNotify::DoneNotify(ENotifyType::Spin));
    badge->RefreshTargetTime();
    EXPECT_TRUE(TimeNotify::DoneNotify(ENotifyType::Spin));
}

// A countdown that ran out while its badge was hidden finishes on the first frame after it is read
// again, and never shows a negative time.
TEST_F(TimeNotifyTest, ACountdownThatRanOutWhileHiddenFinishesOnceWhenShownAgain) {
    badge->_hour = 60;
    badge->InitNotify();
    Run(10);
    badge->gameObject().SetActive(false);
    clock->Advance(platform::TimeSpan::FromSeconds(300));  // no frames reach the hidden badge
    badge->gameObject().SetActive(true);
    badge->RefreshNotify();
    EXPECT_EQ(badge->_remainingSeconds, 0) << "never negative";
    badge->UpdateCountdownText();
    EXPECT_EQ(text->GetText(), "00:00:00");
    engine->Step(0.25);
    EXPECT_TRUE(dot->ActiveSelf()) << "it finished";
    EXPECT_EQ(badge->TargetTime(), clock->LocalNow() + platform::TimeSpan::FromSeconds(60)) << "the next countdown";
    badge->RefreshNotify();
    EXPECT_EQ(badge->_remainingSeconds, 60);
}

// Targets stored under a clock set ahead (30 days, 2099), then the clock back: one countdown from now.
TEST_F(TimeNotifyTest, ATargetFurtherThanOneCountdownAwayCountsAsOneCountdownFromNow) {
    for (const platform::DateTime ahead : {now.AddDays(30), platform::DateTime(2099, 1, 1)}) {
        SCOPED_TRACE(ahead.ToString());
        badge->_hour = 3600;
        badge->SetTargetTime(ahead);
        badge->InitNotify();
        EXPECT_EQ(badge->_remainingSeconds, 3600);
        EXPECT_EQ(text->GetText(), "01:00:00");
        EXPECT_EQ(platform::Prefs::GetString("notify_GiftBox"), (now + platform::TimeSpan::FromHours(1)).ToString("G"));
        platform::Prefs::SetString("notify_Spin", ahead.ToString("G"));
        EXPECT_FALSE(TimeNotify::DoneNotify(ENotifyType::Spin, 3600));
        clock->Advance(platform::TimeSpan::FromHours(1));
        EXPECT_TRUE(TimeNotify::DoneNotify(ENotifyType::Spin, 3600)) << "the spin's own period, not 2099";
        clock->Advance(platform::TimeSpan::FromHours(-1));
    }
}

}  // namespace

namespace {

// A wall clock moves between two readings; a badge must not read "missing" as "later than now".
class TickingClock final : public platform::Clock {
public:
    platform::DateTime UtcNow() const override {
        now_ = now_ + platform::TimeSpan::FromMilliseconds(1);
        return now_;
    }
    platform::TimeSpan UtcOffsetAt(platform::DateTime) const override { return {}; }

private:
    mutable platform::DateTime now_{2025, 6, 1, 10, 0, 0};
};

TEST(TimeNotifyClockTest, ANewBadgeStartsItsCountdownOnAClockThatMovesBetweenReadings) {
    platform::Engine::Options options;
    options.clock = std::make_unique<TickingClock>();
    platform::Engine engine(std::move(options));
    auto* badge = platform::GameObject::Create("Badge")->AddComponent<TimeNotify>();
    badge->_hour = 3600;
    badge->InitNotify();
    EXPECT_GE(badge->_remainingSeconds, 3599);
    EXPECT_TRUE(platform::Prefs::HasKey("notify_Spin"));
}

}  // namespace
