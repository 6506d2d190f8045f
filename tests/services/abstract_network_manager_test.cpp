/*
 * Checks the common behaviour of an ad network adapter through a fake one. The adapter builds ad
 * units from configuration records and finds them by name or id. Reports about those units, and
 * the callbacks of a finished start, take effect on the main thread at the next Frame, so the
 * tests report first, call Frame and only then look at the outcome. Rebuilding the units releases
 * the old ones together with whatever was still pending for them. FakeAdLog and the
 * AdsManagerCallbacks events are shared, not held per unit.
 */
#include "services/ads/abstract_network_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "fake_network_manager.h"
#include "kit_fixture.h"
#include "platform/capturing_log_sink.h"
#include "services/ads/ads_manager_callbacks.h"

namespace {

using platform::LogLevel;
using Vexlo::Data::AdData;
using Vexlo::Data::AdPaid;
using Vexlo::Data::AdUnitConfig;
using Vexlo::Data::AdUnitSize;
using Vexlo::Data::AdUnitType;

// Two records share the name "banner" but differ in id and size, which tells a first match from a
// later one. The last three formats get no unit, so these nine records make six units.
std::vector<AdUnitConfig> MixedConfigs() {
    return {
        MakeAdUnitConfig("open", AdUnitType::OpenAd),
        MakeAdUnitConfig("banner", AdUnitType::Banner, AdUnitSize::Adaptive),
        MakeAdUnitConfig("mrec", AdUnitType::Banner, AdUnitSize::MREC),
        MakeAdUnitConfig("banner", AdUnitType::Banner, AdUnitSize::Banner, "second-banner"),
        MakeAdUnitConfig("inter", AdUnitType::Interstitial),
        MakeAdUnitConfig("reward", AdUnitType::Reward),
        MakeAdUnitConfig("native", AdUnitType::Native),
        MakeAdUnitConfig("inter-reward", AdUnitType::InterstitialReward),
        MakeAdUnitConfig("custom", AdUnitType::NativeCustom),
    };
}

class AbstractNetworkManagerTest : public KitFixture {
protected:
    // The log is shared between tests, so lines left by an earlier one are cleared before any unit
    // is created. Debug logging is on because the report lines are written only then.
    void SetUp() override {
        FakeAdLog().clear();
        CreateKit(DebugSettings(true));
    }

    static std::shared_ptr<SdkSettings> DebugSettings(bool debug) {
        auto settings = std::make_shared<SdkSettings>();
        settings->AD_DEBUG_LOG_ENABLE = debug;
        return settings;
    }

    // The units already exist when this returns: the tests look them up without calling
    // InitializeAdUnit first. The returned pointer is borrowed from the game object, so a test
    // does not delete it.
    FakeNetworkManager* CreateManager(std::vector<AdUnitConfig> configs = MixedConfigs(), bool active = true) {
        return platform::GameObject::Create("AdNetwork")->AddComponent<FakeNetworkManager>(std::move(configs), active);
    }
};

TEST_F(AbstractNetworkManagerTest, RegistrySortsUnitsByFormatAndSize) {
    FakeNetworkManager* manager = CreateManager();

    ASSERT_NE(manager->GetOpenAdByName("open"), nullptr);
    ASSERT_NE(manager->GetMRecByName("mrec"), nullptr);
    EXPECT_EQ(manager->GetBannerByName("mrec"), nullptr);  // medium rectangles have their own list
    EXPECT_EQ(manager->GetMRecByName("banner"), nullptr);
    ASSERT_NE(manager->GetInterstitialByName("inter"), nullptr);
    ASSERT_NE(manager->GetRewardedByName("reward"), nullptr);

    // An empty name is the first unit; a shared name finds the first unit that has it.
    AbstractBanner* first = manager->GetBannerByName("");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Config.AdUnitId(), "id-banner");
    EXPECT_EQ(manager->GetBannerByName("banner"), first);
    // The id reaches the second banner, which its name cannot: a search for "banner" stops at the
    // first record, whose id is "id-banner".
    EXPECT_EQ(manager->GetBannerById("second-banner")->Config.Size, AdUnitSize::Banner);
    EXPECT_EQ(manager->GetInterstitialByName(""), manager->GetInterstitialByName("inter"));

    // Names and ids compare exactly.
    EXPECT_EQ(manager->GetInterstitialByName("Inter"), nullptr);
    // The trailing space is deliberate: an id is neither trimmed nor matched by its beginning.
    EXPECT_EQ(manager->GetRewardedById("id-reward "), nullptr);
    EXPECT_EQ(manager->GetOpenAdById("id-open"), manager->GetOpenAdByName("open"));
    EXPECT_EQ(manager->GetMRecById("id-mrec"), manager->GetMRecByName("mrec"));

    // Formats the kit does not serve make no unit anywhere.
    for (const char* name : {"native", "inter-reward", "custom"}) {
        // Each name is asked of all five lists, so a unit filed under a wrong format would be
        // noticed too.
        SCOPED_TRACE(name);
        EXPECT_EQ(manager->GetOpenAdByName(name), nullptr);
        EXPECT_EQ(manager->GetBannerByName(name), nullptr);
        EXPECT_EQ(manager->GetMRecByName(name), nullptr);
        EXPECT_EQ(manager->GetInterstitialByName(name), nullptr);
        EXPECT_EQ(manager->GetRewardedByName(name), nullptr);
    }
    // Full-screen units released once at creation; banners not at all.
    EXPECT_EQ(FakeAdLog(), (std::vector<std::string>{"destroy:open", "destroy:inter", "destroy:reward"}));
}

TEST_F(AbstractNetworkManagerTest, InactiveAdapterFindsNothingAndStaysQuiet) {
    platform::CapturingLogSink log;
    // The records are the ones that give six units in an active adapter, so the empty lookups come
    // from the inactive state and not from a lack of configuration.
    FakeNetworkManager* manager = CreateManager(MixedConfigs(), false);
    EXPECT_EQ(manager->GetOpenAdByName(""), nullptr);
    EXPECT_EQ(manager->GetBannerByName(""), nullptr);
    EXPECT_EQ(manager->GetMRecById("id-mrec"), nullptr);
    EXPECT_EQ(manager->GetInterstitialByName("inter"), nullptr);
    EXPECT_EQ(manager->GetRewardedById("id-reward"), nullptr);
    EXPECT_FALSE(manager->IsInterstitialReadyToShow(""));

    manager->Initialize(nullptr);
    manager->OnInitializeCompleted(false);
    EXPECT_FALSE(log.Contains(LogLevel::Info, "FakeManager: Initializing"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "FakeManager: Initialization"));
    // An empty optional does not equal false, so this asks for a definite "not initialized",
    // unlike an active adapter before its start, which holds no value yet.
    EXPECT_EQ(manager->IsInitialized(), false);
}

TEST_F(AbstractNetworkManagerTest, RebuildReleasesTheOldUnitsAndTheirRetries) {
    FakeNetworkManager* manager = CreateManager();
    // Creating the full-screen units has already logged their releases. They are cleared so that
    // the list compared below begins with the rebuild.
    FakeAdLog().clear();
    AbstractInterstitial* oldInter = manager->GetInterstitialByName("inter");
    // A pending retry of the old unit: a long wait on the manager.
    oldInter->CoTryReloadAd = manager->StartRoutine([]() -> platform::Routine {
        co_yield platform::WaitForSeconds{1000};
        ADD_FAILURE() << "a retry of a released unit woke up";
    }());

    manager->SetConfigs({MakeAdUnitConfig("inter2", AdUnitType::Interstitial)});
    manager->InitializeAdUnit();

    // The old units go list by list, not in record order: both banners come before the medium
    // rectangle, although its record stands between theirs. The closing "destroy:inter2" is the
    // new unit's own release at creation.
    EXPECT_EQ(FakeAdLog(), (std::vector<std::string>{"destroy:open", "destroy:banner", "destroy:banner", "destroy:mrec",
                                                      "destroy:inter", "destroy:reward", "destroy:inter2"}));
    EXPECT_EQ(manager->GetOpenAdByName(""), nullptr);
    EXPECT_EQ(manager->GetInterstitialByName("")->Config.Name, "inter2");
    // Goes past the 1000 second wait, so a routine that survived the rebuild would resume here and
    // fail the test.
    Frame(1001);
}

TEST_F(AbstractNetworkManagerTest, StartEndsOnceAndNotifiesItsSubscribersOnce) {
    platform::CapturingLogSink log;
    FakeNetworkManager* manager = CreateManager();
    // The state has three values: empty until a start has ended, then true or false.
    EXPECT_FALSE(manager->IsInitialized().has_value());

    int first = 0;
    int removed = 0;
    manager->Initialize([&] { ++first; });
    // Subscribed and taken off again before the start ends, so this counter must stay at 0 while
    // the callback given to Initialize is still called.
    auto token = manager->OnInitialized.Subscribe([&] { ++removed; });
    EXPECT_TRUE(manager->OnInitialized.Unsubscribe(token));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "FakeManager: Initializing"));
    EXPECT_EQ(manager->startCalls, 1);

    manager->OnInitializeCompleted(true);
    EXPECT_EQ(manager->IsInitialized(), true);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "FakeManager: Initialization successed"));
    EXPECT_EQ(first, 0);  // the notification runs at the next drain
    Frame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(removed, 0);

    // Later starts only notify again: each new callback once, the old one never again.
    int second = 0;
    int third = 0;
    // Neither call reaches the network again, so startCalls stays at 1. Both callbacks are queued
    // before any Frame, which shows that the second does not replace the first.
    manager->Initialize([&] { ++second; });
    manager->Initialize([&] { ++third; });
    EXPECT_EQ(log.Messages(LogLevel::Warning),
              (std::vector<std::string>{"[SDK] FakeManager: Was previously initialized",
                                        "[SDK] FakeManager: Was previously initialized"}));
    EXPECT_EQ(manager->startCalls, 1);
    EXPECT_EQ(second, 0);
    Frame();
    // A second drain with nothing new in it: a callback kept after its notification would be
    // counted twice here.
    Frame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(third, 1);
}

TEST_F(AbstractNetworkManagerTest, FailedStartNotifiesOnceAndMayBeTriedAgain) {
    platform::CapturingLogSink log;
    FakeNetworkManager* manager = CreateManager();
    int calls = 0;
    manager->Initialize([&] { ++calls; });
    manager->OnInitializeCompleted(false);
    Frame();
    EXPECT_EQ(manager->IsInitialized(), false);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "FakeManager: Initialization failed"));
    EXPECT_EQ(calls, 1);
    // Subscribers are let go after a failure as well. If they were kept, the successful retry
    // below would raise calls to 2.
    EXPECT_FALSE(manager->OnInitialized.HasSubscribers());

    // The retry brings no callback of its own, so calls could grow only through the one from the
    // failed start. It is a real start, counted by startCalls, and gives no warning, since only a
    // successful one counts as previous.
    manager->Initialize(nullptr);  // a failed start is started again
    EXPECT_EQ(manager->startCalls, 2);
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Was previously initialized"));
    manager->OnInitializeCompleted(true);
    Frame();
    EXPECT_EQ(calls, 1);  // dropped after its notification
}

TEST_F(AbstractNetworkManagerTest, BackgroundReportsTakeEffectAtTheNextDrainInArrivalOrder) {
    FakeNetworkManager* manager = CreateManager();
    AbstractInterstitial* inter = manager->GetInterstitialByName("inter");
    AbstractBanner* mrec = manager->GetMRecByName("mrec");
    // Set before the report is made; it comes back in the data of the displayed event as
    // "displayed:victory".
    inter->Placement = "victory";
    std::vector<std::string> seen;
    AdsManagerCallbacks::Interstitial::OnDisplayedEvent.Subscribe(
        [&](const AdData& data) { seen.push_back("displayed:" + data.Placement); });
    AdsManagerCallbacks::Interstitial::OnClickedEvent.Subscribe([&](const AdData&) { seen.push_back("clicked"); });
    AdsManagerCallbacks::Interstitial::OnPaidEvent.Subscribe([&](const AdData& data, const AdPaid& paid) {
        seen.push_back("paid:" + *data.AdUnitId + ":" + paid.CurrencyCode);
    });
    AdsManagerCallbacks::Banner::OnDisplayedEvent.Subscribe([&](const AdData&) { seen.push_back("expanded"); });
    AdsManagerCallbacks::Banner::OnClosedEvent.Subscribe([&](const AdData&) { seen.push_back("collapsed"); });
    int initialized = 0;
    manager->Initialize([&] { ++initialized; });

    // The handlers append to seen without a lock. That works because the reports made on this
    // thread only queue their work, and the handlers run in Frame on the test's thread.
    std::thread service([&] {
        AdPaid paid;
        paid.CurrencyCode = "USD";
        manager->OnInterstitialOpened(*inter);
        manager->OnBannerOpened(*mrec);
        manager->OnInterstitialClicked(*inter);
        manager->OnInterstitialImpressionRecorded(*inter);
        manager->OnInterstitialPaid(*inter, paid);
        manager->OnBannerClosed(*mrec);
        manager->OnInitializeCompleted(true);
    });
    // Joined before anything is checked, so the empty list proves that the reports were deferred,
    // not that the thread was slow.
    service.join();
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(initialized, 0);
    Frame();
    // Seven reports give five lines: nothing here subscribes to the impression, and the finished
    // start raises initialized instead. The medium rectangle's opening and closing come through
    // the Banner events and keep their place among the interstitial ones, so there is one order
    // across formats.
    EXPECT_EQ(seen, (std::vector<std::string>{"displayed:victory", "expanded", "clicked", "paid:id-inter:USD",
                                              "collapsed"}));
    EXPECT_EQ(initialized, 1);
}

TEST_F(AbstractNetworkManagerTest, ReportQueuedBeforeARebuildIsDropped) {
    FakeNetworkManager* manager = CreateManager();
    int clicks = 0;
    AdsManagerCallbacks::Rewarded::OnClickedEvent.Subscribe([&](const AdData&) { ++clicks; });
    manager->OnRewardedClicked(*manager->GetRewardedByName("reward"));
    manager->InitializeAdUnit();  // same records, new units (possibly at the same address)
    Frame();
    EXPECT_EQ(clicks, 0);
    // The unit is looked up again because the rebuild released the earlier one. This click is
    // counted, which shows that the subscription still works and that the first click was lost
    // only because its unit was replaced.
    manager->OnRewardedClicked(*manager->GetRewardedByName("reward"));
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(AbstractNetworkManagerTest, ReportLinesNameTheNetworkFormatAndUnitInDebugOnly) {
    FakeNetworkManager* manager = CreateManager();
    // These references are used through both rounds below. Changing the settings does not rebuild
    // this manager's units, so they stay valid.
    AbstractOpenAd& open = *manager->GetOpenAdByName("open");
    AbstractBanner& banner = *manager->GetBannerByName("banner");
    AbstractInterstitial& inter = *manager->GetInterstitialByName("inter");
    AbstractRewarded& reward = *manager->GetRewardedByName("reward");
    AdPaid paid;
    paid.Revenue = 0.0125;
    paid.CurrencyCode = "USD";

    // The level decides which messages are compared, and the line must match exactly, apart from
    // the "[SDK] " prefix added at the comparison.
    struct Case {
        std::function<void()> report;
        LogLevel level;
        std::string line;
    };
    // The wording is not uniform and is matched as it stands: the open ad and banner lines have a
    // space before the colon in "error :", the interstitial one does not. A failed load is an
    // error, while a failed show is only a warning.
    const std::vector<Case> cases = {
        {[&] { manager->OnOpenAdLoadFailed(open, 12, "no fill"); }, LogLevel::Error,
         "FakeManager: OpenAd 'open' failed to load an ad with error : no fill"},
        {[&] { manager->OnOpenAdLoaded(open, 12); }, LogLevel::Info, "FakeManager: OpenAd 'open' loaded an ad"},
        {[&] { manager->OnOpenAdOpened(open); }, LogLevel::Info, "FakeManager: OpenAd 'open' content opened"},
        {[&] { manager->OnOpenAdShowFailed(open, "gone"); }, LogLevel::Warning,
         "FakeManager: OpenAd 'open' failed to open full screen content with error: gone"},
        {[&] { manager->OnBannerLoadFailed(banner, 5, "no fill"); }, LogLevel::Error,
         "FakeManager: Banner 'banner' failed to load an ad with error : no fill"},
        {[&] { manager->OnBannerClosed(banner); }, LogLevel::Info, "FakeManager: Banner 'banner' content closed"},
        {[&] { manager->OnBannerImpressionRecorded(banner); }, LogLevel::Info,
         "FakeManager: Banner 'banner' recorded an impression"},
        {[&] { manager->OnInterstitialLoadFailed(inter, 5, "no fill"); }, LogLevel::Error,
         "FakeManager: Interstitial 'inter' failed to load an ad with error: no fill"},
        {[&] { manager->OnInterstitialLoaded(inter, 5); }, LogLevel::Info, "FakeManager: Interstitial 'inter' loaded"},
        {[&] { manager->OnInterstitialClosed(inter); }, LogLevel::Info,
         "FakeManager: Interstitial 'inter' full screen content closed"},
        {[&] { manager->OnRewardedClicked(reward); }, LogLevel::Info, "FakeManager: Rewarded 'reward' was clicked"},
        {[&] { manager->OnRewardedPaid(reward, paid); }, LogLevel::Info,
         "FakeManager: Rewarded 'reward' paid 0.0125 USD"},
    };
    // The same reports run twice, first expecting their line and then expecting none, so with
    // debug off even the load errors must stay silent.
    for (bool debug : {true, false}) {
        RestartDataManager(DebugSettings(debug));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.line + (debug ? " (debug)" : " (quiet)"));
            // A new sink for each case starts empty, so the comparison covers this report alone
            // and a second line at the same level would fail it.
            platform::CapturingLogSink log;
            c.report();
            Frame();  // lines are written on the main thread, with the report's work
            EXPECT_EQ(log.Messages(c.level),
                      debug ? std::vector<std::string>{"[SDK] " + c.line} : std::vector<std::string>{});
        }
        // Lets work still queued by the last report run before the settings are changed again.
        Frame();
    }
}

TEST_F(AbstractNetworkManagerTest, ReadinessByNameNeedsAUnit) {
    FakeNetworkManager* manager = CreateManager();
    // The cast reaches the fake's own switch, networkHoldsAd, which the lookup's return type does
    // not offer.
    auto* open = static_cast<FakeOpenAd*>(manager->GetOpenAdByName("open"));
    EXPECT_FALSE(manager->IsOpenAdReadyToShow("open"));
    open->networkHoldsAd = true;
    // The ad gets its expiry time as well as being held by the network before it is expected to be
    // ready.
    open->SetExpiredTime();
    EXPECT_TRUE(manager->IsOpenAdReadyToShow("open"));
    EXPECT_TRUE(manager->IsOpenAdReadyToShow(open));
    // The cast selects the overload that takes a unit. A null unit is simply not ready, and no
    // name is looked up.
    EXPECT_FALSE(manager->IsOpenAdReadyToShow(static_cast<const AbstractOpenAd*>(nullptr)));

    platform::CapturingLogSink log;
    // A name without a unit gives false and one error that carries the name of the method asked,
    // so the two lines differ although the missing name is the same.
    EXPECT_FALSE(manager->IsInterstitialReadyToShow("missing"));
    EXPECT_FALSE(manager->IsOpenAdReadyToShow("missing"));
    EXPECT_EQ(log.Messages(LogLevel::Error),
              (std::vector<std::string>{
                  "[SDK] FakeManager:IsInterstitialReadyToShow: No ad unit found with the name 'missing'",
                  "[SDK] FakeManager:IsOpenAdReadyToShow: No ad unit found with the name 'missing'"}));
}

}  // namespace
