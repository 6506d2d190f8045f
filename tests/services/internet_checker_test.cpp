// The internet checker against a loopback connectivity endpoint: only a 204 counts as online, a
// probe every 60 passes, the popup stopping game time and dismissing banners, and its start and
// stop rules.

#include "services/network/internet_checker.h"

#include <memory>
#include <string>

#include "kit_tap.h"
#include "network_fixture.h"
#include "platform/capturing_log_sink.h"
#include "platform/time.h"
#include "services/network/i_internet_banners.h"

namespace {

// Stands in for the side that owns the banners. It keeps bare counters, so a test can tell one
// dismissal from a repeated one and notice a restore made without a popup.
class RecordingBanners : public IInternetBanners {
public:
    void DismissInternetBannerMRecs() override { ++dismissed; }
    void RestoreInternetBannerMRecs() override { ++restored; }
    int dismissed = 0, restored = 0;
};

class InternetCheckerTest : public NetworkFixture {
protected:
    // The base class has already started the loopback server, so its address is known here, before
    // a checker exists. The 0.2 s time-out lets the hanging case fail well inside the 5 s that
    // StepUntil allows. The default route answers 204, so a test that wants a failure has to
    // replace it.
    InternetCheckerTest() {
        InternetChecker::SetProbeAddress(server_.Url(""));
        InternetChecker::SetProbeTimeout(0.2);
        IInternetBanners::installed.Set(&banners_);
        server_.Route("/generate_204", Reply::Answer(204));
    }
    // Address and time-out are static in the checker; left as they are, a later test in the same
    // process would probe a loopback server that is gone.
    ~InternetCheckerTest() override {
        InternetChecker::SetProbeAddress("https://connectivitycheck.gstatic.com");
        InternetChecker::SetProbeTimeout(5);
    }

    // Settings go in before the kit is created, and the template is registered before the
    // checker's first frame. With withTemplate false the settings still name the template path,
    // but nothing is registered under it.
    InternetChecker* MakeChecker(bool enabled = true, bool withTemplate = true) {
        auto settings = std::make_shared<SdkSettings>();
        settings->NETWORK_CHECK_ENABLE = enabled;
        settings->NETWORK_CHECK_NOTIFY_PREFAB = std::string(InternetCheckerObject::kTemplatePath);
        CreateKit(settings);
        if (withTemplate) engine_.Templates().Register(std::string(InternetCheckerObject::kTemplatePath), BuildInternetCheckerPopup);
        auto* checker = platform::GameObject::Create("InternetChecker")->AddComponent<InternetChecker>();
        Frame();  // the kit's objects start up
        return checker;
    }
    RecordingBanners banners_;
};

TEST_F(InternetCheckerTest, OnlyA204CountsAsOnline) {
    struct Case {
        const char* name;
        Reply reply;
        bool online;
    } cases[] = {
        {"204", Reply::Answer(204), true},
        {"200 (a portal's page)", Reply::Answer(200, "<html>login</html>"), false},
        {"302 (a portal's redirect)", Reply::Answer(302), false},
        {"500", Reply::Answer(500), false},
        {"hang (time-out)", Reply::Hang(), false},
    };
    InternetChecker* checker = MakeChecker();
    int probes = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_.Route("/generate_204", c.reply);
        // StartCheck leaves a running loop alone, so without this stop the new reply would not be
        // probed at once. Stopping also closes the popup of the previous case, which would
        // otherwise satisfy the wait below too early.
        InternetChecker::StopCheck();
        InternetChecker::StartCheck(0);
        ++probes;
        StepUntil([&] { return server_.RequestCount("/generate_204") >= probes; });
        // The request reaching the server does not mean its answer has been judged, hence a second
        // wait for the outcome this case expects. In the hanging case that outcome comes after the
        // 0.2 s time-out.
        StepUntil([&] { return c.online ? checker->IsNetworkReachable() : checker->IsPopupShowing(); });
        EXPECT_EQ(checker->IsPopupShowing(), !c.online);
        EXPECT_EQ(checker->ProbeCount(), probes);
    }
    EXPECT_EQ(server_.LastMethod("/generate_204"), "HEAD");
}

TEST_F(InternetCheckerTest, AFailedProbeShowsThePopupForOnePassThenTheNextProbeComesSixtyPassesLater) {
    server_.Route("/generate_204", Reply::Answer(200));
    InternetChecker* checker = MakeChecker();
    InternetChecker::StartCheck(0);
    StepUntil([&] { return checker->IsPopupShowing(); });
    EXPECT_EQ(platform::Time::TimeScale(), 0.f);  // game time stopped
    EXPECT_EQ(banners_.dismissed, 1);
    // The next pass (1 s of real time later) runs no probe and the device has a network.
    for (int i = 0; i < 70 && checker->IsPopupShowing(); ++i) Frame();
    EXPECT_FALSE(checker->IsPopupShowing());
    EXPECT_EQ(platform::Time::TimeScale(), 1.f);
    EXPECT_EQ(banners_.restored, 2);  // at initialisation and now
    // 60 passes of 1 s each lie between probes.
    for (int pass = 0; pass < 58; ++pass) Frame(1.0);
    EXPECT_EQ(server_.RequestCount("/generate_204"), 1);
    server_.Route("/generate_204", Reply::Answer(204));
    StepUntil([&] { return server_.RequestCount("/generate_204") == 2; }, std::chrono::seconds(5));
    EXPECT_EQ(checker->ProbeCount(), 2);
}

TEST_F(InternetCheckerTest, OfflineThePopupStopsGameTimeUntilTheNetworkIsBack) {
    InternetChecker* checker = MakeChecker();
    platform::Reachability::SetOverride(platform::NetworkReachability::None);
    // A scale other than 1 tells putting back the earlier value from resetting to normal speed;
    // the checks for 0.5 below depend on it.
    platform::Time::SetTimeScale(0.5f);
    InternetChecker::StartCheck(0);
    Frame();
    EXPECT_TRUE(checker->IsPopupShowing());
    EXPECT_EQ(platform::Time::TimeScale(), 0.f);
    EXPECT_EQ(server_.RequestCount("/generate_204"), 0);  // no probe without a network

    // Closing it while still offline: the next pass (0.15 s later) opens it again.
    auto* popup = checker->GetComponentInChildren<InternetCheckerObject>(true);
    ASSERT_NE(popup, nullptr);
    TapOn(*popup->_closeButton, [&] { Frame(); });
    EXPECT_FALSE(checker->IsPopupShowing());
    EXPECT_EQ(platform::Time::TimeScale(), 0.5f);
    // 12 frames are 0.2 s, enough to cover the 0.15 s pass.
    for (int i = 0; i < 12 && !checker->IsPopupShowing(); ++i) Frame();
    EXPECT_TRUE(checker->IsPopupShowing());

    platform::Reachability::SetOverride(platform::NetworkReachability::LocalNetwork);
    StepUntil([&] { return !checker->IsPopupShowing(); });
    EXPECT_EQ(platform::Time::TimeScale(), 0.5f);
    platform::Time::SetTimeScale(1);
}

// A game that was paused before the popup must still be paused after it. If closing the popup set
// a fixed scale of 1, the last check would fail. The device stays offline, so it is StopCheck that
// closes the popup.
TEST_F(InternetCheckerTest, AlreadyStoppedTimeIsLeftAlone) {
    InternetChecker* checker = MakeChecker();
    platform::Reachability::SetOverride(platform::NetworkReachability::None);
    platform::Time::SetTimeScale(0);
    InternetChecker::StartCheck(0);
    Frame();
    EXPECT_TRUE(checker->IsPopupShowing());
    InternetChecker::StopCheck();
    EXPECT_FALSE(checker->IsPopupShowing());
    EXPECT_EQ(platform::Time::TimeScale(), 0.f);
    platform::Time::SetTimeScale(1);
}

TEST_F(InternetCheckerTest, StartWhileRunningChangesNothingAndSwitchedOffStopsTheLoop) {
    InternetChecker* checker = MakeChecker();
    InternetChecker::StartCheck(0);
    StepUntil([&] { return server_.RequestCount("/generate_204") == 1; });
    InternetChecker::StartCheck(0);  // no restart: no second probe at once
    EXPECT_TRUE(checker->IsLooping());
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(checker->ProbeCount(), 1);

    // The fake reads the text as false. No frame runs between this change and the check, so it is
    // StartCheck itself that reads the switch and ends a loop already running. The second call
    // shows that it stays off and does not toggle.
    remote_.values["internet_checker_active"] = "false";
    InternetChecker::StartCheck(0);
    EXPECT_FALSE(checker->IsLooping());
    InternetChecker::StartCheck(0);
    EXPECT_FALSE(checker->IsLooping());
}

TEST_F(InternetCheckerTest, WithoutItsPopupTemplateItSaysSoAndRunsNoLoop) {
    // The sink has to exist before the checker does, so that the error is caught whether it is
    // logged during start-up or by StartCheck.
    platform::CapturingLogSink log;
    InternetChecker* checker = MakeChecker(/*enabled=*/true, /*withTemplate=*/false);
    InternetChecker::StartCheck(0);
    EXPECT_FALSE(checker->IsLooping());
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "InternetCheck: popupNoInternet is null"));
}

TEST_F(InternetCheckerTest, SwitchedOffInTheSettingsNothingStarts) {
    InternetChecker* checker = MakeChecker(/*enabled=*/false);
    InternetChecker::StartCheck(0);
    // Gives a loop started by mistake a frame in which to send its probe.
    Frame();
    EXPECT_FALSE(checker->IsLooping());
    EXPECT_EQ(server_.RequestCount("/generate_204"), 0);
}

}  // namespace
