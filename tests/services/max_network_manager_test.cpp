// The mediation adapter over the platform's mediation stand-in: start-up (late, never, failed),
// the unit registry from the settings, the whole rewarded road with back-off, expiry and drops,
// and the placement of banner and medium-rectangle views.

#include "services/ads/max_network_manager.h"

#include <gtest/gtest.h>

#include "ad_event_recorder.h"
#include "fake_network_manager.h"
#include "kit_fixture.h"
#include "platform/services/reachability.h"
#include "platform/services/screen_metrics.h"
#include "services/ads/inactive_network_managers.h"

namespace {

using platform::AdMediationService;
using Format = AdMediationService::Format;
using Outcome = AdMediationService::Outcome;
using Vexlo::Data::AdShowStatus;
using Vexlo::Data::AdStatus;
using Vexlo::Data::AdUnitConfig;
using Vexlo::Data::AdUnitPosition;
using Vexlo::Data::AdUnitSize;
using Vexlo::Data::AdUnitType;
using Lines = std::vector<std::string>;

class MaxNetworkManagerTest : public KitFixture {
protected:
    void SetUp() override {
        platform::Reachability::SetOverride(platform::NetworkReachability::LocalNetwork);
        MaxNetworkManager::UseService(service);
    }
    // Both overrides are static and would carry over into the next test.
    void TearDown() override {
        platform::Reachability::SetOverride(std::nullopt);
        platform::ScreenMetrics::Reset();
    }

    // Creates the kit with the given units before the manager, then starts the manager with an
    // empty callback. The one frame at the end is enough for a service without a start delay; a
    // delayed one is still unanswered on return.
    MaxNetworkManager* Start(std::vector<AdUnitConfig> units) {
        auto settings = std::make_shared<SdkSettings>();
        settings->APPLOVIN_AD_UNIT = std::move(units);
        CreateKit(settings);
        manager = platform::GameObject::Create("AppLovin")->AddComponent<MaxNetworkManager>();
        manager->Initialize({});
        Frame();  // the service's start answers at the first pump
        return manager;
    }
    // Moves engine time in small steps, so that latencies and back-offs expire one after another
    // as in play; Run(0.2) is four frames. The 1e-9 keeps a rounded sum just under the target from
    // adding an extra frame.
    void Run(double seconds, double step = 0.05) {
        for (double passed = 0; passed < seconds - 1e-9; passed += step) Frame(step);
    }

    std::shared_ptr<AdMediationService> service = std::make_shared<AdMediationService>();
    MaxNetworkManager* manager = nullptr;
    AdEventRecorder events;
};

AdMediationService::ShowScript RewardAfter(double seconds) {
    AdMediationService::ShowScript script;
    script.rewardAfterSeconds = seconds;
    return script;
}

// Three retries leave room for the two scripted failures of the rewarded test before its fill.
AdUnitConfig Config(std::string name, AdUnitType type, AdUnitSize size = AdUnitSize::None) {
    AdUnitConfig config = MakeAdUnitConfig(std::move(name), type, size);
    config.IsReloadIfFail = true;
    config.MaxRetryAttempts = 3;
    return config;
}

TEST_F(MaxNetworkManagerTest, StartsLateNeverOrWithAnError) {
    service->SetStartDelay(3);
    Start({});
    // Start has already stepped 1/60 s, so about 2.92 s have passed here, short of the 3 s delay.
    // The next 0.2 s go past it. Until then the state is an empty optional, which is distinct from
    // false, a failed start.
    Run(2.9);
    EXPECT_FALSE(manager->IsInitialized().has_value());
    Run(0.2);
    EXPECT_EQ(manager->IsInitialized(), true);

    // Asking again after the start: no second start of the service.
    int runs = 0;
    // The callback of a repeated call still runs, although the service is not started again.
    manager->Initialize([&] { ++runs; });
    Frame();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(service->InitializeCount(), 1);
}

TEST_F(MaxNetworkManagerTest, AStartThatFailsOrNeverAnswers) {
    service->SetStartError("no account");
    Start({});
    Frame();
    EXPECT_EQ(manager->IsInitialized(), false);

    auto silent = std::make_shared<AdMediationService>();
    // An empty delay means the service does not answer at all. The 30 s below show that the
    // manager does not turn such silence into a failure: its state remains empty.
    silent->SetStartDelay(std::nullopt);
    MaxNetworkManager::UseService(silent);
    auto* other = platform::GameObject::Create("Other")->AddComponent<MaxNetworkManager>();
    other->Initialize({});
    Run(30, 1);
    EXPECT_FALSE(other->IsInitialized().has_value());
}

TEST_F(MaxNetworkManagerTest, RegistryFollowsTheSettingsList) {
    Start({Config("mrec", AdUnitType::Banner, AdUnitSize::MREC), Config("banner", AdUnitType::Banner, AdUnitSize::Banner),
           Config("native", AdUnitType::Native), Config("both", AdUnitType::InterstitialReward)});
    // A medium rectangle is configured with type Banner and told apart by its size, so it must be
    // found among the rectangles and not among the banners.
    EXPECT_NE(manager->GetMRecByName("mrec"), nullptr);
    EXPECT_EQ(manager->GetBannerByName("mrec"), nullptr);
    EXPECT_NE(manager->GetBannerByName("banner"), nullptr);
    // Both lookups give null although the list holds an InterstitialReward unit: that type is
    // registered neither as an interstitial nor as a rewarded ad.
    EXPECT_EQ(manager->GetInterstitialByName(""), nullptr);
    EXPECT_EQ(manager->GetRewardedByName(""), nullptr);
}

TEST_F(MaxNetworkManagerTest, RewardedRoadOverTheStandIn) {
    Start({Config("reward", AdUnitType::Reward)});
    service->SetLatency(Format::Rewarded, 1.0);
    // The first two loads take these answers in order; with the queue used up, the third load gets
    // a fill.
    service->QueueLoadOutcomes(Format::Rewarded, {Outcome::NoFill(), Outcome::Error("timeout")});
    service->SetShowScript(Format::Rewarded, RewardAfter(0.3));
    AbstractRewarded& unit = *manager->GetRewardedByName("");

    manager->LoadRewarded("");
    // The timeline: the first answer comes at about 1 s, the retry at 3 s, its answer at 4 s, the
    // next retry at 8 s and the fill at 9 s. The three runs end at about 1.1, 4.1 and 9.2 s, each
    // shortly after an answer.
    Run(1.1);
    EXPECT_EQ(unit.Status, AdStatus::WaitedToRetryLoad);
    Run(2.0 + 1.0);  // back-off 2 s, then the second answer after its latency
    EXPECT_EQ(unit.LoadedRetryAttempts, 2);
    Run(4.0 + 1.1);  // back-off 4 s, then a fill
    EXPECT_EQ(unit.Status, AdStatus::Loaded);
    EXPECT_TRUE(unit.IsReadyToShow());
    EXPECT_EQ(unit.AdSourceName, "HouseAds");
    // Take also empties the recorder, which is why the list after the show starts at the display
    // event.
    EXPECT_EQ(events.Take(), (Lines{"reward:load", "reward:load-failed:No fill", "reward:load",
                                    "reward:load-failed:timeout", "reward:load", "reward:loaded"}));

    std::vector<std::string> outcomes;
    manager->ShowRewarded("shop", "", 0, [&](AdShowStatus status, bool earned) {
        outcomes.push_back(std::string(ToString(status)) + (earned ? ":earned" : ":not-earned"));
    });
    // Passes the reward at 0.3 s while the ad is still open; the outcome is reported after the
    // close.
    Run(0.5);
    EXPECT_TRUE(service->CurrentShownAd().has_value());
    service->CloseShownAd();
    Run(0.2);
    EXPECT_EQ(outcomes, Lines{"ShowOk:earned"});
    EXPECT_EQ(events.Take(), (Lines{"reward:display:shop", "reward:displayed", "reward:paid", "reward:closed",
                                    "reward:completed:ShowOk:earned"}));

    // Closed before its reward: not earned.
    service->SetShowScript(Format::Rewarded, RewardAfter(5));
    manager->LoadRewarded("");
    Run(1.1);
    manager->ShowRewarded("shop", "", 0, [&](AdShowStatus status, bool earned) {
        outcomes.push_back(std::string(ToString(status)) + (earned ? ":earned" : ":not-earned"));
    });
    Run(1.0);
    service->CloseShownAd();
    Run(0.7);
    // The show itself succeeded, so the status stays ShowOk and the missing reward appears in the
    // flag alone. Callers must check both before granting anything.
    EXPECT_EQ(outcomes.back(), "ShowOk:not-earned");
}

TEST_F(MaxNetworkManagerTest, AFullScreenAdOverOneOnScreenFailsAndTheFirstStillEndsOnce) {
    Start({Config("reward", AdUnitType::Reward), Config("inter", AdUnitType::Interstitial)});
    manager->LoadRewarded("");
    manager->LoadInterstitial("");
    Run(0.2);
    std::vector<std::string> outcomes;
    manager->ShowRewarded("shop", "", 0, [&](AdShowStatus status, bool earned) {
        outcomes.push_back("reward:" + std::string(ToString(status)) + (earned ? ":earned" : ":not-earned"));
    });
    // Asked for while the rewarded ad holds the screen. The refusal must reach this call's own
    // callback and must not end the rewarded show, whose callback stays silent until the close.
    manager->ShowInterstitial("victory", "", 0, 0,
                              [&](AdShowStatus status) { outcomes.push_back("inter:" + std::string(ToString(status))); });
    Run(0.2);
    EXPECT_EQ(outcomes, Lines{"inter:ShowFailed"});
    ASSERT_TRUE(service->CurrentShownAd().has_value());
    EXPECT_EQ(service->CurrentShownAd()->format, Format::Rewarded) << "the rewarded ad stays on screen";
    service->CloseShownAd();
    Run(0.7);
    // Comparing the whole list also proves that neither callback ran twice. The reward is earned
    // here without a show script.
    EXPECT_EQ(outcomes, (Lines{"inter:ShowFailed", "reward:ShowOk:earned"}));
    EXPECT_NE(manager->GetRewardedByName("")->Status, AdStatus::Showing);
}

TEST_F(MaxNetworkManagerTest, ExpiredAndDroppedAdsAreNotReady) {
    Start({Config("inter", AdUnitType::Interstitial), Config("open", AdUnitType::OpenAd)});
    AbstractInterstitial& inter = *manager->GetInterstitialByName("");
    AbstractOpenAd& open = *manager->GetOpenAdByName("");
    manager->LoadInterstitial("");
    manager->LoadOpenAd("");
    Frame();
    Frame();
    ASSERT_TRUE(inter.IsReadyToShow());
    service->DropAd(Format::Interstitial, inter.Config.AdUnitIdAndroid);
    // No frame has run since the drop, so readiness is asked of the service at the time of the
    // call and is not just the unit's remembered status.
    EXPECT_FALSE(inter.IsReadyToShow());
    // One second over an hour, far below the 14400 s an open ad lasts.
    Frame(3601);
    EXPECT_TRUE(open.IsReadyToShow());  // open ads last four hours
    manager->LoadInterstitial("");       // reset and loaded again
    Frame();
    Frame();
    EXPECT_TRUE(inter.IsReadyToShow());
}

TEST_F(MaxNetworkManagerTest, ViewsArePlacedByTheTablesOrAtTheCustomPoint) {
    // At 480 dpi one dp is three pixels, so this screen measures 360 x 780 dp.
    platform::ScreenMetrics::SetSize(1080, 2340);
    platform::ScreenMetrics::SetDpi(480);
    AdUnitConfig banner = Config("banner", AdUnitType::Banner, AdUnitSize::Adaptive);
    banner.Position = AdUnitPosition::Center;
    AdUnitConfig mrec = Config("mrec", AdUnitType::Banner, AdUnitSize::MREC);
    mrec.Position = AdUnitPosition::Center;
    Start({banner, mrec});
    // Returns a copy, so the view has to be looked up again after each change. An unknown id gives
    // a default view, on which the extraParameters lookup would throw.
    auto view = [&](const std::string& id) {
        for (const auto& v : service->Views()) {
            if (v.adUnitId == id) return v;
        }
        return AdMediationService::View{};
    };
    manager->ShowBanner("home", "");
    manager->ShowMRec("gift_box", "");
    // The banner's settings ask for Center, yet it lands at the bottom centre, while the medium
    // rectangle with the same setting is centred: the two kinds do not share one placement rule.
    EXPECT_EQ(view("id-banner").position, AdMediationService::Position::BottomCenter);
    EXPECT_EQ(view("id-banner").extraParameters.at("adaptive_banner"), "True");
    EXPECT_EQ(view("id-mrec").position, AdMediationService::Position::Centered);
    Frame();
    Frame();
    EXPECT_TRUE(view("id-banner").visible);
    EXPECT_TRUE(manager->GetBannerByName("")->IsBannerViewShowed);

    // Offsets place the medium rectangle at its custom point, in dp from the safe top-left.
    manager->UpdateAdViewMRec("", {AdUnitPosition::Custom, 10, 20, false});
    // Showing again after the update is what the checks rely on: the view then has a point and no
    // anchor.
    manager->ShowMRec("gift_box", "");
    EXPECT_FALSE(view("id-mrec").position.has_value());
    EXPECT_DOUBLE_EQ(view("id-mrec").x, 10);
    EXPECT_DOUBLE_EQ(view("id-mrec").y, 20);

    // On a small screen the settings may ask for the anchor instead.
    Frame();
    Frame();
    // The density stays at 480 dpi, so the screen is now 240 dp wide. The offsets are again 10 and
    // 20, but with Top the anchor is used.
    platform::ScreenMetrics::SetSize(720, 1280);
    manager->UpdateAdViewMRec("", {AdUnitPosition::Top, 10, 20, false});
    manager->ShowMRec("gift_box", "");
    EXPECT_EQ(view("id-mrec").position, AdMediationService::Position::TopCenter);
}

TEST_F(MaxNetworkManagerTest, InactiveAdaptersReportAFailedStart) {
    CreateKit();
    auto* admob = platform::GameObject::Create("Admob")->AddComponent<AdmobNetworkManager>();
    auto* iron = platform::GameObject::Create("IronSource")->AddComponent<IronSourceNetworkManager>();
    int admobRuns = 0;
    int ironRuns = 0;
    admob->Initialize([&] { ++admobRuns; });
    iron->Initialize([&] { ++ironRuns; });
    EXPECT_EQ(iron->IsInitialized(), false);
    // This adapter runs its callback inside Initialize, while the other already reports its failed
    // start and runs the callback a frame later. Code that starts adapters must cope with both
    // orders.
    EXPECT_EQ(ironRuns, 1);
    EXPECT_EQ(admob->IsInitialized(), false);
    EXPECT_EQ(admobRuns, 0);
    Frame();
    EXPECT_EQ(admobRuns, 1);
    // The heights are fixed values of the inactive adapters, with no live ad service behind them.
    EXPECT_EQ(admob->GetAdaptiveBannerHeight(320), 0.1f);
    EXPECT_EQ(iron->GetAdaptiveBannerHeight(320), 50.0f);
}

}  // namespace
