/*
 * Checks the attribution sink from creation to delivery against a recording service. Initialize
 * configures the service at once, but with the consent wait switched on the service starts only
 * when ads may be requested or after about sixty seconds. Events logged before that are held and
 * delivered in order, while a revenue report made too early is refused with an error. The consent
 * state and the chosen service are reached through static calls, so a test has to set them before
 * the sink is initialized and reset them between cases.
 */
#include "services/analytics/appsflyer_manager.h"

#include <gtest/gtest.h>

#include "analytics_kit_fixture.h"
#include "platform/capturing_log_sink.h"
#include "services/consent/google_ump_manager.h"

namespace {

using platform::AttributionService;
using platform::LogLevel;
using Vexlo::Data::AdNetwork;

class AppsflyerManagerTest : public AnalyticsKitFixture {
protected:
    // The base set-up comes first; the consent service is then a new one for each test, so consent
    // given in one test does not reach the next.
    void SetUp() override {
        AnalyticsKitFixture::SetUp();
        consent_ = std::make_shared<platform::ConsentService>();
        consent_->SetConsentRequired(true);  // consent not given until a test says so
        GoogleUmpManager::UseService(consent_);
    }
    void TearDown() override {
        consent_->Shutdown();
        AnalyticsKitFixture::TearDown();
    }
    // With autoUmp false the sink starts inside Initialize; with true it waits for consent. The
    // kit is created first so that its settings are in place when the sink is added.
    AppsflyerManager* CreateSink(bool autoUmp) {
        CreateKit(Settings(autoUmp));
        return platform::GameObject::Create("AppsflyerManager")->AddComponent<AppsflyerManager>();
    }
    std::shared_ptr<platform::ConsentService> consent_;
};

TEST_F(AppsflyerManagerTest, WithoutTheConsentWaitTheServiceStartsAtOnce) {
    platform::CapturingLogSink log;
    AppsflyerManager* sink = CreateSink(/*autoUmp=*/false);
    // Logged before Initialize on purpose: the event has to be held and sent once the service
    // starts.
    sink->LogEvent("early", SdkParams{{"n", 2}, {"none", std::monostate{}}});
    int initialized = 0, started = 0;
    // No frame passes in this test, so both callbacks must have run before Initialize returns.
    sink->Initialize([&] { ++initialized; }, [&] { ++started; });
    EXPECT_EQ(sink->IsInitialized(), true);
    EXPECT_EQ(sink->IsStarted(), true);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(attribution_->DevKey(), "dev-key");
    EXPECT_EQ(attribution_->AppId(), "id123");
    EXPECT_TRUE(attribution_->ConsentStringReading());
    EXPECT_TRUE(attribution_->Debug());
    // Configured before the wait began, so the start is reported as the success it is.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "AppsflyerManager: StartSDK succeeded"));
    auto events = attribution_->Events();
    ASSERT_EQ(events.size(), 1u);
    // Values reach the service as text: the number 2 becomes "2", and a parameter without a value
    // keeps its key with an empty text.
    EXPECT_EQ(events[0].values, (AttributionService::Values{{"n", "2"}, {"none", ""}}));
}

TEST_F(AppsflyerManagerTest, ConsentWaitEndsWhenAdsMayBeRequestedOrAfterSixtySeconds) {
    struct Case {
        const char* label;
        float consentAt;  // < 0: never
        // The window in seconds leaves room for the 0.05 s frames, since the start can be noticed
        // a few frames after the moment that caused it.
        float minStart, maxStart;
    };
    const Case cases[] = {
        {"consent after 3 s", 3.0f, 3.0f, 3.2f},
        {"consent never comes", -1.0f, 59.9f, 60.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The first case ends with consent given, so it is taken back here; otherwise the second
        // sink would start without waiting.
        GoogleUmpManager::SetCanRequestAds(false);
        // A new service per case starts with empty records, so the exact event list checked below
        // holds this case's events only.
        attribution_ = std::make_shared<AttributionService>();
        AppsflyerManager::UseService(attribution_);
        // The kit is made in the first pass and reused in the second; only the sink and its
        // service are replaced.
        if (DataSdkManager::Instance() == nullptr) CreateKit(Settings(true));
        auto* sink = platform::GameObject::Create("AppsflyerManager")->AddComponent<AppsflyerManager>();
        float start = platform::Time::RealtimeSinceStartup();
        sink->Initialize();
        sink->LogEvent("a");
        sink->LogEvent("b", SdkParams{{"x", 1.5}});
        // Initialized and started are separate states: the first is already true while the sink is
        // still waiting for consent.
        EXPECT_EQ(sink->IsInitialized(), true);
        float startedAt = -1;
        // 62 * 20 frames of 0.05 s make 62 s, two more than the longest wait. If the sink never
        // starts, startedAt stays -1 and the lower bound below fails, so the loop cannot run
        // forever.
        for (int i = 0; i < 62 * 20 && startedAt < 0; ++i) {
            if (c.consentAt >= 0 && platform::Time::RealtimeSinceStartup() - start >= c.consentAt)
                GoogleUmpManager::SetCanRequestAds(true);
            Frame(0.05);
            if (sink->IsStarted() == true) startedAt = platform::Time::RealtimeSinceStartup() - start;
        }
        EXPECT_GE(startedAt, c.minStart);
        EXPECT_LE(startedAt, c.maxStart);
        // Both events were logged during the wait, so this also shows that held events keep their
        // order.
        EXPECT_EQ(attribution_->EventNames(), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(attribution_->Events()[1].values, (AttributionService::Values{{"x", "1.5"}}));
        EXPECT_EQ(attribution_->RejectedCount(), 0);
        // The old sink is destroyed and a frame passes before the next case creates its own, so
        // two sinks do not run side by side.
        platform::Destroy(&sink->gameObject());
        Frame();
    }
}

TEST_F(AppsflyerManagerTest, StartCallbackGivenDuringTheWaitRunsWhenTheServiceStarts) {
    AppsflyerManager* sink = CreateSink(/*autoUmp=*/true);
    sink->Initialize();
    int started = 0;
    // A second Initialize during the wait only adds its callback to the running start. The first
    // callback may be null.
    sink->Initialize(nullptr, [&] { ++started; });
    EXPECT_EQ(started, 0) << "not before the service has started";
    GoogleUmpManager::SetCanRequestAds(true);
    // Half a second of frames gives the waiting sink time to notice the consent, which does not
    // start it inside the call that grants it.
    Frames(10, 0.05);
    EXPECT_EQ(sink->IsStarted(), true);
    EXPECT_EQ(started, 1);
}

TEST_F(AppsflyerManagerTest, RevenueReports) {
    platform::CapturingLogSink log;
    AppsflyerManager* sink = CreateSink(false);
    // Unlike an event, a revenue report made before the start is not held: it is logged as an
    // error, and the empty list checked below shows that it is not sent later either.
    sink->LogAdRevenue("src", AdNetwork::AppLovin, 0.5, "USD", "u", "Banner", "home", "us");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AppsflyerManager:LogAdRevenue: SDK not started"));
    sink->Initialize();
    sink->LogAdRevenue("src", AdNetwork::AppLovin, 0.5, "", "u", "Banner", "home", "us");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AppsflyerManager:LogAdRevenue: RevenueCurrency is empty"));
    EXPECT_TRUE(attribution_->Revenues().empty());

    // An empty source is reported as "None", and the empty placement and country are left out of
    // the additional values instead of being sent as empty texts.
    sink->LogAdRevenue("", AdNetwork::Admob, 0.5, "USD", "u", "Banner", "", "");
    sink->LogAdRevenue("src", AdNetwork::AppLovin, 0.7, "EUR", "u2", "Reward", "shop", "de");
    auto revenues = attribution_->Revenues();
    ASSERT_EQ(revenues.size(), 2u);
    EXPECT_EQ(revenues[0].record.monetizationNetwork, "None");
    EXPECT_EQ(revenues[0].record.mediation, AttributionService::MediationKind::GoogleAdMob);
    EXPECT_EQ(revenues[0].additional, (AttributionService::Values{{"ad_unit", "u"}, {"ad_type", "Banner"}}));
    // Placement comes before country in the call, so "shop" is the placement and "de" the country;
    // this full report has four additional values where the one above has two.
    EXPECT_EQ(revenues[1].additional, (AttributionService::Values{
                                          {"ad_unit", "u2"}, {"ad_type", "Reward"}, {"country", "de"}, {"placement", "shop"}}));
    EXPECT_DOUBLE_EQ(revenues[1].record.revenue, 0.7);
    EXPECT_EQ(revenues[1].record.currency, "EUR");
}

TEST_F(AppsflyerManagerTest, NetworkTypesAndConversionCallbacks) {
    using Kind = AttributionService::MediationKind;
    EXPECT_EQ(AppsflyerManager::GetNetworkType(AdNetwork::Admob), Kind::GoogleAdMob);
    EXPECT_EQ(AppsflyerManager::GetNetworkType(AdNetwork::IronSource), Kind::IronSource);
    EXPECT_EQ(AppsflyerManager::GetNetworkType(AdNetwork::AppLovin), Kind::ApplovinMax);
    // A report without a known mediation network still needs a kind, and Custom is the one it
    // gets.
    EXPECT_EQ(AppsflyerManager::GetNetworkType(AdNetwork::None), Kind::Custom);

    AppsflyerManager* sink = CreateSink(false);
    sink->Initialize();
    attribution_->DeliverConversionData("organic");
    attribution_->DeliverAppOpenAttributionFailure("timeout");
    // Each line is the callback's name, a colon and the delivered text, in the order of delivery.
    EXPECT_EQ(attribution_->ServiceLog(), (std::vector<std::string>{"didReceiveConversionData: organic",
                                                                    "onAppOpenAttributionFailure: timeout"}));
}

TEST_F(AppsflyerManagerTest, ConversionCallbacksGoToTheConfiguredServiceNeverToALaterOrLazyOne) {
    AppsflyerManager* sink = CreateSink(false);
    sink->Initialize();
    auto later = std::make_shared<AttributionService>();
    // Swapped only after Initialize, so the sink already holds the first service and must go on
    // writing there.
    AppsflyerManager::UseService(later);  // the global lookup now answers another service
    attribution_->DeliverConversionDataFailure("no network");
    attribution_->DeliverAppOpenAttribution("campaign=7");
    EXPECT_EQ(attribution_->ServiceLog(), (std::vector<std::string>{"didReceiveConversionDataWithError: no network",
                                                                    "onAppOpenAttribution: campaign=7"}));
    EXPECT_TRUE(later->ServiceLog().empty());
    // A sink that never configured a service writes nowhere, and makes no stand-in either.
    AppsflyerManager::UseService(nullptr);
    // Initialize is never called on this sink, so no service will deliver to it and the test calls
    // the callback directly.
    AppsflyerManager* unconfigured = platform::GameObject::Create("Unconfigured")->AddComponent<AppsflyerManager>();
    unconfigured->OnConversionDataSuccess("organic");
    AppsflyerManager::UseService(later);
    EXPECT_TRUE(later->ServiceLog().empty());
}

}  // namespace
