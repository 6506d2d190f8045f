// The ads facade over the mediation stand-in: start-up waits and what IsInitialized means, the
// preload order, the splash-ad decision, the interstitial gate, rewarded ads with the backup,
// remove-ads, banner sizes, open ads and the return-to-app ad.

#include "services/ads/ads_manager.h"

#include <gtest/gtest.h>

#include "ads_facade_fixture.h"
#include "platform/engine.h"
#include "platform/templates.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/ads/i_connectivity_watch.h"
#include "services/consent/google_ump_manager.h"
#include "services/widgets/splash_loading_lite.h"

namespace {

using Outcome = platform::AdMediationService::Outcome;
using Vexlo::Data::AdShowStatus;
using Vexlo::Data::AdUnitPosition;
using Vexlo::Data::AdUnitSize;
using Vexlo::Data::AdUnitType;
using Lines = std::vector<std::string>;

// Takes the shared fixture as it is. The start-up tests have a class of their own because they
// must choose the service's delay before the facade starts.
class AdsManagerTest : public AdsFacadeFixture {};

class AdsManagerStartTest : public AdsFacadeFixture {
protected:
    // Starts the facade over a service that starts after `serviceStart` (never when empty) and
    // gives the time the facade's start-up took.
    double StartWith(std::optional<double> serviceStart) {
        // The delay has to be set before Initialize, which leads to the service's start. The limit
        // of 30 below is twice the longest start-up expected here, 15 s, so reaching it cannot be
        // mistaken for a normal result.
        service->SetStartDelay(serviceStart);
        Place();
        ads->Initialize();
        return RunUntil([] { return AdsManager::IsInitialized().has_value(); }, 30);
    }
};

TEST_F(AdsManagerStartTest, AllAdaptersReportInTime) {
    EXPECT_NEAR(StartWith(1.0), 6.0, 0.25);  // the adapter, then 5 s for remote configuration
    EXPECT_EQ(AdsManager::IsInitialized(), true);
    EXPECT_TRUE(AdsManager::IsStartSucceeded());
}

TEST_F(AdsManagerStartTest, AMediationServiceLateForTheAdapterWaitCountsWhenItAnswersDuringTheRemoteWait) {
    // The adapter wait gives up at 10 s; remote configuration never answers here, so its wait runs
    // to 15 s, and the facade is judged after it: the answer at 12 s is in time.
    EXPECT_NEAR(StartWith(12.0), 15.0, 0.25);
    EXPECT_EQ(AdsManager::IsInitialized(), true);
    EXPECT_TRUE(AdsManager::IsStartSucceeded());
}

TEST_F(AdsManagerStartTest, TheMediationServiceIsLate) {
    // The facade stops waiting at 15 s and settles on false; the service's answer at 16 s comes
    // after that and does not change it.
    EXPECT_NEAR(StartWith(16.0), 15.0, 0.25);
    EXPECT_EQ(AdsManager::IsInitialized(), false);
    EXPECT_FALSE(AdsManager::IsStartSucceeded());
    // The late adapter still starts, and then loads work although the facade said false.
    RunUntil([this] { return max->IsInitialized().has_value(); }, 5);
    EXPECT_EQ(max->IsInitialized(), true);
    AdsManager::LoadInterstitial();
    Frame();
    Frame();
    EXPECT_TRUE(AdsManager::GetInterstitialByName()->IsReadyToShow());
}

TEST_F(AdsManagerStartTest, TheMediationServiceNeverAnswers) {
    EXPECT_NEAR(StartWith(std::nullopt), 15.0, 0.25);
    EXPECT_EQ(AdsManager::IsInitialized(), false);
    EXPECT_FALSE(AdsManager::IsStartSucceeded());
}

TEST_F(AdsManagerStartTest, OnlyTheInactiveAdaptersFailed) {
    StartWith(0.5);
    // "Initialised" counts the inactive adapters' failures; success has its own flag.
    EXPECT_EQ(AdsManager::IsInitialized(), true);
    EXPECT_TRUE(AdsManager::IsStartSucceeded());
}

// One format on a failed adapter is enough to clear the success flag. IsInitialized stays true,
// because it says that start-up has ended and the service answered, whatever became of the other
// adapters.
TEST_F(AdsManagerStartTest, AFormatServedByAFailedAdapterIsNoSuccess) {
    settings->BANNER_NETWORK = Vexlo::Data::AdNetwork::Admob;
    StartWith(0.5);
    EXPECT_EQ(AdsManager::IsInitialized(), true);
    EXPECT_FALSE(AdsManager::IsStartSucceeded());
}

TEST_F(AdsManagerTest, WithAutomaticConsentTheAdaptersWaitUpToTenSecondsForIt) {
    settings->SDK_AUTO_UMP = true;
    auto consent = std::make_shared<platform::ConsentService>();
    GoogleUmpManager::UseService(consent);  // consent unknown: ads may not be requested
    Place();
    ads->Initialize();
    // 9.9 s lies just inside the consent wait and the next 0.2 s crosses its end at 10 s. Consent
    // stays unknown throughout, so it is the time limit that lets the adapters start.
    Run(9.9);
    EXPECT_EQ(service->InitializeCount(), 0);
    Run(0.2);
    EXPECT_EQ(service->InitializeCount(), 1);

    // Asked again after a successful start: the action runs at once, no second start.
    RunUntil([] { return AdsManager::IsInitialized().has_value(); }, 30);
    int runs = 0;
    ads->Initialize([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(service->InitializeCount(), 1);
}

TEST_F(AdsManagerTest, AutomaticPreloadLoadsTheSplashAdFirstThenEachFormatInTurn) {
    settings->AD_AUTO_PRELOAD_ENABLE = true;
    settings->SPLASH_OPENAD_NAME = "open";
    // With 1 s for each load, the loads queue up one behind another and their order can be read
    // from the log. The five of them fit well within the 15 s run below.
    service->SetLatency(Format::OpenAd, 1);
    service->SetLatency(Format::Banner, 1);
    service->SetLatency(Format::MRec, 1);
    service->SetLatency(Format::Interstitial, 1);
    service->SetLatency(Format::Rewarded, 1);
    PlaceAndStart();
    Run(15);
    Lines loads;
    for (const std::string& line : events.lines) {
        // Matches the end of the line, so that only the start of a load counts and a line ending
        // in ":loaded" would be left out.
        if (line.ends_with(":load")) loads.push_back(line);
    }
    // The medium rectangle comes before the banner; the open ad is ready already when its turn comes.
    EXPECT_EQ(loads, (Lines{"open:load", "banner:load", "banner:load", "inter:load", "reward:load"}));
    // Empties the record, so that the next Take shows only what the manual preload caused. All
    // formats are loaded by then, and asking again must not start another load.
    events.Take();
    AdsManager::PreloadAdsManually();
    Run(3);
    EXPECT_EQ(events.Take(), Lines{});
}

TEST_F(AdsManagerTest, SplashAdIsDueBySessionTypeAndRemovedFormats) {
    settings->SPLASH_OPENAD_NAME = "open";
    settings->SPLASH_INTERS_NAME = "inter";
    Place();
    struct Case {
        int session;
        std::string fromSession, type;
        bool removeInters;
        bool due;
        AdUnitType adType;
        std::string name;
    };
    // Session 1 is below the required 2, so no ad is due. From session 2 on, type "0" picks the
    // open ad and "1" the interstitial. In the last row the interstitial is switched off, and the
    // answer is no ad at all, not the open ad in its place.
    for (const Case& c : std::vector<Case>{{1, "2", "0", false, false, AdUnitType::OpenAd, ""},
                                           {2, "2", "0", false, true, AdUnitType::OpenAd, "open"},
                                           {3, "2", "1", false, true, AdUnitType::Interstitial, "inter"},
                                           {3, "2", "1", true, false, AdUnitType::OpenAd, ""}}) {
        SCOPED_TRACE(c.session);
        DataSdkManager::UserData::SetSessionCount(c.session);
        Remote("ad_splash_show_from_session", c.fromSession);
        Remote("ad_splash_type", c.type);
        remote_.values["ad_inters_active"] = c.removeInters ? "false" : "true";
        // Both start with values that no row expects. The checks therefore prove that the call
        // writes its two outputs even when no splash ad is due, as OpenAd with an empty name.
        AdUnitType type = AdUnitType::Banner;
        std::string name = "x";
        EXPECT_EQ(AdsManager::IsShowSplashAd(type, name), c.due);
        EXPECT_EQ(type, c.adType);
        EXPECT_EQ(name, c.name);
    }
}

TEST_F(AdsManagerTest, InterstitialGateListsEveryFailingRule) {
    PlaceAndStart();
    std::string list;
    EXPECT_TRUE(AdsManager::IsCanShowInterstitial("victory", list));
    EXPECT_EQ(list, "");

    // Breaks several rules at once to show that the gate does not stop at the first failure. The
    // list names them in a fixed order: Active, TimePlay, Step, PlayerLevel. Step 0 falls short of
    // 3 and level 0 of 5.
    Remote("ad_inter_active_victory", "false");
    Remote("ad_inters_step", "3");
    Remote("ad_inters_player_level_to_show", "5");
    Remote("ad_inters_time_play_to_show", "30");
    Remote("ad_inters_time_first_open_to_show", "900");
    EXPECT_FALSE(AdsManager::IsCanShowInterstitial("victory", list));
    EXPECT_TRUE(list.starts_with("[Active: False] [TimePlay: "));
    EXPECT_TRUE(list.ends_with("] [Step: 0] [PlayerLevel: 0 <  5] "));
    EXPECT_TRUE(DataSdkManager::IsFirstOpen());  // so the larger play time applies
    // A further 100 s would satisfy the ordinary limit of 30, but on a first open the limit is
    // 900, so TimePlay must still be in the list.
    Frame(100);
    EXPECT_NE(AdsManager::IsCanShowInterstitial("victory", list), true);
    EXPECT_NE(list.find("[TimePlay: "), std::string::npos);

    // A refused request ends with NotPassRequire and never calls the start action.
    bool started = false;
    std::optional<AdShowStatus> outcome;
    AdsManager::ShowInterstitial("victory", [&] { started = true; }, 1.1f, [&](AdShowStatus s) { outcome = s; });
    EXPECT_EQ(outcome, AdShowStatus::NotPassRequire);
    EXPECT_FALSE(started);
}

// Follows one timeline: an interstitial, a rewarded ad closed before its reward, then one that is
// earned. The interval of 30 s and the quiet time of 60 s are separate rules, and each is seen
// blocking on its own clock.
TEST_F(AdsManagerTest, IntervalAndQuietTimeAfterARewardCountFromTheLastDisplay) {
    PlaceAndStart();
    Remote("ad_inters_time_interval", "30");
    Remote("ad_inters_time_reduce_reward", "60");
    AdsManager::LoadInterstitial();
    AdsManager::LoadRewarded();
    Frame();
    Frame();

    // The start action runs at once for a loaded ad; the ad follows after the delay.
    bool started = false;
    std::optional<AdShowStatus> outcome;
    AdsManager::ShowInterstitial("victory", [&] { started = true; }, 1.1f, [&](AdShowStatus s) { outcome = s; });
    EXPECT_TRUE(started);
    // The delay is 1.1 s: after 1.0 s nothing is on screen yet, after 1.3 s the ad is.
    Run(1.0);
    EXPECT_FALSE(service->CurrentShownAd().has_value());
    Run(0.3);
    ASSERT_TRUE(service->CurrentShownAd().has_value());
    service->CloseShownAd();
    Run(20);
    EXPECT_EQ(outcome, AdShowStatus::ShowOk);
    std::string list;
    EXPECT_FALSE(AdsManager::IsCanShowInterstitial("victory", list));
    // A leading 2 stands for twenty-odd seconds, still under the interval of 30. The 11 s that
    // follow bring it past 31, and the gate opens.
    EXPECT_TRUE(list.starts_with("[Interval: 2")) << list;
    Run(11);
    EXPECT_TRUE(AdsManager::IsCanShowInterstitial("victory", list)) << list;

    // An earned reward starts a quiet time; one closed early does not.
    AbstractNetworkManager::RewardedShowDone noop = [](AdShowStatus, bool) {};
    platform::AdMediationService::ShowScript early;
    // The reward would come after 10 s of watching, but the ad is closed after about 0.2 s, so it
    // ends without one.
    early.rewardAfterSeconds = 10;
    service->SetShowScript(Format::Rewarded, early);
    AdsManager::ShowRewarded("shop", noop, false);
    Run(0.2);
    service->CloseShownAd();
    Run(1);
    EXPECT_TRUE(AdsManager::IsCanShowInterstitial("victory", list)) << list;
    // Back to the default script, under which even a show this short earns the reward. That starts
    // the 60 s, of which about 10 have passed at the check below.
    service->SetShowScript(Format::Rewarded, {});
    AdsManager::ShowRewarded("shop", noop, false);
    Run(0.2);
    service->CloseShownAd();
    Run(10);
    EXPECT_FALSE(AdsManager::IsCanShowInterstitial("victory", list));
    EXPECT_TRUE(list.starts_with("[Reward: 9.9")) << list;  // elapsed real seconds
}

TEST_F(AdsManagerTest, RewardedFailureBecomesTheBackupInterstitial) {
    // Set before the start, so that no rewarded ad is ever ready in this test and each request has
    // to fall back or fail.
    service->SetDefaultOutcome(Format::Rewarded, Outcome::NoFill());
    PlaceAndStart();
    AdsManager::LoadInterstitial();
    Frame();
    Frame();
    std::vector<std::string> outcomes;
    auto record = [&](AdShowStatus status, bool earned) {
        outcomes.push_back(std::string(ToString(status)) + (earned ? ":earned" : ":not-earned"));
    };
    // The last argument allows the backup. An interstitial shown in place of the rewarded ad
    // counts as earned, hence ShowOk:earned as the first outcome.
    AdsManager::ShowRewarded("spin", record, true);
    Run(0.2);
    ASSERT_TRUE(service->CurrentShownAd().has_value());
    EXPECT_EQ(service->CurrentShownAd()->format, Format::Interstitial);
    service->CloseShownAd();
    Run(0.2);
    // The ad is taken away behind the facade's back, after the interstitial had time to load
    // again. The next request still tries it and ends with AdExpired.
    service->DropAd(Format::Interstitial, "id-inter");
    // The backup fails too (its ad was dropped): its own status, not earned.
    AdsManager::ShowRewarded("spin", record, true);
    Run(0.2);
    // Without the backup the caller gets the rewarded ad's own status, AdNotAvailable, and the
    // interstitial is not tried.
    AdsManager::ShowRewarded("spin", record, false);
    Run(0.2);
    EXPECT_EQ(outcomes, (Lines{"ShowOk:earned", "AdExpired:not-earned", "AdNotAvailable:not-earned"}));
}

TEST_F(AdsManagerTest, TwoRewardedRequestsInOneFrameEachEndOnceAndTheUnitLivesOn) {
    PlaceAndStart();
    AdsManager::LoadInterstitial();
    AdsManager::LoadRewarded();
    Run(0.2);
    ASSERT_TRUE(AdsManager::GetRewardedByName("")->IsReadyToShow());
    std::vector<std::string> outcomes;
    auto record = [&](AdShowStatus status, bool earned) {
        outcomes.push_back(std::string(ToString(status)) + (earned ? ":earned" : ":not-earned"));
    };
    // Two taps within a frame: the second is refused at once, and no backup covers the live ad.
    AdsManager::ShowRewarded("spin", record, true);
    AdsManager::ShowRewarded("spin", record, true);
    Run(0.2);
    EXPECT_EQ(outcomes, Lines{"AdBusyShowing:not-earned"});
    ASSERT_TRUE(service->CurrentShownAd().has_value());
    EXPECT_EQ(service->CurrentShownAd()->format, Format::Rewarded);
    service->CloseShownAd();
    // Long enough for a backup started by the refused request to appear. The two checks below show
    // that each request ended once and that nothing followed the rewarded ad on screen.
    Run(0.7);
    EXPECT_EQ(outcomes, (Lines{"AdBusyShowing:not-earned", "ShowOk:earned"}));
    EXPECT_FALSE(service->CurrentShownAd().has_value()) << "the backup interstitial never showed";

    // The unit reloaded after its show and serves the next request.
    Run(0.5);
    AdsManager::ShowRewarded("spin", record, true);
    Run(0.2);
    ASSERT_TRUE(service->CurrentShownAd().has_value());
    service->CloseShownAd();
    Run(0.7);
    EXPECT_EQ(outcomes.back(), "ShowOk:earned");
    EXPECT_EQ(outcomes.size(), 3u);
}

TEST_F(AdsManagerTest, FormatsWithoutANetworkEndAtOnce) {
    // The interstitial loses its network as well, so the backup allowed in the rewarded request
    // below has nothing to show either.
    settings->REWARD_NETWORK = settings->OPENAD_NETWORK = settings->INTERS_NETWORK = Vexlo::Data::AdNetwork::None;
    PlaceAndStart();
    std::vector<std::string> outcomes;
    AdsManager::ShowRewarded("spin", [&](AdShowStatus s, bool e) { outcomes.push_back(std::string(ToString(s)) + (e ? "!" : "")); }, true);
    AdsManager::ShowOpenAd("splash_loading", "", [&](AdShowStatus s) { outcomes.push_back(std::string(ToString(s))); });
    AdsManager::ShowInterstitialImmediately("splash_loading", "", [&](AdShowStatus s) { outcomes.push_back(std::string(ToString(s))); });
    // This request goes through the gate and is refused there, so it reports NotPassRequire, while
    // the immediate one skips the gate and reports NoMediation. The missing network appears only
    // in the gate's list.
    AdsManager::ShowInterstitial("victory", nullptr, 0, [&](AdShowStatus s) { outcomes.push_back(std::string(ToString(s))); });
    std::string list;
    AdsManager::IsCanShowInterstitial("victory", list);
    // Mended: the open ad without a network used to leave its caller waiting for ever.
    EXPECT_EQ(outcomes, (Lines{"NoMediation", "NoMediation", "NoMediation", "NotPassRequire"}));
    EXPECT_EQ(list, "[NoMediation]");
}

TEST_F(AdsManagerTest, RemoveAdsHidesBannersAtOnce) {
    // Makes the removal cover banners too, as this test needs.
    settings->IS_NOAD_REMOVE_BANNER = true;
    PlaceAndStart();
    AdsManager::ShowBanner("home");
    AdsManager::ShowMRec("gift_box");
    Frame();
    Frame();
    ASSERT_TRUE(AdsManager::GetBannerByName()->IsBannerViewShowed);
    DataSdkManager::SetRemoveAd(true);
    // No frame runs between this call and the checks, so hiding has to happen inside it. The
    // service's own views are checked as well as the facade's flags, since a flag alone would not
    // prove that the banner left the screen.
    AdsManager::UpdateAdRemoveStatus();
    EXPECT_FALSE(AdsManager::GetBannerByName()->IsShowing);
    EXPECT_FALSE(AdsManager::GetMRecByName()->IsShowing);
    for (const auto& view : service->Views()) EXPECT_FALSE(view.visible) << view.adUnitId;
}

TEST_F(AdsManagerTest, BannerSizesInPixels) {
    platform::ScreenMetrics::SetSize(1080, 2400);
    // 320 dpi is twice the 160 dpi at which one dp is one pixel, so a banner of 320 x 50 dp
    // becomes 640 x 100 pixels and a medium rectangle of 300 x 250 dp becomes 600 x 500.
    platform::ScreenMetrics::SetDpi(320);
    platform::ScreenMetrics::SetSafeArea(platform::Rect{0, 60, 1080, 2400 - 60 - 90});
    EXPECT_EQ(AdsManager::GetBannerSizeInPx(AdUnitSize::Banner), platform::Vector2(0, 0));  // no facade yet
    Place();
    EXPECT_EQ(AdsManager::GetBannerSizeInPx(AdUnitSize::Banner), platform::Vector2(640, 100));
    EXPECT_EQ(AdsManager::GetBannerSizeInPx(AdUnitSize::MREC), platform::Vector2(600, 500));
    EXPECT_EQ(AdsManager::GetBannerSizeInPx(AdUnitSize::Leaderboard).y, 180);
    // 15 % of 1000 is 150, below the leaderboard's 180, so the cap applies. At the height of 2400
    // it was 360 and had no effect.
    platform::ScreenMetrics::SetSize(1080, 1000);
    EXPECT_EQ(AdsManager::GetBannerSizeInPx(AdUnitSize::Leaderboard).y, 150);  // capped at 15 %
    EXPECT_EQ(AdsManager::GetBannerSizeInPx(AdUnitSize::MREC).y, 500);         // never capped
    EXPECT_LE(AdsManager::GetBannerSizeInPx(AdUnitSize::Adaptive).y, 150);
    platform::ScreenMetrics::SetSize(1080, 2400);
    platform::ScreenMetrics::SetSafeArea(platform::Rect{0, 60, 1080, 2400 - 60 - 90});
    // The safe area leaves 90 pixels free at the top and 60 at the bottom. A banner 100 high thus
    // takes 190 at the top and 160 at the bottom, or just 100 when the last argument leaves the
    // inset out.
    EXPECT_EQ(AdsManager::GetBannerHeightInPx(AdUnitSize::Banner, AdUnitPosition::Top, false), 190);
    EXPECT_EQ(AdsManager::GetBannerHeightInPx(AdUnitSize::Banner, AdUnitPosition::Bottom, false), 160);
    EXPECT_EQ(AdsManager::GetBannerHeightInPx(AdUnitSize::Banner, AdUnitPosition::Bottom, true), 100);
}

// Records what the facade asks of the connectivity watch.
class RecordingWatch : public IConnectivityWatch {
public:
    void Stop() override { calls.push_back("stop"); }
    // The delay is cut to whole seconds, so "start:0" stands for any delay below 1 s.
    void Start(float delay) override { calls.push_back("start:" + std::to_string(static_cast<int>(delay))); }
    std::vector<std::string> calls;
};

// Sets up the return to the app with a cover to show, a recorded connectivity watch and a limit of
// 30 s away. The tests then use 5 s as too short and 40 s as long enough.
class ReturnToAppAdTest : public AdsFacadeFixture {
protected:
    void SetUp() override {
        settings->SPLASH_LOADING_LITE_PREFAB = "Test/LiteLoading";
        // The template must be registered before PreloadPrefabResources runs, because the overlay
        // fetched below is made from it.
        platform::Engine::Current().Templates().Register("Test/LiteLoading", [] {
            platform::GameObject* root = platform::GameObject::Create("LiteLoading");
            root->AddComponent<SplashLoadingLite>();
            return root;
        });
        IConnectivityWatch::installed.Set(&watch);
        // One second of loading leaves a stretch in which the cover is up but the ad is not, so
        // the two can be checked apart.
        service->SetLatency(Format::OpenAd, 1.0);
        PlaceAndStart();
        DataSdkManager::PreloadPrefabResources();
        overlay = DataSdkManager::IaaSettings::LiteSplashLoading()->GetComponent<SplashLoadingLite>();
        Remote("ad_openad_time_interval_show", "30");
        AdsManager::SetCanShowBackOpenAd(true);
    }
    // Lets the whole absence pass as a single frame between pause and resume. The decision falls
    // inside Pause(false), so callers can check its result without running another frame.
    void AwayFor(double seconds) {
        engine_.Pause(true);
        Frame(seconds);
        engine_.Pause(false);
    }
    RecordingWatch watch;
    SplashLoadingLite* overlay = nullptr;
};

TEST_F(ReturnToAppAdTest, LongEnoughAwayCoversLoadsShowsAndRestores) {
    AdsManager::ShowBanner("home");
    Run(0.2);
    AwayFor(5);
    Frame();
    EXPECT_FALSE(ads->IsReturnOpenAdShowing());

    AwayFor(40);
    EXPECT_TRUE(ads->IsReturnOpenAdShowing());
    EXPECT_TRUE(overlay->IsShown());
    EXPECT_EQ(platform::Time::TimeScale(), 0);
    EXPECT_FALSE(AdsManager::GetBannerByName()->IsShowing);
    // The load takes 1 s and must finish although the time scale is 0, so these waits cannot
    // depend on scaled time.
    Run(1.2);
    ASSERT_TRUE(service->CurrentShownAd().has_value());
    EXPECT_EQ(service->CurrentShownAd()->format, Format::OpenAd);
    service->CloseShownAd();
    Run(0.2);
    EXPECT_FALSE(ads->IsReturnOpenAdShowing());
    EXPECT_FALSE(overlay->IsShown());
    EXPECT_EQ(platform::Time::TimeScale(), 1);
    EXPECT_TRUE(AdsManager::GetBannerByName()->IsShowing);
    // A single pair of calls shows that the 5 s absence left the watch alone and that the 40 s one
    // stopped it and started it again.
    EXPECT_EQ(watch.calls, (Lines{"stop", "start:0"}));
}

TEST_F(ReturnToAppAdTest, NoFillUncoversAfterTenSecondsAndAnAdStillUpAfterThree) {
    service->SetDefaultOutcome(Format::OpenAd, Outcome::NoFill());
    AwayFor(40);
    // 9.8 s is just before the limit of 10 s for an ad to arrive, and 10.2 s just after it.
    Run(9.8);
    EXPECT_TRUE(overlay->IsShown());
    Run(0.4);
    EXPECT_FALSE(overlay->IsShown());
    EXPECT_FALSE(ads->IsReturnOpenAdShowing());

    service->SetDefaultOutcome(Format::OpenAd, Outcome::Fill());
    AwayFor(40);
    Run(1.1);
    ASSERT_TRUE(service->CurrentShownAd().has_value());
    // The ad came up about 1 s after the return. At 4.0 s its 3 s are not quite over, at 4.2 s
    // they are.
    Run(2.9);
    EXPECT_TRUE(ads->IsReturnOpenAdShowing());
    Run(0.2);
    EXPECT_FALSE(ads->IsReturnOpenAdShowing());  // the ad stays up, the routine ends anyway
    EXPECT_TRUE(service->CurrentShownAd().has_value());
}

TEST_F(ReturnToAppAdTest, BlockedBySplashAFullScreenRequestAndRemovedOpenAds) {
    AdsManager::SetCanShowBackOpenAd(false);
    AwayFor(40);
    EXPECT_FALSE(ads->IsReturnOpenAdShowing());
    AdsManager::SetCanShowBackOpenAd(true);

    // The first return after a rewarded request never shows one; the next one does.
    AdsManager::LoadRewarded();
    Run(1.1);
    AdsManager::ShowRewarded("spin", [](AdShowStatus, bool) {}, false);
    Run(0.2);
    service->CloseShownAd();
    Run(0.7);
    // The time away is long enough, so only the earlier rewarded request can block this return.
    // The block is used up by it, and the next absence of the same length shows the ad.
    AwayFor(40);
    EXPECT_FALSE(ads->IsReturnOpenAdShowing());
    AwayFor(40);
    EXPECT_TRUE(ads->IsReturnOpenAdShowing());
    // Outlasts both the wait for the ad and the 3 s after it appears. A routine still running
    // would make the last check read true for the wrong reason.
    Run(12);

    remote_.values["ad_openad_active"] = "false";
    AwayFor(40);
    EXPECT_FALSE(ads->IsReturnOpenAdShowing());
}

}  // namespace
