// The kit's start-up: automatic or manual, the consent wait (at most 5 s, ending with the answer),
// the consent form when ads may not be requested, and the order in which the managers start.

#include "services/core/vexlo_sdk.h"

#include <gtest/gtest.h>

#include "ads_facade_fixture.h"
#include "platform/capturing_log_sink.h"
#include "platform/services/consent_service.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/appsflyer_manager.h"
#include "services/analytics/firebase_manager.h"
#include "services/consent/google_ump_manager.h"
#include "services/remote/remote_config_manager.h"

namespace {

class VexloSdkTest : public AdsFacadeFixture {
protected:
    void SetUp() override {
        // Automatic consent is the default for these tests; a test that wants it off changes the
        // setting before PlaceSdk.
        settings->SDK_AUTO_UMP = true;
        GoogleUmpManager::UseService(consent);
        // The consent service has its own clock, so each frame moves it by the frame's time and
        // then waits until it is idle. Its answers thus fall in a predictable frame instead of
        // depending on thread timing.
        engine_.AddFrameHook(platform::FramePhase::Input, 0, [this] {
            consent->AdvanceTime(platform::Time::UnscaledDeltaTime());
            consent->WaitIdle();
        });
    }
    void TearDown() override { consent->Shutdown(); }

    // Place comes first because the wiring takes the ads manager from it, and VexloSDK comes last
    // because it receives the finished wiring on creation. Without analytics those links keep
    // their defaults.
    VexloSDK* PlaceSdk(bool withAnalytics = false) {
        Place();
        auto* ump = platform::GameObject::Create("Ump")->AddComponent<GoogleUmpManager>();
        VexloSDK::Wiring wiring;
        wiring.adsManager = ads;
        wiring.googleUmpManager = ump;
        if (withAnalytics) {
            auto* object = platform::GameObject::Create("AnalyticsManager");
            // One FirebaseManager serves both the analytics manager and the remote configuration
            // manager.
            auto* firebase = object->AddComponent<FirebaseManager>();
            auto* appsflyer = object->AddComponent<AppsflyerManager>();
            object->AddComponent<AnalyticsManager>(firebase, appsflyer);
            wiring.remoteConfigManager = platform::GameObject::Create("RemoteConfigManager")
                                             ->AddComponent<RemoteConfigManager>(
                                                 firebase, std::make_shared<RemoteConfigDefaultSettings>());
        }
        return platform::GameObject::Create("VexloSDK")->AddComponent<VexloSDK>(wiring);
    }
    // When the managers were started, in seconds after the object was placed.
    double StartTime(VexloSDK* sdk) { return RunUntil([sdk] { return sdk->IsDone(); }, 10, 0.05); }

    // Shared with GoogleUmpManager through UseService; tests set its delays before placing the
    // SDK.
    std::shared_ptr<platform::ConsentService> consent = std::make_shared<platform::ConsentService>();
};

TEST_F(VexloSdkTest, ConsentAnswerEndsTheWaitAndNoAnswerCostsFiveSeconds) {
    consent->SetUpdateDelay(1.0);
    // The answer comes after 1 s and time is sampled in steps of 0.05 s, so 0.95 to 1.25 s is
    // accepted, far from the 5 s limit.
    EXPECT_NEAR(StartTime(PlaceSdk()), 1.1, 0.15);
    EXPECT_EQ(consent->FormShowCount(), 0);  // consent not required here: no form
}

TEST_F(VexloSdkTest, ConsentThatNeverAnswersCostsTheFullWait) {
    // No delay value means the service never answers, which leaves only the time limit to end the
    // wait.
    consent->SetUpdateDelay(std::nullopt);
    EXPECT_NEAR(StartTime(PlaceSdk()), 5.0, 0.15);
}

TEST_F(VexloSdkTest, RequiredConsentAsksForTheFormWithoutWaitingForThePlayer) {
    consent->SetConsentRequired(true);
    consent->SetFormDelay(std::nullopt);  // the player never answers
    VexloSDK* sdk = PlaceSdk();
    // The form stays open for good, so a start within half a second shows that it is requested but
    // not waited for.
    EXPECT_LT(StartTime(sdk), 0.5);
    EXPECT_EQ(consent->FormShowCount(), 1);
    EXPECT_TRUE(sdk->IsDone());
}

TEST_F(VexloSdkTest, WithoutAutomaticConsentTheManagersStartAtOnceInOrder) {
    settings->SDK_AUTO_UMP = false;
    platform::CapturingLogSink log;
    VexloSDK* sdk = PlaceSdk(true);
    // A single frame is enough, because with automatic consent off the service is not even asked
    // for an update.
    Frame();
    EXPECT_TRUE(sdk->IsDone());
    EXPECT_EQ(consent->UpdateCount(), 0);
    std::vector<std::string> starts;
    for (const std::string& line : log.Messages(platform::LogLevel::Info)) {
        // The managers the routine starts (their own services log in between).
        if (line.ends_with(": Initializing") && !line.starts_with("[SDK] Firebase") && !line.starts_with("[SDK] Appsflyer")) {
            starts.push_back(line);
        }
    }
    // At least three, since further managers may log the same ending; only the order of the first
    // three is fixed.
    ASSERT_GE(starts.size(), 3u);
    EXPECT_EQ(starts[0], "[SDK] AnalyticsManager: Initializing");
    EXPECT_EQ(starts[1], "[SDK] RemoteConfig: Initializing");
    EXPECT_EQ(starts[2], "[SDK] AdsManager: Initializing");
}

TEST_F(VexloSdkTest, AutomaticStartOffWaitsForInitSdk) {
    settings->SDK_AUTO_INIT = false;
    VexloSDK* sdk = PlaceSdk();
    // Six seconds exceed the longest consent wait of 5 s, so an automatic start would have
    // finished by now.
    Run(6);
    EXPECT_FALSE(sdk->IsDone());
    EXPECT_EQ(consent->UpdateCount(), 0);
    sdk->InitSDK();
    // Consent is still automatic here but answers without a set delay, so a short run completes
    // the manual start.
    Run(0.2);
    EXPECT_TRUE(sdk->IsDone());
}

}  // namespace
