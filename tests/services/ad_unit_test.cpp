/*
 * Drives the life of single ad units by hand, with fakes in place of the network: creation,
 * loading and its time-out, expiry, reset, and the data reported about a unit. The tests write the
 * state fields directly and move the clock with Frame, so elapsed times are chosen, not measured.
 * Full-screen and native units keep their state in Status, while a banner keeps its load state in
 * LoadStatus. The fakes' destroyCalls counter shows when an ad was released; creation already
 * accounts for one call, except on a banner.
 */
#include "services/ads/ad_unit.h"

#include <gtest/gtest.h>

#include <memory>

#include "fake_network_manager.h"
#include "kit_fixture.h"

namespace {

using Vexlo::Data::AdShowStatus;
using Vexlo::Data::AdStatus;
using Vexlo::Data::AdUnitSize;
using Vexlo::Data::AdUnitType;

constexpr float kUnset = AdUnit::kTimeUnset;

class AdUnitTest : public KitFixture {
protected:
    // Clearing the log that the fakes share keeps entries of an earlier test out of this one.
    void SetUp() override {
        CreateKit();
        FakeAdLog().clear();
    }

    // A unit loaded now (with the network holding its ad) is ready for `expiry` seconds.
    template <class Unit>
    void ExpectReadyUntilExpiry(AdUnitType type, float expiry) {
        // Names the format in a failure message, since this one helper serves several formats.
        SCOPED_TRACE(Vexlo::Data::ToString(type));
        auto unit = AdUnit::Create<Unit>(MakeAdUnitConfig("u", type));
        Frame(2.0);
        // Readiness takes more than the status: the fake is also told that the network holds an
        // ad, so that only the expiry can end it below.
        unit->networkHoldsAd = true;
        unit->Status = AdStatus::Loaded;
        // Expiry counts from this call. For 3600 s the checks fall 3599 s and 3601 s later, one
        // second on either side of the limit.
        unit->SetExpiredTime();
        Frame(expiry - 1.0);
        EXPECT_TRUE(unit->IsReadyToShow());
        EXPECT_FALSE(unit->IsExpired());
        Frame(2.0);
        EXPECT_FALSE(unit->IsReadyToShow());
        EXPECT_TRUE(unit->IsExpired());
        EXPECT_EQ(unit->Status, AdStatus::Loaded);  // expiry alone does not unload the unit
    }
};

TEST_F(AdUnitTest, NewUnitsStartUnloadedWithTheirFormatTimes) {
    auto open = AdUnit::Create<FakeOpenAd>(MakeAdUnitConfig("o", AdUnitType::OpenAd));
    auto inter = AdUnit::Create<FakeInterstitial>(MakeAdUnitConfig("i", AdUnitType::Interstitial));
    auto reward = AdUnit::Create<FakeRewarded>(MakeAdUnitConfig("r", AdUnitType::Reward));
    auto native = AdUnit::Create<FakeNativeAd>(MakeAdUnitConfig("n", AdUnitType::Native));

    struct Case {
        const char* label;
        AdStatus status;
        float requestTime, expiredTime, showingTime;
        float expirySec, timeoutSec;
        int destroyCalls;
    };
    // The three units have different classes, so their values are copied into one plain struct and
    // checked in one loop. The copies are taken here; a later change to a unit would not show in
    // them.
    const Case cases[] = {
        {"open ad", open->Status, open->RequestTime, open->ExpiredTime, open->ShowingTime, open->TimeExpiredSec(),
         open->TimeOutLoadSec(), open->destroyCalls},
        {"interstitial", inter->Status, inter->RequestTime, inter->ExpiredTime, inter->ShowingTime,
         inter->TimeExpiredSec(), inter->TimeOutLoadSec(), inter->destroyCalls},
        {"rewarded", reward->Status, reward->RequestTime, reward->ExpiredTime, reward->ShowingTime,
         reward->TimeExpiredSec(), reward->TimeOutLoadSec(), reward->destroyCalls},
    };
    // Seconds until a loaded ad expires, in the order of the rows above: four hours for the open
    // ad, one hour for the other two. Rows, entries and the loop's count must stay in step.
    const float expiry[] = {14400, 3600, 3600};
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.status, AdStatus::NotLoaded);
        EXPECT_EQ(c.requestTime, kUnset);
        EXPECT_EQ(c.expiredTime, kUnset);
        EXPECT_EQ(c.showingTime, kUnset);
        EXPECT_EQ(c.expirySec, expiry[i]);
        EXPECT_EQ(c.timeoutSec, 120);
        EXPECT_EQ(c.destroyCalls, 1);  // the creation step releases whatever the network holds
    }
    // The native unit stays out of the table; only its status and its release are checked.
    EXPECT_EQ(native->Status, AdStatus::NotLoaded);
    EXPECT_EQ(native->destroyCalls, 1);
    EXPECT_FALSE(reward->IsCanClaimReward);

    // A banner has no view yet, so nothing is released.
    auto banner = AdUnit::Create<FakeBanner>(MakeAdUnitConfig("b", AdUnitType::Banner, AdUnitSize::Adaptive));
    EXPECT_EQ(banner->destroyCalls, 0);
    EXPECT_EQ(banner->LoadStatus, AdStatus::NotLoaded);
    EXPECT_TRUE(banner->IsNewAdViewRequired);
    EXPECT_TRUE(banner->IsBannerViewShowed);
    EXPECT_FALSE(banner->IsShowing);
    // Half the 120 s of the full-screen formats; the time-out test below relies on both values.
    EXPECT_EQ(banner->TimeOutLoadSec(), 60);
}

TEST_F(AdUnitTest, UpdateStatusLoadingWritesOffOnlyAfterTheTimeOut) {
    auto inter = AdUnit::Create<FakeInterstitial>(MakeAdUnitConfig("i", AdUnitType::Interstitial));
    auto banner = AdUnit::Create<FakeBanner>(MakeAdUnitConfig("b", AdUnitType::Banner, AdUnitSize::Banner));
    Frame(1.0);
    // Puts both units into a load by hand, with the requests stamped at the same moment, so one
    // clock serves both time-outs.
    inter->Status = AdStatus::Loading;
    inter->RequestTime = AdUnit::Now();
    banner->LoadStatus = AdStatus::Loading;
    banner->RequestTime = AdUnit::Now();

    Frame(60.0);  // exactly the banner's time-out: not yet past it
    EXPECT_FALSE(banner->UpdateStatusLoading());
    EXPECT_EQ(banner->LoadStatus, AdStatus::Loading);
    // The limit itself still counts as in time, so it takes this small step past 60 s to write the
    // banner off.
    Frame(0.01);
    EXPECT_TRUE(banner->UpdateStatusLoading());
    EXPECT_EQ(banner->LoadStatus, AdStatus::NotLoaded);
    EXPECT_FALSE(banner->UpdateStatusLoading());  // only a loading unit is written off

    // 60 + 0.01 + 59.99 = 120 s, again exactly the limit, this time the interstitial's; the next
    // 0.01 s passes it.
    Frame(60.0 - 0.01);  // 120 s since the request
    EXPECT_FALSE(inter->UpdateStatusLoading());
    Frame(0.01);
    EXPECT_TRUE(inter->UpdateStatusLoading());
    EXPECT_EQ(inter->Status, AdStatus::NotLoaded);

    // A loaded unit is never written off, however old its request.
    inter->Status = AdStatus::Loaded;
    EXPECT_FALSE(inter->UpdateStatusLoading());
    EXPECT_EQ(inter->Status, AdStatus::Loaded);
}

TEST_F(AdUnitTest, LoadedDurationFallsBackWithoutAPositiveElapsedTime) {
    auto inter = AdUnit::Create<FakeInterstitial>(MakeAdUnitConfig("i", AdUnitType::Interstitial));
    Frame(5.0);
    EXPECT_EQ(inter->GetLoadedDuration(2.5f), 2.5f);  // unset
    inter->RequestTime = AdUnit::Now() + 10;
    EXPECT_EQ(inter->GetLoadedDuration(2.5f), 2.5f);  // in the future
    inter->RequestTime = AdUnit::Now();
    EXPECT_EQ(inter->GetLoadedDuration(2.5f), 2.5f);  // zero is not positive
    Frame(1.5);
    // 1.5 s have passed since the request, so the measured time is returned and the fallback of
    // 2.5 ignored. The tolerance covers float rounding.
    EXPECT_NEAR(inter->GetLoadedDuration(2.5f), 1.5f, 1e-4f);
}

TEST_F(AdUnitTest, ResetClearsTheShowButKeepsPlacementAndRetries) {
    auto reward = AdUnit::Create<FakeRewarded>(MakeAdUnitConfig("r", AdUnitType::Reward));
    auto inter = AdUnit::Create<FakeInterstitial>(MakeAdUnitConfig("i", AdUnitType::Interstitial));
    Frame(3.0);
    int doneCalls = 0;
    // Takes either unit class and gives the shared fields values whose clearing would be visible.
    // The completion is set separately, because the rewarded one also receives a bool.
    auto fill = [&](auto& unit) {
        unit.Status = AdStatus::Showing;
        unit.RequestTime = unit.ExpiredTime = unit.ShowingTime = AdUnit::Now();
        unit.Placement = "shop";
        unit.AdSourceName = "NetworkX";
        unit.LoadedRetryAttempts = 2;
        // The test starts no routine for this handle; it is only a value to recognise after the
        // reset.
        unit.CoTryReloadAd = platform::RoutineHandle{7};
    };
    fill(*reward);
    fill(*inter);
    reward->IsCanClaimReward = true;
    reward->OnAdShowDone = [&](AdShowStatus, bool) { ++doneCalls; };
    inter->OnAdShowDone = [&](AdShowStatus) { ++doneCalls; };

    reward->Reset();
    inter->Reset();

    EXPECT_FALSE(reward->IsCanClaimReward);
    EXPECT_EQ(reward->AdSourceName, "");
    EXPECT_EQ(inter->AdSourceName, "NetworkX");  // only the rewarded reset forgets the source
    EXPECT_EQ(inter->Status, AdStatus::NotLoaded);
    EXPECT_EQ(inter->ShowingTime, kUnset);
    EXPECT_EQ(reward->Status, AdStatus::NotLoaded);
    EXPECT_EQ(reward->RequestTime, kUnset);
    EXPECT_EQ(reward->ExpiredTime, kUnset);
    EXPECT_EQ(reward->ShowingTime, kUnset);
    EXPECT_FALSE(reward->OnAdShowDone);
    EXPECT_FALSE(inter->OnAdShowDone);
    EXPECT_EQ(reward->Placement, "shop");
    EXPECT_EQ(reward->LoadedRetryAttempts, 2);
    EXPECT_EQ(reward->CoTryReloadAd, platform::RoutineHandle{7});
    // One release came from creation, the second from Reset.
    EXPECT_EQ(reward->destroyCalls, 2);
    EXPECT_EQ(inter->destroyCalls, 2);
    EXPECT_EQ(doneCalls, 0);  // a reset drops the completion without running it

    // The same rules hold for a native unit: status and request time are cleared, the placement is
    // kept and the ad is released again.
    auto native = AdUnit::Create<FakeNativeAd>(MakeAdUnitConfig("n", AdUnitType::Native));
    native->Status = AdStatus::Loading;
    native->RequestTime = 1;
    native->Placement = "home";
    native->Reset();
    EXPECT_EQ(native->Status, AdStatus::NotLoaded);
    EXPECT_EQ(native->RequestTime, kUnset);
    EXPECT_EQ(native->Placement, "home");
    EXPECT_EQ(native->destroyCalls, 2);
}

TEST_F(AdUnitTest, LoadedAdsStayReadyUntilTheirFormatsExpiry) {
    // These numbers repeat the expiry seconds asserted for new units, so a format whose expiry
    // changes needs both places updated.
    ExpectReadyUntilExpiry<FakeOpenAd>(AdUnitType::OpenAd, 14400);
    ExpectReadyUntilExpiry<FakeInterstitial>(AdUnitType::Interstitial, 3600);
    ExpectReadyUntilExpiry<FakeRewarded>(AdUnitType::Reward, 3600);
}

TEST_F(AdUnitTest, UnitAdDataCarriesItsLastPlacementAndSource) {
    auto inter = AdUnit::Create<FakeInterstitial>(MakeAdUnitConfig("i", AdUnitType::Interstitial, AdUnitSize::None, "x-1"));
    // Taken before the fields below are set; the later calls show that AdData is built from what
    // the unit holds at that moment.
    Vexlo::Data::AdData fresh = inter->AdData();
    EXPECT_EQ(fresh.Placement, "");  // never shown
    EXPECT_EQ(fresh.AdUnitId, "x-1");
    EXPECT_EQ(fresh.AdType, AdUnitType::Interstitial);
    EXPECT_EQ(fresh.AdSourceName, "");

    inter->Placement = "victory";
    inter->AdSourceName = "NetworkX";
    EXPECT_EQ(inter->AdData().Placement, "victory");
    EXPECT_EQ(inter->AdData().AdSourceName, "NetworkX");

    auto native = AdUnit::Create<FakeNativeAd>(MakeAdUnitConfig("n", AdUnitType::Native));
    native->AdSourceName = "NetworkX";
    EXPECT_EQ(native->AdData().AdSourceName, "");  // a native unit never names its source
    EXPECT_EQ(native->AdData().AdType, AdUnitType::Native);
}

}  // namespace
