/*
 * Runs the analytics facade against the fixture's fake sinks, with frame time and app pauses
 * driven by hand. A start creates the kit, calls Initialize and lets frames pass until both sinks
 * have ended their start. Events logged after that are read back from the recording services. The
 * session count lives in the stored prefs, so it carries over from one simulated run or session to
 * the next, and the tests compare against a value read beforehand. Sink failures and delays have
 * to be set up before the start, because the start is what reads them.
 */
#include "services/analytics/analytics_manager.h"

#include <gtest/gtest.h>

#include "analytics_kit_fixture.h"
#include "platform/capturing_log_sink.h"
#include "platform/prefs.h"

namespace {

using platform::LogLevel;

class AnalyticsManagerTest : public AnalyticsKitFixture {
protected:
    // The facade started, both sinks ready, and the session start of this run sent.
    void StartAnalytics(std::shared_ptr<SdkSettings> settings = nullptr) {
        CreateAnalytics(std::move(settings));
        AnalyticsManager::Initialize();
        // These two frames add half a second to the running time, which the low-memory test counts
        // in its expected duration.
        Frames(2, 0.25);
    }
    // Each comparison adds 0 or 1. The name is matched letter for letter, so this spelling must
    // stay equal to the one the facade sends.
    int SessionEvents() const {
        int count = 0;
        for (const auto& name : analyticsService_->EventNames()) count += name == "app_sesion_start";
        return count;
    }
};

TEST_F(AnalyticsManagerTest, RoutingSwitchesChooseTheSinks) {
    StartAnalytics();
    struct Case {
        const char* label;
        bool isLogAll;
        // An unset switch falls back to isLogAll, while a set one wins over it in both directions:
        // false holds a sink back when isLogAll is true, and true opens it when isLogAll is false.
        std::optional<bool> firebase, appsflyer;
        bool toFirebase, toAppsflyer;
    };
    const Case cases[] = {
        {"defaults", true, std::nullopt, std::nullopt, true, true},
        {"firebase off", true, false, std::nullopt, false, true},
        {"appsflyer off", true, std::nullopt, false, true, false},
        {"all off, switches unset", false, std::nullopt, std::nullopt, false, false},
        {"all off, appsflyer on", false, std::nullopt, true, false, true},
        {"all off, firebase on", false, true, std::nullopt, true, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The sinks keep what earlier cases sent, so each case needs a name of its own, route_0 to
        // route_5, for the search to find only its own event.
        std::string name = "route_" + std::to_string(n++);
        AnalyticsManager::LogEvent(name, "p", 1, c.isLogAll, c.firebase, c.appsflyer);
        auto inFirebase = analyticsService_->EventNames();
        auto inAppsflyer = attribution_->EventNames();
        EXPECT_EQ(std::find(inFirebase.begin(), inFirebase.end(), name) != inFirebase.end(), c.toFirebase);
        EXPECT_EQ(std::find(inAppsflyer.begin(), inAppsflyer.end(), name) != inAppsflyer.end(), c.toAppsflyer);
    }
}

TEST_F(AnalyticsManagerTest, StartsOnceBothSinksHaveEndedTheirStart) {
    platform::CapturingLogSink log;
    // The check takes 1 s: the first two frames reach 0.5 s, too early, and the next four reach
    // 1.5 s.
    analyticsService_->SetCheckDelay(1.0);
    CreateAnalytics();
    int raised = 0;
    AnalyticsManager::Initialize([&] { ++raised; });
    Frames(2, 0.25);
    EXPECT_FALSE(AnalyticsManager::IsInitialized().has_value()) << "the analytics sink is still checking";
    Frames(4, 0.25);
    // The result has three states: no value while the start is running, then a bool once it has
    // ended.
    EXPECT_EQ(AnalyticsManager::IsInitialized(), true);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "AnalyticsManager: Initialized - True True"));
    bool late = false;
    AnalyticsManager::Initialize([&] { late = true; });
    EXPECT_TRUE(late) << "a callback given after the start runs at once";
    // The first callback belongs to the start that has already ended, so a second Initialize must
    // not run it again.
    EXPECT_EQ(raised, 1);
}

TEST_F(AnalyticsManagerTest, AFailedAnalyticsSinkStillLetsTheFacadeStart) {
    analyticsService_->SetDependencyStatus(platform::AnalyticsService::DependencyStatus::Disabled);
    platform::CapturingLogSink log;
    StartAnalytics();
    // True here means that the start has ended, not that each sink succeeded; the log line carries
    // the result of each sink, analytics first.
    EXPECT_EQ(AnalyticsManager::IsInitialized(), true);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "AnalyticsManager: Initialized - False True"));
    AnalyticsManager::LogEvent("waits");
    EXPECT_EQ(firebase_->QueuedCount(), 2u) << "the session start and this event wait in the sink";
}

TEST_F(AnalyticsManagerTest, SessionStartIsCountedAndSentWithTheSessionProperties) {
    // Stored before the start, because the start raises the count: 4 becomes 5, and the event and
    // the user property both carry the new value.
    platform::Prefs::SetInt("prop_session_count", 4);
    StartAnalytics();
    EXPECT_EQ(platform::Prefs::GetInt("prop_session_count"), 5);
    auto events = analyticsService_->Events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].name, "app_sesion_start");
    EXPECT_EQ(ParamText(events[0], "status"), "network_off");
    EXPECT_EQ(ParamText(events[0], "count"), "5");
    EXPECT_TRUE(attribution_->Events().empty()) << "the session start goes to the analytics sink only";
    auto properties = analyticsService_->UserProperties();
    EXPECT_EQ(properties.at("session_count"), "5");
    EXPECT_EQ(properties.at("first_open_date"), "20240101");  // the fake clock's day
    EXPECT_EQ(properties.at("first_open_version"), "1.0.0");
}

// The comparison is strict: a pause of exactly 1800 s keeps the session, and 1800.001 s ends it.
// The last case pauses for 60 s, longer than the setting of 9 but shorter than 1800, so it shows
// which of the two limits applies.
TEST_F(AnalyticsManagerTest, ResumeAfterALongerPauseThanTheTimeOutStartsANewSession) {
    struct Case {
        const char* label;
        int setting;
        double pause;
        bool newSession;
    };
    const Case cases[] = {
        {"20 min under the default 1800 s", 0, 20 * 60, false},
        {"31 min over the default", 0, 31 * 60, true},
        {"exactly the time-out", 0, 1800, false},
        {"one millisecond longer", 0, 1800.001, true},
        {"setting 10 s, pause 11 s", 10, 11, true},
        {"setting 9 counts as 1800", 9, 60, false},
    };
    StartAnalytics();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto settings = Settings();
        settings->SESSION_TIME_OUT = c.setting;
        // Only the data manager is replaced; the facade started above lives on through the whole
        // loop and has to pick up the new setting.
        RestartDataManager(settings);  // the facade reads the time-out at each resume
        // Earlier cases may have raised both counters, so each case measures the change from its
        // own starting values.
        int sessions = platform::Prefs::GetInt("prop_session_count");
        int sent = SessionEvents();
        engine_.Pause(true);
        // The whole pause passes as one frame between the two Pause calls, so its length is the
        // frame time.
        Frame(c.pause);
        engine_.Pause(false);
        Frame(0.25);
        EXPECT_EQ(platform::Prefs::GetInt("prop_session_count"), sessions + (c.newSession ? 1 : 0));
        EXPECT_EQ(SessionEvents(), sent + (c.newSession ? 1 : 0));
    }
}

TEST_F(AnalyticsManagerTest, LowMemoryIsReportedAndReleasesAssetsWhenSwitchedOn) {
    StartAnalytics();
    Frame(2.0);
    platform::MemoryMonitor::RaiseLowMemory();
    auto events = analyticsService_->Events();
    ASSERT_EQ(events.back().name, "app_low_memory");
    EXPECT_EQ(ParamText(events.back(), "status"), "app_pause_False");
    // The 0.5 s of the start helper and the 2 s frame above make 2.5 s.
    EXPECT_EQ(ParamText(events.back(), "duration"), "2");  // 2.5 s since start, fraction dropped
    EXPECT_EQ(platform::MemoryMonitor::UnloadRequestCount(), 0);

    remote_.values["app_unload_unused_assets_on_low_memory"] = "true";
    engine_.Pause(true);
    engine_.Pause(false);
    platform::MemoryMonitor::RaiseLowMemory();
    // The app has already been resumed when this second warning comes, yet the status reads True,
    // so the word does not tell whether the app is paused at that moment.
    EXPECT_EQ(ParamText(analyticsService_->Events().back(), "status"), "app_pause_True");
    EXPECT_EQ(platform::MemoryMonitor::UnloadRequestCount(), 1);
}

TEST_F(AnalyticsManagerTest, AdRevenueFansOutToTheSinksAndAlwaysToTheSocialSink) {
    StartAnalytics();
    AnalyticsManager::LogAdRevenue(0.02, "USD", Vexlo::Data::AdNetwork::AppLovin, "src", "unit-1", "Interstitial",
                                   "home", "us", true, true);
    // With both switches off the report still reaches the social sink, which is why that sink
    // holds two reports and the attribution sink one.
    AnalyticsManager::LogAdRevenue(0.03, "USD", Vexlo::Data::AdNetwork::AppLovin, "src", "unit-2", "Banner", "", "",
                                   false, false);
    EXPECT_EQ(analyticsService_->EventNames().back(), "ad_impression");
    ASSERT_EQ(attribution_->Revenues().size(), 1u);
    EXPECT_EQ(attribution_->Revenues()[0].record.monetizationNetwork, "src");
    ASSERT_EQ(social_.reports.size(), 2u);
    // The social sink gets the name of the mediation network, while the attribution record above
    // carries the source text "src" as its monetization network.
    EXPECT_EQ(social_.reports[0].network, "AppLovin");
    EXPECT_EQ(social_.reports[0].format, "Interstitial");
    EXPECT_EQ(social_.reports[1].unit, "unit-2");
}

TEST_F(AnalyticsManagerTest, KitPartsReachTheAnalyticsSinkThroughTheLoggerInterface) {
    StartAnalytics();
    // The static call goes to whichever logger is registered. Starting the facade puts it in that
    // place, so kit parts need no reference to it.
    IAnalyticsLogger::Log("ump_update_success", {{"status", "Obtained"}});
    auto events = analyticsService_->Events();
    ASSERT_EQ(events.back().name, "ump_update_success");
    EXPECT_EQ(ParamText(events.back(), "status"), "Obtained");
    EXPECT_TRUE(attribution_->Events().empty());
    EXPECT_TRUE(analytics_.events.empty()) << "the facade replaced the fixture's fake";
}

}  // namespace
