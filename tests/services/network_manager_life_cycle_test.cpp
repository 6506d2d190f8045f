// The ad life cycle of AbstractNetworkManager over the fake adapter: loading with retry and
// back-off, the load time-out, expiry, the full-screen show requests and their outcomes, the
// close handlers, and the banners' show, hide, dismissal and restore. The test plays the
// mediation service by calling the report operations; time passes only through Frame/Run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ad_event_recorder.h"
#include "fake_network_manager.h"
#include "kit_fixture.h"
#include "platform/capturing_log_sink.h"
#include "platform/services/reachability.h"
#include "platform/time.h"

namespace {

using Vexlo::Data::AdShowStatus;
using Vexlo::Data::AdStatus;
using Vexlo::Data::AdUnitConfig;
using Vexlo::Data::AdUnitSize;
using Vexlo::Data::AdUnitType;
using Vexlo::Data::AdViewOptions;
using Vexlo::Data::AdUnitPosition;
using Lines = std::vector<std::string>;

// Every switch is off by default, so a test names only those it depends on. The tests fill it with
// designated initializers, which must follow the order of declaration here.
struct Flags {
    bool reloadIfFail = false;
    bool reloadAfterShow = false;
    int maxRetry = 0;
    bool preload = false;
};

// Full-screen units leave the size at None. Banner units pass one, and the size also decides
// whether GetBannerByName or GetMRecByName finds the unit, since both kinds share
// AdUnitType::Banner.
AdUnitConfig Unit(std::string name, AdUnitType type, Flags flags = {}, AdUnitSize size = AdUnitSize::None) {
    AdUnitConfig config = MakeAdUnitConfig(std::move(name), type, size);
    config.IsReloadIfFail = flags.reloadIfFail;
    config.IsReloadAfterShow = flags.reloadAfterShow;
    config.MaxRetryAttempts = flags.maxRetry;
    config.IsPreload = flags.preload;
    return config;
}

// Holds one manager and one event recorder for a test. Requests and service reports are made by
// direct calls, a frame then lets the manager work through them, and the test compares the
// recorder's lines and the fake's call log with what it expects.
class NetworkManagerLifeCycleTest : public KitFixture {
protected:
    // The ad log is reached through a free function and not through the fixture, so it is emptied
    // before each test.
    void SetUp() override {
        FakeAdLog().clear();
        auto settings = std::make_shared<SdkSettings>();
        settings->AD_DEBUG_LOG_ENABLE = true;
        CreateKit(settings);
        // The device must count as online, because an offline load fails before the adapter is
        // asked and no "load:" call would be logged.
        platform::Reachability::SetOverride(platform::NetworkReachability::LocalNetwork);
    }
    // The override is static and would outlast the fixture object, so it is taken away again.
    void TearDown() override { platform::Reachability::SetOverride(std::nullopt); }

    // Stores the manager that Calls and Fill use, so it has to run before them. Success is
    // reported and one frame is run, so that the first request of a test meets a started manager
    // and not the SdkNotInit outcome.
    FakeNetworkManager* Start(std::vector<AdUnitConfig> configs) {
        manager = platform::GameObject::Create("AdNetwork")->AddComponent<FakeNetworkManager>(std::move(configs));
        manager->OnInitializeCompleted(true);
        Frame();
        return manager;
    }

    // Steps frames of `step` seconds until `seconds` have passed.
    void Run(double seconds, double step = 0.05) {
        // Adding 0.05 repeatedly gathers rounding errors, and the sum may end a hair below the
        // target. The small tolerance prevents an extra frame then: Run(1.9) makes 38 frames,
        // Run(0.2) makes 4. A length that is no multiple of the step is rounded up to the next
        // whole frame.
        for (double passed = 0; passed < seconds - 1e-9; passed += step) Frame(step);
    }

    // Counts exact matches since the manager was made. The log is not emptied between steps, so
    // tests compare with a running total or with a count they took earlier.
    int Calls(const std::string& call) const {
        return static_cast<int>(std::count(manager->calls.begin(), manager->calls.end(), call));
    }

    // The service filled the unit.
    template <class Unit>
    void Fill(Unit& unit) {
        // The flag must be set before the report: a unit reported as loaded whose flag is false
        // counts as dropped, and a show request would end in AdExpired. The cast is unchecked and
        // holds only for units the fake manager made.
        static_cast<FakeFullScreenAd<Unit>&>(unit).networkHoldsAd = true;
        // The branch is chosen by the declared type of the argument, so tests keep their units as
        // references to the abstract types. With a derived type none of the three reports would be
        // sent.
        if constexpr (std::is_same_v<Unit, AbstractInterstitial>) manager->OnInterstitialLoaded(unit, 900);
        if constexpr (std::is_same_v<Unit, AbstractRewarded>) manager->OnRewardedLoaded(unit, 900);
        if constexpr (std::is_same_v<Unit, AbstractOpenAd>) manager->OnOpenAdLoaded(unit, 900);
        Frame();
    }
    template <class Unit>
    void Drop(Unit& unit) {
        // Nothing is reported to the manager. It has to find the loss itself, when a show is
        // requested or when a show delay ends.
        static_cast<FakeFullScreenAd<Unit>&>(unit).networkHoldsAd = false;
    }

    // A completion that writes "done:<status>" into the recorder's lines.
    FakeNetworkManager::ShowDone Done() {
        // The outcome goes into the same list as the recorded events, so one comparison also
        // proves whether the callback ran before or after the completed event. The lambda captures
        // the fixture and must not outlive it.
        return [this](AdShowStatus status) { events.lines.push_back("done:" + std::string(ToString(status))); };
    }
    FakeNetworkManager::RewardedShowDone RewardedDone() {
        return [this](AdShowStatus status, bool earned) {
            events.lines.push_back("done:" + std::string(ToString(status)) + (earned ? ":earned" : ":not-earned"));
        };
    }

    // Not owned here: the component belongs to its game object and goes when that object is
    // destroyed.
    FakeNetworkManager* manager = nullptr;
    // Take() hands over the lines and leaves the list empty, so each comparison covers only what
    // came since the last one. Reading lines directly leaves them in place.
    AdEventRecorder events;
};

TEST(ReloadTimeInterval, DoublesUpToTheCapAndRepeatsIt) {
    // The expected interval is 2 to the power of the smaller of attempt and max. Attempt 2 of 3
    // gives 4 s, attempt 9 of 3 stays at 8 s, and a maximum of 0 or an attempt of 0 gives 1 s.
    // Powers of two are exact in a float, so plain equality is enough.
    struct Case {
        int attempt, max;
        float seconds;
    };
    for (const Case& c : std::vector<Case>{{1, 3, 2}, {2, 3, 4}, {3, 3, 8}, {4, 3, 8}, {9, 3, 8}, {1, 0, 1}, {0, 5, 1}}) {
        SCOPED_TRACE(testing::Message() << c.attempt << " of " << c.max);
        EXPECT_EQ(AbstractNetworkManager::GetReloadTimeInterval(c.attempt, c.max), c.seconds);
    }
}

// Follows one unit through two failed loads, a fill, a show with a reward and a show without one.
// Each wait is checked from both sides, just before and just after its limit.
TEST_F(NetworkManagerLifeCycleTest, RewardedBacksOffTwiceThenShowsAndGrantsOnlyWithATimelyReward) {
    Start({Unit("reward", AdUnitType::Reward, {.reloadIfFail = true, .maxRetry = 3})});
    AbstractRewarded& unit = *manager->GetRewardedByName("reward");

    manager->LoadRewarded("reward");
    manager->OnRewardedLoadFailed(unit, 0, "no fill");
    Frame();
    EXPECT_EQ(unit.Status, AdStatus::WaitedToRetryLoad);
    // With the frame above, about 1.92 s have passed since the failure, just under the 2 s
    // interval. The next 0.2 s cross it.
    Run(1.9);
    EXPECT_EQ(Calls("load:reward"), 1);
    Run(0.2);  // the first retry waits 2 s
    EXPECT_EQ(Calls("load:reward"), 2);
    manager->OnRewardedLoadFailed(unit, 0, "no fill");
    // The failure report is handled in the first of these frames, so the 4 s interval starts there
    // and is still open after 3.9 s.
    Run(3.9);
    EXPECT_EQ(Calls("load:reward"), 2);
    Run(0.2);  // the second 4 s
    EXPECT_EQ(Calls("load:reward"), 3);
    EXPECT_EQ(unit.LoadedRetryAttempts, 2);
    Fill(unit);
    EXPECT_EQ(unit.Status, AdStatus::Loaded);
    // A fill clears the count. Otherwise the next failure would go on from the longer interval
    // instead of starting again at 2 s.
    EXPECT_EQ(unit.LoadedRetryAttempts, 0);
    EXPECT_EQ(events.Take(), (Lines{"reward:load", "reward:load-failed:no fill", "reward:load",
                                    "reward:load-failed:no fill", "reward:load", "reward:loaded"}));

    // The reward report comes 0.2 s after the close: granted.
    manager->ShowRewarded("shop", "", 0, RewardedDone());
    Frame();
    EXPECT_EQ(Calls("show:reward"), 1);
    manager->OnRewardedOpened(unit);
    manager->OnRewardedClosed(unit);
    Run(0.2);
    manager->OnRewardedRewardReceived(unit);
    Run(0.1);
    EXPECT_EQ(events.Take(), (Lines{"reward:display:shop", "reward:displayed", "reward:closed", "done:ShowOk:earned",
                                    "reward:completed:ShowOk:earned"}));

    // No reward within 0.5 s: not granted, and the late report changes nothing.
    Fill(unit);
    events.Take();
    manager->ShowRewarded("shop", "", 0, RewardedDone());
    Frame();
    // No opened report is sent for this show, and accordingly no "reward:displayed" line is
    // expected below.
    manager->OnRewardedClosed(unit);
    Run(0.45);
    // The closed event is held back together with the outcome while the manager waits for the
    // reward. The lines are read without Take(), so the display line turns up again in the next
    // comparison.
    EXPECT_EQ(events.lines, Lines{"reward:display:shop"});
    // Brings the wait to 0.6 s, past the 0.5 s limit, before the late reward report is made.
    Run(0.15);
    manager->OnRewardedRewardReceived(unit);
    Run(0.1);
    EXPECT_EQ(events.Take(), (Lines{"reward:display:shop", "reward:closed", "done:ShowOk:not-earned",
                                    "reward:completed:ShowOk:not-earned"}));
    // The unit has no reload after a show, so it stays empty and does not go on to Loading.
    EXPECT_EQ(unit.Status, AdStatus::NotLoaded);
}

TEST_F(NetworkManagerLifeCycleTest, ALoadThatNeverAnswersIsWrittenOffOnlyAfterItsTimeOut) {
    // An interstitial gets 120 s to answer and a banner 60 s. Each case runs the same steps with
    // its own manager.
    struct Case {
        AdUnitConfig config;
        double timeOut;
        std::string prefix;
    };
    for (const Case& c : std::vector<Case>{{Unit("inter", AdUnitType::Interstitial), 120, "inter"},
                                           {Unit("banner", AdUnitType::Banner, {}, AdUnitSize::Banner), 60, "banner"}}) {
        SCOPED_TRACE(c.prefix);
        Start({c.config});
        auto load = [&] {
            if (c.prefix == "inter") manager->LoadInterstitial("");
            else manager->LoadBanner("");
        };
        load();
        Frame(c.timeOut - 1.0 / 60);  // exactly at the time-out: still loading
        // Asking again while the unit still loads must not reach the adapter, so the count stays
        // at 1.
        load();
        EXPECT_EQ(Calls("load:" + c.config.Name), 1);
        Frame(1.0);
        // Emptied so that the size check below proves that exactly one load time was recorded, the
        // one of the load written off.
        events.loadSeconds.clear();
        events.Take();
        // It is this request that writes the old load off: the failure is reported and the new
        // load started within the call, with no frame between them.
        load();
        EXPECT_EQ(events.Take(), (Lines{c.prefix + ":load-failed:Load ad time out", c.prefix + ":load"}));
        ASSERT_EQ(events.loadSeconds.size(), 1u);
        // The time runs from the first load over the two frames above: 119.983 + 1 = 120.983 s for
        // the interstitial and 59.983 + 1 = 60.983 s for the banner.
        EXPECT_NEAR(events.loadSeconds[0], c.timeOut + 1 - 1.0 / 60, 0.01);
        EXPECT_EQ(Calls("load:" + c.config.Name), 2);
        // Start makes a new object for the next case, so this one is destroyed and given a frame
        // to go before that happens.
        platform::Destroy(&manager->gameObject());
        Frame();
    }
}

// Mended: an expired (or dropped) unit kept Loaded and refused every later load.
TEST_F(NetworkManagerLifeCycleTest, ExpiredOrDroppedAdIsResetReportedAndLoadedAgain) {
    // Retry after failure is on for the interstitial alone, so of the show requests below only its
    // own leads to a new load.
    Start({Unit("open", AdUnitType::OpenAd), Unit("inter", AdUnitType::Interstitial, {.reloadIfFail = true}),
           Unit("reward", AdUnitType::Reward)});
    AbstractOpenAd& open = *manager->GetOpenAdByName("");
    AbstractInterstitial& inter = *manager->GetInterstitialByName("");
    AbstractRewarded& reward = *manager->GetRewardedByName("");
    Fill(open);
    Fill(inter);
    Fill(reward);
    // The ads are now a little over 3599 s old, because each Fill ran a frame as well. That is
    // still under the one hour interstitial and rewarded ads keep, and the 2 s below pass it.
    Frame(3599);
    EXPECT_TRUE(inter.IsReadyToShow());
    EXPECT_TRUE(reward.IsReadyToShow());
    Frame(2);
    EXPECT_FALSE(inter.IsReadyToShow());
    // Age alone does not change the status: the unit still says Loaded while IsReadyToShow is
    // already false. A load request must therefore look at readiness too, or it would take the
    // unit for filled and do nothing.
    EXPECT_EQ(inter.Status, AdStatus::Loaded);
    events.Take();

    // The next load request starts over.
    manager->LoadRewarded("");
    EXPECT_EQ(reward.Status, AdStatus::Loading);
    // An expired ad gives no load-failed line, unlike a load that timed out. The new load simply
    // begins.
    EXPECT_EQ(events.Take(), Lines{"reward:load"});

    // A show request says why, frees the unit and (with retry on) loads again.
    manager->ShowInterstitial("victory", "", 0, 0, Done());
    Frame();
    EXPECT_EQ(events.Take(), (Lines{"inter:display:victory", "done:AdExpired", "inter:completed:AdExpired", "inter:load"}));
    EXPECT_EQ(inter.Status, AdStatus::Loading);

    // Open ads keep theirs for four hours.
    EXPECT_TRUE(open.IsReadyToShow());
    // 3599 + 2 + 10799 is exactly 14400 s. The single frames run by Fill and after the show
    // request push the age just over the limit.
    Frame(14400 - 3601);
    EXPECT_FALSE(open.IsReadyToShow());
    manager->LoadOpenAd("");
    EXPECT_EQ(open.Status, AdStatus::Loading);

    // An ad the service dropped counts the same.
    Fill(open);
    Drop(open);
    events.Take();
    manager->ShowOpenAd("return_game", "", 0, Done());
    Frame();
    EXPECT_EQ(events.Take(), (Lines{"open:display:return_game", "done:AdExpired", "open:completed:AdExpired"}));
    // Without retry the unit is emptied and left so, where the interstitial above went on to
    // Loading.
    EXPECT_EQ(open.Status, AdStatus::NotLoaded);
}

TEST_F(NetworkManagerLifeCycleTest, ARequestForAUnitOnScreenIsBusyAndOneCloseEndsOneShow) {
    Start({Unit("reward", AdUnitType::Reward, {.reloadAfterShow = true})});
    AbstractRewarded& unit = *manager->GetRewardedByName("reward");
    Fill(unit);
    events.Take();
    // Both requests raise their display event when they are made. The rest waits for the frame,
    // which is why the two display lines stand before the first outcome.
    manager->ShowRewarded("shop", "", 0, RewardedDone());
    // The 5 s this request would wait for a load do not help: a unit on screen refuses it at once.
    manager->ShowRewarded("shop", "", 5, RewardedDone());  // the same drain: the unit is showing
    Frame();
    EXPECT_EQ(Calls("show:reward"), 1);
    EXPECT_EQ(events.Take(), (Lines{"reward:display:shop", "reward:display:shop", "done:AdBusyShowing:not-earned",
                                    "reward:completed:AdBusyShowing:not-earned"}));
    // A request while the first is still open, a frame later, is refused the same way.
    manager->ShowRewarded("shop", "", 0, RewardedDone());
    Frame();
    EXPECT_EQ(events.Take(), (Lines{"reward:display:shop", "done:AdBusyShowing:not-earned",
                                    "reward:completed:AdBusyShowing:not-earned"}));
    // Refusing a request must leave the running show alone. If it reset the unit, the close below
    // would no longer find a show to end.
    EXPECT_EQ(unit.Status, AdStatus::Showing);

    // The close reported twice within the reward wait: one outcome, one reload.
    const int loads = Calls("load:reward");
    // Starts the 0.5 s wait for a reward. The second close arrives 0.2 s into it and the third
    // when it is over, and neither may give another outcome or another reload.
    manager->OnRewardedClosed(unit);
    Run(0.2);
    manager->OnRewardedClosed(unit);
    Run(0.6);
    manager->OnRewardedClosed(unit);  // after the end: the unit no longer shows
    Run(0.6);
    EXPECT_EQ(events.Take(), (Lines{"reward:closed", "done:ShowOk:not-earned", "reward:completed:ShowOk:not-earned",
                                    "reward:load"}));
    EXPECT_EQ(Calls("load:reward"), loads + 1);
}

TEST_F(NetworkManagerLifeCycleTest, WaitToShowEndsInLoadTimeOutAndASecondRequestIsBusy) {
    // Retry is on, so a failed load leaves the unit waiting 2 s for its next attempt. That wait is
    // longer than the 1.5 s after which a show request gives up on a unit that is not loading.
    Start({Unit("inter", AdUnitType::Interstitial, {.reloadIfFail = true, .maxRetry = 3})});
    AbstractInterstitial& inter = *manager->GetInterstitialByName("");
    // The unit is empty, so the request starts a load itself and keeps the unit reserved while it
    // waits for the ad.
    manager->ShowInterstitial("first", "", 5, 0, Done());
    Frame();
    manager->OnInterstitialLoadFailed(inter, 0, "no fill");
    // Nothing is on screen yet, but the first request is still waiting for this unit. The second
    // one gets AdBusyShowing instead of joining the wait.
    manager->ShowInterstitial("second", "", 5, 0, Done());
    Frame();
    EXPECT_EQ(events.Take(), (Lines{"inter:display:first", "inter:load", "inter:load-failed:no fill",
                                    "inter:display:second", "done:AdBusyShowing", "inter:completed:AdBusyShowing"}));
    Run(1.5);  // the unit waits to retry, not loading: the wait ends after its first 1.5 s
    EXPECT_EQ(events.Take(), (Lines{"done:LoadTimeOut", "inter:completed:LoadTimeOut"}));
    // The mark has to be cleared when the wait ends, or the third request below would be refused
    // as busy.
    EXPECT_FALSE(inter.IsWaitingLoadToShow);

    // An ad that loads 3 s into the wait is shown within 0.2 s.
    manager->ShowInterstitial("third", "", 5, 0, Done());
    Frame();
    // Only about 1.5 s have passed since the failure, so this load comes from the request itself
    // and not from the retry due after 2 s.
    EXPECT_EQ(inter.Status, AdStatus::Loading);
    // Twice the 1.5 s that ended the first wait. A unit that is really loading keeps the request
    // alive, here within its 5 s.
    Run(3.0);
    Fill(inter);
    Run(0.2);
    EXPECT_EQ(Calls("show:inter"), 1);
    EXPECT_EQ(inter.Status, AdStatus::Showing);
}

// Mended: the delayed interstitial was not marked, so a second request could show the same ad.
TEST_F(NetworkManagerLifeCycleTest, DelayedInterstitialIsBusyAndTestedAgainAfterItsRealTimeDelay) {
    Start({Unit("inter", AdUnitType::Interstitial)});
    AbstractInterstitial& inter = *manager->GetInterstitialByName("");
    Fill(inter);
    events.Take();
    platform::Time::SetTimeScale(0);  // the delay is real time
    // The ad is ready, yet the show is put off by 1.1 s. The unit must count as taken during this
    // time, though the adapter has not been asked to show anything.
    manager->ShowInterstitial("victory", "", 0, 1.1f, Done());
    Frame();
    manager->ShowInterstitial("again", "", 0, 1.1f, Done());
    // About 1.02 s of the delay are over with the frame above, and the next 0.2 s bring it to 1.22
    // s. Game time stands still throughout, so a delay counted in game time would never end.
    Run(1.0);
    EXPECT_EQ(Calls("show:inter"), 0);
    Run(0.2);
    EXPECT_EQ(Calls("show:inter"), 1);
    // Only the refused request has an outcome so far. The first is on screen and gets its own when
    // it is closed.
    EXPECT_EQ(events.Take(), (Lines{"inter:display:victory", "inter:display:again", "done:AdBusyShowing",
                                    "inter:completed:AdBusyShowing"}));
    manager->OnInterstitialClosed(inter);
    Frame();
    events.Take();

    // Dropped during the delay: one outcome, no show.
    Fill(inter);
    events.Take();
    manager->ShowInterstitial("victory", "", 0, 1.1f, Done());
    Frame();
    // The ad was there when the request came and is lost while the delay runs. Readiness is tested
    // again at the end of the delay, so the adapter is not asked and the count of shows stays at
    // 1.
    Drop(inter);
    Run(1.2);
    EXPECT_EQ(events.Take(), (Lines{"inter:display:victory", "done:AdExpired", "inter:completed:AdExpired"}));
    EXPECT_EQ(Calls("show:inter"), 1);
    // The time scale is static, so it is put back before the test ends.
    platform::Time::SetTimeScale(1);
}

TEST_F(NetworkManagerLifeCycleTest, CloseHandlersOrderTheirOutcomeEventAndReset) {
    Start({Unit("inter", AdUnitType::Interstitial, {.reloadAfterShow = true}),
           Unit("reward", AdUnitType::Reward, {.reloadAfterShow = true}),
           Unit("open", AdUnitType::OpenAd, {.reloadAfterShow = true})});
    AbstractInterstitial& inter = *manager->GetInterstitialByName("");
    AbstractRewarded& reward = *manager->GetRewardedByName("");
    AbstractOpenAd& open = *manager->GetOpenAdByName("");
    // Collects the status each unit has at the moment its completed event is raised, which tells
    // whether the reset comes before or after that event.
    std::vector<AdStatus> seenInCompleted;
    AdsManagerCallbacks::Interstitial::OnDisplayCompletedEvent.Subscribe(
        [&](const auto&, AdShowStatus) { seenInCompleted.push_back(inter.Status); });
    AdsManagerCallbacks::Rewarded::OnDisplayCompletedEvent.Subscribe(
        [&](const auto&, AdShowStatus, bool) { seenInCompleted.push_back(reward.Status); });
    AdsManagerCallbacks::OpenAd::OnDisplayCompletedEvent.Subscribe(
        [&](const auto&, AdShowStatus) { seenInCompleted.push_back(open.Status); });

    Fill(inter);
    Fill(reward);
    Fill(open);
    events.Take();
    // Three requests in one frame all go through, because being busy is a matter of the single
    // unit and not of the manager.
    manager->ShowInterstitial("a", "", 0, 0, Done());
    manager->ShowRewarded("b", "", 0, RewardedDone());
    manager->ShowOpenAd("c", "", 0, Done());
    Frame();
    manager->OnInterstitialClosed(inter);
    manager->OnRewardedRewardReceived(reward);
    manager->OnRewardedClosed(reward);
    manager->OnOpenAdShowFailed(open, "gone");
    // Much shorter than the 0.5 s wait for a reward, so an earned outcome within it proves that
    // the manager did not wait.
    Run(0.1);
    EXPECT_EQ(events.Take(),
              (Lines{"inter:display:a", "reward:display:b", "open:display:c", "inter:closed", "done:ShowOk",
                     "inter:completed:ShowOk", "inter:load",
                     // the reward was reported before the close: no wait
                     "reward:closed", "done:ShowOk:earned", "reward:completed:ShowOk:earned", "reward:load",
                     "open:display-failed:gone", "done:ShowFailed", "open:completed:ShowFailed", "open:load"}));
    // The entries come in the order of the reports. The interstitial is reset before its completed
    // event, while the rewarded and open ads still say Showing there and are reset afterwards. In
    // all three cases the reload comes after the event.
    EXPECT_EQ(seenInCompleted, (std::vector<AdStatus>{AdStatus::NotLoaded, AdStatus::Showing, AdStatus::Showing}));

    // A second close for the same show ends nothing twice.
    manager->OnInterstitialClosed(inter);
    Frame();
    EXPECT_EQ(events.Take(), Lines{});
}

TEST_F(NetworkManagerLifeCycleTest, EarlyOutcomesOfShowRequests) {
    Start({Unit("inter", AdUnitType::Interstitial, {.reloadIfFail = true}), Unit("open", AdUnitType::OpenAd)});
    // The unit name matches no config. The display event is raised all the same, and the outcome
    // follows in the frame.
    manager->ShowInterstitial("a", "missing", 0, 0, Done());
    Frame();
    // Set after the first request has been handled, so only the next two meet an offline device.
    platform::Reachability::SetOverride(platform::NetworkReachability::None);
    manager->ShowInterstitial("b", "", 0, 0, Done());
    // The same lack of a connection gives a different outcome by kind: NoInternet for the
    // interstitial, AdNotAvailable for the open ad.
    manager->ShowOpenAd("c", "", 0, Done());
    Frame();
    // The second frame leaves room for the reload started by the interstitial's outcome to fail.
    // Its load-failed line comes last, after the open ad's lines.
    Frame();
    EXPECT_EQ(events.Take(),
              (Lines{"inter:display:a", "done:AdUnitNotExists", "inter:completed:AdUnitNotExists", "inter:display:b",
                     "done:NoInternet", "inter:completed:NoInternet", "inter:load", "open:display:c",
                     "done:AdNotAvailable", "open:completed:AdNotAvailable", "inter:load-failed:No internet connection"}));
    EXPECT_EQ(Calls("load:open"), 0);  // the open ad is never reloaded from a show request
    EXPECT_EQ(Calls("load:inter"), 0);  // offline: the load failed without asking the network
}

TEST_F(NetworkManagerLifeCycleTest, RetryWaitsInGameTime) {
    Start({Unit("inter", AdUnitType::Interstitial, {.reloadIfFail = true, .maxRetry = 3})});
    AbstractInterstitial& inter = *manager->GetInterstitialByName("");
    manager->LoadInterstitial("");
    manager->OnInterstitialLoadFailed(inter, 1500, "no fill");
    // The failure is handled in this frame and not when it is reported, so the measured load time
    // is one frame of 1/60 s.
    Frame();
    EXPECT_NEAR(events.loadSeconds.back(), 1.0 / 60, 1e-4);  // elapsed time wins over the latency
    platform::Time::SetTimeScale(0);
    // More than twice the 2 s interval, but game time is stopped, so the retry does not come due.
    Run(5);
    EXPECT_EQ(Calls("load:inter"), 1);
    // The interval goes on from where it stood, and the 2.1 s that follow complete it.
    platform::Time::SetTimeScale(1);
    Run(2.1);
    EXPECT_EQ(Calls("load:inter"), 2);
    // A failure report while a retry is pending changes nothing.
    manager->OnInterstitialLoadFailed(inter, 0, "late");
    manager->OnInterstitialLoadFailed(inter, 0, "late");
    Frame();
    // The first of the two reports answers the retry now loading and raises the count from 1 to 2.
    // The second finds the unit waiting again and is ignored, otherwise the count would be 3.
    EXPECT_EQ(inter.LoadedRetryAttempts, 2);
}

TEST_F(NetworkManagerLifeCycleTest, PreloadLoadsOnlyMarkedUnitsOneAfterTheOther) {
    Start({Unit("one", AdUnitType::Interstitial), Unit("two", AdUnitType::Interstitial, {.preload = true}),
           Unit("three", AdUnitType::Interstitial, {.preload = true})});
    // The routine runs up to its first wait at once, so the first load is there without a frame.
    // Unit "one" is passed over because it is not marked.
    manager->StartRoutine(manager->PreloadInterstitial());
    EXPECT_EQ(manager->calls, Lines{"load:two"});
    // The load is never answered. The routine waits for the unit only up to 5 s before it turns to
    // the next one, so at 4.9 s the second load must not have started.
    Run(4.9);
    EXPECT_EQ(manager->calls, Lines{"load:two"});
    Run(0.2);  // the first unit's 5 s budget is used up
    EXPECT_EQ(manager->calls, (Lines{"load:two", "load:three"}));
}

TEST_F(NetworkManagerLifeCycleTest, BannerShowLoadsFirstAndHideWinsOverALateFill) {
    Start({Unit("banner", AdUnitType::Banner, {}, AdUnitSize::Adaptive)});
    AbstractBanner& banner = *manager->GetBannerByName("");
    // An empty banner is loaded first and the wish to show it is kept. The adapter's show call
    // follows only when the fill arrives below.
    manager->ShowBanner("home", "");
    EXPECT_EQ(events.Take(), (Lines{"banner:display:home", "banner:load"}));
    manager->OnBannerLoaded(banner, 300);
    Frame();
    EXPECT_EQ(events.Take(), Lines{"banner:loaded"});
    EXPECT_EQ(manager->calls.back(), "show:banner");
    EXPECT_TRUE(banner.IsBannerViewShowed);

    // A loaded banner is requested again; a loading one is not.
    manager->LoadBanner("");
    manager->LoadBanner("");
    // One load came from the show request and one from the first of these two calls. The second
    // call finds the unit loading and adds none.
    EXPECT_EQ(Calls("load:banner"), 2);
    // The banner is hidden while its new load is still open. The fill that follows must obey this
    // last request and not the earlier show.
    manager->HideBanner("");
    manager->OnBannerLoaded(banner, 300);
    Frame();
    EXPECT_EQ(manager->calls.back(), "hide:banner");
    EXPECT_FALSE(banner.IsShowing);
}

TEST_F(NetworkManagerLifeCycleTest, ThreeDismissalRecordsRestoreOnlyWhatTheirOwnDismissalHid) {
    // Both units are of type Banner and differ in size only, and each dismissal handles the two
    // together.
    Start({Unit("banner", AdUnitType::Banner, {}, AdUnitSize::Banner), Unit("mrec", AdUnitType::Banner, {}, AdUnitSize::MREC)});
    AbstractBanner& banner = *manager->GetBannerByName("");
    AbstractBanner& mrec = *manager->GetMRecByName("");
    manager->ShowBanner("home", "");
    manager->ShowMRec("gift_box", "");
    manager->OnBannerLoaded(banner, 1);
    manager->OnBannerLoaded(mrec, 1);
    Frame();
    events.Take();

    // Hides both units and notes them in the general record. The Internet and open-ad dismissals
    // below keep records of their own.
    manager->DismissBannerMRecs();
    EXPECT_FALSE(banner.IsShowing);
    EXPECT_FALSE(mrec.IsShowing);
    manager->DismissInternetBannerMRecs();  // nothing showing now: its record stays empty
    // The banners were hidden by the general dismissal, so restoring from the empty Internet
    // record must not bring them back.
    manager->RestoreInternetBannerMRecs();
    EXPECT_FALSE(banner.IsShowing);
    manager->RestoreBannerMRecs();
    EXPECT_TRUE(banner.IsShowing && banner.IsBannerViewShowed);
    EXPECT_TRUE(mrec.IsShowing && mrec.IsBannerViewShowed);
    EXPECT_EQ(events.Take(), Lines{});  // no display events on restore
    EXPECT_EQ(banner.Placement, "home");
    EXPECT_EQ(mrec.Placement, "gift_box");

    // The open-ad record is separate: a general restore does not bring back what it hid.
    manager->HideMRec("");
    manager->DismissOpenBannerMRecs();
    manager->RestoreBannerMRecs();
    EXPECT_FALSE(banner.IsShowing);
    manager->RestoreOpenBannerMRecs();
    EXPECT_TRUE(banner.IsShowing);
    EXPECT_FALSE(mrec.IsShowing);

    // Dismissing twice before a restore empties the record.
    manager->DismissBannerMRecs();
    // The second call finds nothing showing and replaces the record with an empty one, so the
    // restore has nothing to bring back.
    manager->DismissBannerMRecs();
    manager->RestoreBannerMRecs();
    EXPECT_FALSE(banner.IsShowing);

    // Changed view options make the next show reload the unit.
    manager->UpdateAdViewMRec("", AdViewOptions(AdUnitPosition::Bottom, 0, -30, false));
    EXPECT_TRUE(mrec.IsNewAdViewRequired);
    int loads = Calls("load:mrec");
    manager->ShowMRec("splash_ad", "");
    EXPECT_EQ(Calls("load:mrec"), loads + 1);
}

TEST_F(NetworkManagerLifeCycleTest, SwitchedOffAndNotStartedOutcomes) {
    auto settings = std::make_shared<SdkSettings>();
    settings->IS_NOAD_REMOVE_REWARD = true;
    // The data manager from SetUp was made with other settings, so it is restarted to take over
    // the switch that extends the removal to rewarded ads.
    RestartDataManager(settings);
    // Made by hand because Start would report the initialization at once, and the first request
    // needs a manager that has not started.
    manager = platform::GameObject::Create("AdNetwork")->AddComponent<FakeNetworkManager>(
        std::vector<AdUnitConfig>{Unit("inter", AdUnitType::Interstitial), Unit("reward", AdUnitType::Reward)});
    manager->ShowInterstitial("a", "", 0, 0, Done());
    // Lets request "a" be handled while the manager is not started and ads are not yet removed, so
    // that SdkNotInit is the outcome.
    Frame();
    DataSdkManager::SetRemoveAd(true);
    manager->ShowRewarded("b", "", 0, RewardedDone());  // removed: earned without an ad, even before the start
    manager->OnInitializeCompleted(true);
    // The manager has started by now and the unit is empty, yet the removal decides the outcome
    // and no load is made.
    manager->ShowInterstitial("c", "", 0, 0, Done());
    Frame();
    Frame();
    EXPECT_EQ(events.Take(), (Lines{"inter:display:a", "done:SdkNotInit", "inter:completed:SdkNotInit",
                                    "reward:display:b", "done:ShowOk:earned", "reward:completed:ShowOk:earned",
                                    "inter:display:c", "done:RemoveAd", "inter:completed:RemoveAd"}));
    // Created only now, so that it catches the warning of the load request and nothing logged by
    // the shows before it.
    platform::CapturingLogSink log;
    manager->LoadInterstitial("");
    EXPECT_EQ(events.Take(), Lines{});
    EXPECT_EQ(log.Messages(platform::LogLevel::Warning),
              Lines{"[SDK] FakeManager:LoadInterstitial: Remove Ad is actived. Loading ad 'inter' is not necessary"});
}

}  // namespace
