/*
 * Runs GoogleUmpManager against a scripted ConsentService and checks when ads may be requested,
 * which analytics events are logged and on which thread callbacks run. A test sets the service's
 * answer and delays, calls UpdateConsentStatus, lets frames pass, and where needed goes on to
 * LoadShowConsent. A frame hook moves the service's clock along with the engine's, so an answer
 * arrives only while frames run. The permission read through CanRequestAds is static state shared
 * by all managers, and it has to stay false until the service allows ads.
 */
#include "services/consent/google_ump_manager.h"

#include <gtest/gtest.h>

#include <thread>

#include "kit_fixture.h"
#include "platform/routine.h"
#include "platform/time.h"
#include "services/consent/app_tracking_manager.h"

namespace {

using platform::ConsentService;
using Outcome = ConsentService::FormOutcome;

// The kit's start-up wait for the consent answer: at most 5 s of game time in 0.05 s steps,
// ending early once the answer's callback has run.
class ConsentWait : public platform::Component {
public:
    bool answered = false;
    bool done = false;
    // Stays at -1 until the routine ends, then holds the game time of that moment.
    float endedAt = -1;

    // The callback keeps a pointer to this component, so the component has to live for as long as
    // an answer may still come. An answer after the time limit would still set answered, but the
    // routine has ended by then and endedAt does not change.
    platform::Routine Run(GoogleUmpManager* ump) {
        ump->UpdateConsentStatus([this] { answered = true; });
        float timeOut = 5.0f;
        while (!answered && timeOut > 0) {
            co_yield platform::WaitForSeconds{0.05f};
            // Counts down by the nominal step and not by measured time: 5 / 0.05 gives about 100
            // steps. Each wait resumes on a frame, so the real end can lie a little past 5 s.
            timeOut -= 0.05f;
        }
        endedAt = platform::Time::TimeSinceStart();
        done = true;
    }
};

class GoogleUmpManagerTest : public KitFixture {
protected:
    void SetUp() override {
        consent_ = std::make_shared<ConsentService>();
        GoogleUmpManager::UseService(consent_);
        // The service's time passes with the engine's real time; its answers are handed over
        // before the frame's updates, so a drain in the same frame sees them.
        engine_.AddFrameHook(platform::FramePhase::Input, 0, [this] {
            // consent_ is read through this on every frame, so a service that a test swaps in is
            // driven by the same hook.
            consent_->AdvanceTime(platform::Time::UnscaledDeltaTime());
            consent_->WaitIdle();
        });
    }
    void TearDown() override { consent_->Shutdown(); }

    GoogleUmpManager* CreateUmp(std::shared_ptr<SdkSettings> settings = nullptr) {
        CreateKit(std::move(settings));
        return platform::GameObject::Create("GoogleUmpManager")->AddComponent<GoogleUmpManager>();
    }
    // Lets the service answer and the executor hand the answer to the main thread.
    void Settle(int frames = 2) {
        for (int i = 0; i < frames; ++i) Frame();
    }
    std::string ParamOf(const std::string& event, const std::string& name) {
        for (const auto& e : analytics_.events) {
            if (e.name != event) continue;
            for (const auto& [key, value] : e.params)
                if (key == name) return value;
        }
        return "<none>";
    }

    std::shared_ptr<ConsentService> consent_;
};

TEST_F(GoogleUmpManagerTest, NotRequiredRegionAllowsAdsWithoutAForm) {
    GoogleUmpManager* ump = CreateUmp();
    std::thread::id callbackThread;
    ump->UpdateConsentStatus([&] { callbackThread = std::this_thread::get_id(); });
    // ump_update is logged inside the call, before any frame has run; the result event needs the
    // frames of Settle.
    EXPECT_EQ(analytics_.Names(), std::vector<std::string>{"ump_update"});
    Settle();
    EXPECT_EQ(callbackThread, std::this_thread::get_id()) << "the callback runs on the main thread";
    EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"ump_update", "ump_update_success"}));
    EXPECT_EQ(ParamOf("ump_update_success", "status"), "NotRequired");
    EXPECT_TRUE(GoogleUmpManager::CanRequestAds());
    EXPECT_EQ(consent_->FormShowCount(), 0);
}

TEST_F(GoogleUmpManagerTest, ConsentFormOutcomesDecideWhetherAdsMayBeRequested) {
    struct Case {
        const char* label;
        Outcome outcome;
        bool canRequestAds;
        const char* event;
        const char* status;
    };
    // The form's result and the permission are separate matters. Declining is an answer, so the
    // status becomes Obtained and ads may be requested. Dismissing the form logs a success event,
    // yet the status stays Required and ads stay blocked.
    const Case cases[] = {
        {"given", Outcome::Given, true, "ump_loadshow_success", "Obtained"},
        {"declined", Outcome::Declined, true, "ump_loadshow_success", "Obtained"},
        {"dismissed unanswered", Outcome::Dismissed, false, "ump_loadshow_success", "Required"},
        {"failed to load", Outcome::FailedToLoad, false, "ump_loadshow_failed", "Required"},
    };
    GoogleUmpManager* ump = CreateUmp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A player who has not answered yet, each time.
        consent_->Shutdown();
        consent_ = std::make_shared<ConsentService>();
        GoogleUmpManager::UseService(consent_);
        consent_->SetConsentRequired(true);
        // The permission is static and outlives the service, so a true left by the given case
        // would hide a failure in the cases after it.
        GoogleUmpManager::SetCanRequestAds(false);
        analytics_.events.clear();
        consent_->SetFormOutcome(c.outcome);
        consent_->SetFormDelay(2.0);  // the player takes 2 s
        // A null callback is accepted; the update still runs and logs its events.
        ump->UpdateConsentStatus(nullptr);
        Settle();
        EXPECT_FALSE(GoogleUmpManager::CanRequestAds());

        ump->LoadShowConsent();
        Settle();
        EXPECT_FALSE(GoogleUmpManager::CanRequestAds()) << "not while the form is open";
        // 130 frames at 60 per second are about 2.17 s, enough to pass the 2 s the form stays
        // open.
        for (int i = 0; i < 130; ++i) Frame();
        EXPECT_EQ(GoogleUmpManager::CanRequestAds(), c.canRequestAds);
        EXPECT_EQ(analytics_.Names(), (std::vector<std::string>{"ump_update", "ump_update_success", "ump_loadshow",
                                                                c.event}));
        EXPECT_EQ(ParamOf(c.event, "status"), c.status);
    }
}

TEST_F(GoogleUmpManagerTest, FailedConsentFormIsNotConsent) {
    GoogleUmpManager* ump = CreateUmp();
    consent_->SetConsentRequired(true);
    consent_->SetFormOutcome(Outcome::FailedToLoad);
    ump->UpdateConsentStatus(nullptr);
    Settle();
    ump->LoadShowConsent();
    Settle();
    EXPECT_EQ(ParamOf("ump_loadshow_failed", "message"), "Consent form failed to load");
    EXPECT_FALSE(GoogleUmpManager::CanRequestAds());
    // Once the service allows ads (a later form the player answers), the cache follows.
    consent_->SetFormOutcome(Outcome::Given);
    consent_->SetFormDelay(0.0);
    // No new update is needed: the same manager can show the form again after a failure.
    ump->LoadShowConsent();
    Settle();
    EXPECT_TRUE(GoogleUmpManager::CanRequestAds());
}

TEST_F(GoogleUmpManagerTest, FailedUpdateStillRunsTheCallbackAndIsReported) {
    GoogleUmpManager* ump = CreateUmp();
    consent_->SetUpdateError("no connection");
    bool completed = false;
    // The callback reports that the update has ended, not that it worked. The start-up wait relies
    // on this, as it would otherwise sit out its full 5 s after every failed update.
    ump->UpdateConsentStatus([&] { completed = true; });
    Settle();
    EXPECT_TRUE(completed);
    EXPECT_EQ(ParamOf("ump_update_failed", "status"), "Unknown");
    EXPECT_EQ(ParamOf("ump_update_failed", "message"), "no connection");
    EXPECT_FALSE(GoogleUmpManager::CanRequestAds());
}

TEST_F(GoogleUmpManagerTest, StartUpWaitEndsWithTheAnswerOrAfterFiveSecondsWhenItNeverComes) {
    struct Case {
        const char* label;
        std::optional<double> delay;
        float minEnd, maxEnd;
        bool answered;
    };
    // The bounds are seconds from the start of each wait. The upper ones leave room for the 0.05 s
    // steps and for frames; the lower bound of 4.95 s allows for rounding in the countdown. The
    // case without an answer comes last, so its open request cannot reach into another round.
    const Case cases[] = {
        {"answer at once", 0.0, 0.0f, 0.2f, true},
        {"answer after 1 s", 1.0, 1.0f, 1.2f, true},
        {"never", std::nullopt, 4.95f, 5.2f, false},
    };
    GoogleUmpManager* ump = CreateUmp();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        consent_->SetUpdateDelay(c.delay);
        // Game time runs on across the cases, so each wait is measured from its own start.
        float start = platform::Time::TimeSinceStart();
        auto* wait = platform::GameObject::Create("Wait")->AddComponent<ConsentWait>();
        wait->StartRoutine(wait->Run(ump));
        // Up to 7 s of frames, longer than the 5 s limit, so a routine that never ends fails the
        // assertion below instead of hanging the test.
        for (int i = 0; i < 60 * 7 && !wait->done; ++i) Frame();
        ASSERT_TRUE(wait->done);
        EXPECT_EQ(wait->answered, c.answered);
        EXPECT_GE(wait->endedAt - start, c.minEnd);
        EXPECT_LE(wait->endedAt - start, c.maxEnd);
    }
    // The request that got no answer is counted as well: one per case makes 3.
    EXPECT_EQ(consent_->UpdateCount(), 3);
}

TEST_F(GoogleUmpManagerTest, NoAnswerMeansNoAdsAndTheFormCannotBeShown) {
    GoogleUmpManager* ump = CreateUmp();
    consent_->SetConsentRequired(true);
    consent_->SetUpdateDelay(std::nullopt);
    bool completed = false;
    ump->UpdateConsentStatus([&] { completed = true; });
    // About 6 s pass without the callback. The 5 s limit belongs to the caller's wait, not to the
    // manager, so a caller without one would wait on.
    for (int i = 0; i < 60 * 6; ++i) Frame();
    EXPECT_FALSE(completed);
    EXPECT_EQ(analytics_.Names(), std::vector<std::string>{"ump_update"});
    ump->LoadShowConsent();  // what the start-up does after its wait
    Settle();
    EXPECT_EQ(analytics_.Names().back(), "ump_loadshow_failed");
    EXPECT_FALSE(GoogleUmpManager::CanRequestAds());
}

TEST_F(GoogleUmpManagerTest, DebugGeographySendsTheTestDevices) {
    auto settings = std::make_shared<SdkSettings>();
    settings->UMP_DEBUG_GEO_ENABLE = true;
    settings->UMP_TEST_DEVICES = {"hashed-1"};
    GoogleUmpManager* ump = CreateUmp(settings);
    // The device's id has to match an entry of UMP_TEST_DEVICES; the debug geography then applies
    // to it and the status becomes Required.
    consent_->SetDeviceHashedId("hashed-1");
    ump->UpdateConsentStatus(nullptr);
    Settle();
    auto parameters = consent_->LastParameters();
    ASSERT_TRUE(parameters && parameters->debugSettings);
    EXPECT_FALSE(parameters->tagForUnderAgeOfConsent);
    EXPECT_EQ(parameters->debugSettings->geography, ConsentService::DebugGeography::EEA);
    EXPECT_EQ(parameters->debugSettings->testDeviceHashedIds, std::vector<std::string>{"hashed-1"});
    EXPECT_EQ(ParamOf("ump_update_success", "status"), "Required") << "a listed test device is in the EEA";
}

TEST_F(GoogleUmpManagerTest, PrivacyOptionsFormAndItsEntryPoint) {
    GoogleUmpManager* ump = CreateUmp();
    consent_->SetConsentRequired(true);
    // Before the first update the entry point is hidden even though the service requires consent,
    // because the manager has no answer yet.
    EXPECT_FALSE(ump->IsNeedEnablePrivacyButton());
    ump->UpdateConsentStatus(nullptr);
    Settle();
    EXPECT_TRUE(ump->IsNeedEnablePrivacyButton());
    // Stays unset until the callback runs, so a callback that never comes fails the comparison
    // too.
    std::optional<std::string> result;
    ump->ShowPrivacyOptionsForm([&](const std::string& error) { result = error; });
    Settle();
    EXPECT_EQ(result, "");
    consent_->SetPrivacyFormError("form broke");
    ump->ShowPrivacyOptionsForm([&](const std::string& error) { result = error; });
    Settle();
    EXPECT_EQ(result, "form broke");
}

TEST_F(GoogleUmpManagerTest, TrackingPermissionCountsAsAskedAndGranted) {
    CreateKit();
    platform::GameObject::Create("AppTrackingManager")->AddComponent<AppTrackingManager>();
    // Both hold as soon as the component exists: no request is made and no frame runs in between.
    EXPECT_TRUE(AppTrackingManager::IsRequestAuthorized());
    EXPECT_TRUE(AppTrackingManager::IsAttAccepted());
}

} // namespace
