/*
 * Drives FacebookManager against a scripted SocialAdsService and checks what reaches that service,
 * what is logged and when callbacks run. The tests share socialService_: its answer, delay and
 * send failure are set first, and its counters and recorded events are read afterwards. A first
 * start needs the kit, then the sink and Initialize, then a frame in which the service's answer
 * arrives. Revenue goes through the static LogAdRevenue, which forwards to the service after a
 * good start and drops the event with a warning before one.
 */
#include "services/analytics/facebook_manager.h"

#include <gtest/gtest.h>

#include <limits>

#include "ad_sinks_fixture.h"
#include "platform/capturing_log_sink.h"

namespace {

using platform::LogLevel;
using Vexlo::Data::AdNetwork;

class FacebookManagerTest : public AdSinksFixture {
protected:
    // Sets the switch before the settings are handed to CreateKit, so the sink runs with it from
    // its start.
    static std::shared_ptr<SdkSettings> DebugSettings(bool debug) {
        auto settings = Settings();
        settings->FB_DEBUG_LOG_ENABLE = debug;
        return settings;
    }
    // Returns a sink whose start has ended. The frame after Initialize is needed because the
    // answer arrives in a later frame; without it, LogAdRevenue would still count as called before
    // the start. The pointer is no longer usable once its game object has been destroyed.
    FacebookManager* Started(bool debug = false) {
        CreateKit(DebugSettings(debug));
        FacebookManager* facebook = CreateFacebook();
        facebook->Initialize();
        Frame();
        return facebook;
    }
};

TEST_F(FacebookManagerTest, StartEndsWithTheServicesAnswerOnTheMainThread) {
    for (bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds ? "service initialises" : "service refuses");
        // A fresh service per round starts its counters at zero, so ActivateCount can be compared
        // with 1 or 0 instead of a running total.
        socialService_ = std::make_shared<platform::SocialAdsService>();
        socialService_->SetInitSucceeds(succeeds);
        socialService_->SetInitDelay(0.5);
        FacebookManager::UseService(socialService_);
        // The kit is created in the first round and kept for the second; the service and the sink
        // are renewed.
        if (DataSdkManager::Instance() == nullptr) CreateKit(Settings());
        platform::CapturingLogSink log;
        FacebookManager* facebook = CreateFacebook();
        int raised = 0;
        facebook->Initialize([&] { ++raised; });
        EXPECT_TRUE(log.Contains(LogLevel::Info, "FacebookManager: Initializing"));
        EXPECT_TRUE(log.Contains(LogLevel::Info, "FacebookManager: Start initialization"));
        // 0.25 s is short of the 0.5 s delay, so the optional is still empty, which means pending
        // and not refused. The next 0.3 s brings the total to 0.55 s and the answer is due.
        Frame(0.25);
        EXPECT_FALSE(facebook->IsInitialized().has_value()) << "the service has not answered yet";
        Frame(0.3);
        EXPECT_EQ(facebook->IsInitialized(), succeeds);
        // The callback runs once for a refusal too: it signals the end of the start, not its
        // success.
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(socialService_->ActivateCount(), succeeds ? 1 : 0);
        EXPECT_TRUE(log.Contains(LogLevel::Info,
                                 succeeds ? "FacebookManager: Initialization succeeded"
                                          : "FacebookManager: Initialization failed"));
        platform::Destroy(&facebook->gameObject());
        Frame();
    }
}

TEST_F(FacebookManagerTest, LaterStartsReuseTheInitialisedService) {
    FacebookManager* facebook = Started();
    bool late = false;
    facebook->Initialize([&] { late = true; });
    EXPECT_TRUE(late) << "a callback given after a good start runs at once";
    EXPECT_EQ(socialService_->InitCount(), 1);

    // A new sink over a service that is already up activates it and is done at once.
    platform::Destroy(&facebook->gameObject());
    Frame();
    platform::CapturingLogSink log;
    FacebookManager* again = CreateFacebook();
    again->Initialize();
    EXPECT_EQ(again->IsInitialized(), true);
    EXPECT_EQ(socialService_->InitCount(), 1);
    // One activation by the first sink and one by the second make 2, while the service was
    // initialised once.
    EXPECT_EQ(socialService_->ActivateCount(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "FacebookManager: Already initialized"));
}

TEST_F(FacebookManagerTest, RevenueIsSentAsAnImpressionWithItsParameters) {
    Started();
    FacebookManager::LogAdRevenue(0.5, "USD", "AppLovin", "Interstitial", "unit-1");
    FacebookManager::LogAdRevenue(0.0, "USD", "AppLovin", "Banner", "unit-2");
    FacebookManager::LogAdRevenue(-1.0, "USD", "AppLovin", "Banner", "unit-3");
    auto events = socialService_->AppEvents();
    ASSERT_EQ(events.size(), 1u) << "revenue of 0 or below is not sent";
    EXPECT_EQ(events[0].name, "AdImpression");
    // The amount is carried as a float; 0.5 converts from double without rounding, so exact
    // equality holds.
    EXPECT_EQ(events[0].valueToSum, 0.5f);
    EXPECT_EQ(events[0].parameters, (platform::SocialAdsService::Parameters{{"ad_network", "AppLovin"},
                                                                            {"ad_format", "Interstitial"},
                                                                            {"ad_unit_name", "unit-1"},
                                                                            {"fb_currency", "USD"}}));
}

TEST_F(FacebookManagerTest, ARevenueNotAboveZeroIsDroppedNeverAlteredEvenWithTheDebugSwitchOn) {
    Started(/*debug=*/true);
    // Values a plain sign check could let through: -0.0 equals 0, NaN compares false with
    // everything, and positive infinity is above 0 yet must be dropped like the rest.
    const double bad[] = {0.0, -0.0, -3.0, std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (double revenue : bad) {
        SCOPED_TRACE(revenue);
        // A new capture per value keeps a line logged for an earlier value from satisfying the
        // check for a later one.
        platform::CapturingLogSink log;
        FacebookManager::LogAdRevenue(revenue, "USD", "AppLovin", "Banner", "unit-2");
        EXPECT_TRUE(socialService_->AppEvents().empty());
        EXPECT_TRUE(log.Contains(LogLevel::Info, "is not above 0, not reported"));
    }
}

TEST_F(FacebookManagerTest, RevenueBeforeAGoodStartIsDropped) {
    CreateKit(DebugSettings(true));
    platform::CapturingLogSink log;
    FacebookManager::LogAdRevenue(0.5, "USD", "AppLovin", "Banner", "u");  // no instance
    socialService_->SetInitSucceeds(false);
    CreateFacebook()->Initialize();
    Frame();
    FacebookManager::LogAdRevenue(0.5, "USD", "AppLovin", "Banner", "u");  // refused start
    EXPECT_TRUE(socialService_->AppEvents().empty());
    // One warning for each of the two dropped calls, so the refused start itself adds none at this
    // level.
    EXPECT_EQ(log.Messages(LogLevel::Warning).size(), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "FacebookManager: LogAdRevenue: SDK not initlized"));
}

TEST_F(FacebookManagerTest, AFailingSendIsCaughtAndTheDebugLineStillWritten) {
    Started(/*debug=*/true);
    socialService_->SetSendFails(true);
    platform::CapturingLogSink log;
    // The failure must stay inside LogAdRevenue: an exception leaving it would fail the test
    // before the log is checked.
    FacebookManager::LogAdRevenue(0.5, "USD", "AppLovin", "Banner", "u");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "FacebookManager: LogAdRevenue: 0.5 | USD"));
}

TEST_F(FacebookManagerTest, ResumesAfterTheFirstNoticeActivateTheApplication) {
    Started(/*debug=*/true);
    ASSERT_EQ(socialService_->ActivateCount(), 1);
    platform::CapturingLogSink log;
    engine_.Pause(true);  // the first notice after creation only clears the flag
    // The start gave activation 1, this resume gives 2 and the next one 3; the pauses themselves
    // add nothing.
    engine_.Pause(false);
    EXPECT_EQ(socialService_->ActivateCount(), 2);
    engine_.Pause(true);
    engine_.Pause(false);
    EXPECT_EQ(socialService_->ActivateCount(), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "FacebookManager: Activating Facebook SDK on app resume"));
}

TEST_F(FacebookManagerTest, TheFacadesRevenueFanOutReachesTheInstance) {
    CreateAnalytics();
    AnalyticsManager::Initialize();
    FacebookManager* facebook = CreateFacebook();
    facebook->Initialize();
    // The start has to end before revenue is logged, since the sink drops revenue until then.
    Frames(2, 0.25);
    // The facade takes the network as an enum value, and the event must carry it as text.
    AnalyticsManager::LogAdRevenue(0.2, "USD", AdNetwork::AppLovin, "src", "unit-9", "Reward", "p", "US", false,
                                   false);
    auto events = socialService_->AppEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters.front(), (std::pair<std::string, std::string>{"ad_network", "AppLovin"}));
    EXPECT_TRUE(social_.reports.empty()) << "the sink replaced the fake";

    // Destruction has to clear Current(), or the facade would go on calling through a pointer to a
    // dead sink.
    platform::Destroy(&facebook->gameObject());
    Frame();
    EXPECT_EQ(ISocialAdRevenue::Current(), nullptr) << "a destroyed sink is no longer reached";
}

} // namespace
