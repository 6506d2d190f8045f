#include "services/tracking/ads_manager_tracking_event.h"

#include <gtest/gtest.h>

#include <limits>

#include "ad_sinks_fixture.h"
#include "platform/capturing_log_sink.h"
#include "platform/prefs.h"
#include "services/ads/ads_manager_callbacks.h"

namespace {

using platform::LogLevel;
using Vexlo::Data::AdData;
using Vexlo::Data::AdNetwork;
using Vexlo::Data::AdPaid;
using Vexlo::Data::AdShowStatus;
using Vexlo::Data::AdUnitType;
using C = AdsManagerCallbacks;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Fills the fields that the events report with fixed values, so the expected parameters can be
// written out in the tables below.
AdData Ad(AdUnitType type) {
    AdData ad;
    ad.Placement = "home";
    ad.AdUnitId = "unit-1";
    ad.AdType = type;
    ad.AdSourceName = "src";
    return ad;
}

class AdsManagerTrackingEventTest : public AdSinksFixture {
protected:
    void Track(bool banner = true, bool inters = true, bool reward = true, bool openAd = true, bool native = true) {
        CreateAnalytics(TiktokSettings());
        AnalyticsManager::Initialize();
        // Gives the services half a second in two frames to answer, so that the sinks are running
        // before the tracking sends anything.
        Frames(2, 0.25);
        AdsManagerTrackingEvent::Initialize(banner, inters, reward, openAd, native);
    }
    // The last analytics event's name and its parameters as texts.
    std::pair<std::string, Pairs> Last() const {
        auto events = analyticsService_->Events();
        if (events.empty()) return {};
        Pairs params;
        // ParamText marks numbers with a prefix such as "int:". A duration expected as plain "1"
        // is therefore also a check that it is sent as text.
        for (const auto& p : events.back().parameters) params.emplace_back(p.name, ParamText(events.back(), p.name));
        return {events.back().name, params};
    }
    std::size_t AdEventCount() const {
        std::size_t n = 0;
        // rfind from position 0 matches only at the start of the name, and the comparison adds 1
        // or 0. Events without the ad_ prefix are thus left out.
        for (const auto& name : analyticsService_->EventNames()) n += name.rfind("ad_", 0) == 0;
        return n;
    }
};

TEST(AdsManagerTrackingEventRoundTimeTest, GivesWholeSeconds) {
    // Fractions are cut off, as 7.9 to 7, except that a positive time below one second counts as
    // 1. A result of 0 is left for zero and negative times.
    const std::pair<float, int> cases[] = {{-1.0f, 0}, {0.0f, 0}, {0.4f, 1}, {1.0f, 1}, {1.5f, 1}, {7.9f, 7}};
    for (auto [time, expected] : cases) EXPECT_EQ(AdsManagerTrackingEvent::RoundTime(time), expected) << time;
}

TEST_F(AdsManagerTrackingEventTest, EachLifeCycleStepSendsItsEventWithParametersInOrder) {
    Track();
    const AdData banner = Ad(AdUnitType::Banner), open = Ad(AdUnitType::OpenAd);
    const AdData inters = Ad(AdUnitType::Interstitial), reward = Ad(AdUnitType::Reward);
    struct Case {
        const char* label;
        std::function<void()> raise;
        const char* name;
        Pairs params;
    };
    // Pairs are compared in order, and the order depends on the format: when both are sent,
    // banners and open ads put the placement before the unit name, interstitials and rewarded ads
    // the other way round. The earned flag of a rewarded ad is not among its parameters.
    const Case cases[] = {
        {"banner load", [&] { C::Banner::OnLoadEvent.Raise(banner); }, "ad_banner_load", {{"ad_unit_name", "unit-1"}}},
        {"inters loaded", [&] { C::Interstitial::OnLoadedEvent.Raise(inters, 0.4f); }, "ad_inters_load_success",
         {{"ad_unit_name", "unit-1"}, {"duration", "1"}, {"ad_source", "src"}}},
        {"reward load failed", [&] { C::Rewarded::OnLoadedFailedEvent.Raise(reward, 7.9f, "no fill"); },
         "ad_reward_load_failed", {{"ad_unit_name", "unit-1"}, {"duration", "7"}, {"message", "no fill"}}},
        {"open ad show", [&] { C::OpenAd::OnDisplayEvent.Raise(open); }, "ad_openad_show",
         {{"ad_placement", "home"}, {"ad_unit_name", "unit-1"}}},
        {"banner shown", [&] { C::Banner::OnDisplayedEvent.Raise(banner); }, "ad_banner_show_success",
         {{"ad_placement", "home"}, {"ad_unit_name", "unit-1"}, {"ad_source", "src"}}},
        {"reward shown", [&] { C::Rewarded::OnDisplayedEvent.Raise(reward); }, "ad_reward_show_success",
         {{"ad_unit_name", "unit-1"}, {"ad_placement", "home"}, {"ad_source", "src"}}},
        {"open ad show failed", [&] { C::OpenAd::OnDisplayFailedEvent.Raise(open, "oops"); }, "ad_openad_show_failed",
         {{"ad_placement", "home"}, {"ad_unit_name", "unit-1"}, {"ad_source", "src"}, {"message", "oops"}}},
        {"inters show failed", [&] { C::Interstitial::OnDisplayFailedEvent.Raise(inters, "oops"); },
         "ad_inters_show_failed",
         {{"ad_unit_name", "unit-1"}, {"ad_placement", "home"}, {"ad_source", "src"}, {"message", "oops"}}},
        {"banner completed", [&] { C::Banner::OnDisplayCompletedEvent.Raise(banner, AdShowStatus::NoInternet); },
         "ad_banner_show_completed", {{"ad_placement", "home"}, {"ad_unit_name", "unit-1"}, {"status", "NoInternet"}}},
        {"reward completed, not earned",
         [&] { C::Rewarded::OnDisplayCompletedEvent.Raise(reward, AdShowStatus::ShowOk, false); },
         "ad_reward_show_completed", {{"ad_unit_name", "unit-1"}, {"ad_placement", "home"}, {"status", "ShowOk"}}},
        {"request-only show: absent unit left out",
         [&] { C::Interstitial::OnDisplayEvent.Raise(AdData::ForRequest("p2", AdUnitType::Interstitial)); },
         "ad_inters_show", {{"ad_placement", "p2"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.raise();
        auto [name, params] = Last();
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(params, c.params);
    }
    for (const auto& name : attribution_->EventNames()) EXPECT_NE(name.rfind("ad_", 0), 0u) << name
        << "ad events go to the analytics sink only";
}

TEST_F(AdsManagerTrackingEventTest, ShownInterstitialsAndRewardedAdsRaiseTheCounters) {
    Track();
    // Three interstitials give 3 in their own counter and 3 in the total. The single rewarded ad
    // later makes the total 4 and leaves the interstitial counter at 3.
    for (int i = 0; i < 3; ++i) C::Interstitial::OnDisplayedEvent.Raise(Ad(AdUnitType::Interstitial));
    C::Banner::OnDisplayedEvent.Raise(Ad(AdUnitType::Banner));
    C::OpenAd::OnDisplayedEvent.Raise(Ad(AdUnitType::OpenAd));
    EXPECT_EQ(platform::Prefs::GetInt("prop_ad_interstitial", 0), 3);
    EXPECT_EQ(platform::Prefs::GetInt("prop_ad_total", 0), 3) << "banners and open ads count nothing";
    C::Rewarded::OnDisplayedEvent.Raise(Ad(AdUnitType::Reward));
    EXPECT_EQ(platform::Prefs::GetInt("prop_ad_reward", 0), 1);
    EXPECT_EQ(platform::Prefs::GetInt("prop_ad_total", 0), 4);
    // The same counts must also reach the analytics service as user properties, there as text and
    // without the "prop_" of the stored keys.
    auto properties = analyticsService_->UserProperties();
    EXPECT_EQ(properties["ad_interstitial"], "3");
    EXPECT_EQ(properties["ad_reward"], "1");
    EXPECT_EQ(properties["ad_total"], "4");
}

TEST_F(AdsManagerTrackingEventTest, RevenueIsFannedOutUnlessInvalid) {
    Track();
    struct Case {
        const char* label;
        double revenue;
        const char* country;
        bool reported;
    };
    // Revenue must be finite and not negative; 0 and the smallest positive number pass. For China
    // there is also an upper limit, so 1.2 is refused and 0.5 goes through. The country is matched
    // without regard to blanks or case, and CHN counts like CN.
    const Case cases[] = {
        {"1.2 from a blank-padded lower-case cn", 1.2, " cn ", false},
        {"1.2 from CHN", 1.2, "CHN", false},
        {"1.2 from US", 1.2, "US", true},
        {"0.5 from CN", 0.5, "CN", true},
        {"exactly 0", 0.0, "", true},
        {"negative from US", -0.1, "US", false},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), "US", false},
        {"infinity", std::numeric_limits<double>::infinity(), "US", false},
        {"the smallest positive", std::numeric_limits<double>::denorm_min(), "US", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Reports are cleared and the log sink is made anew in each round, so the checks see only
        // what this case caused.
        social_.reports.clear();
        platform::CapturingLogSink log;
        AdPaid paid;
        paid.Revenue = c.revenue;
        paid.CurrencyCode = "USD";
        paid.AdPlatform = AdNetwork::AppLovin;
        paid.CountryCode = c.country;
        C::Interstitial::OnPaidEvent.Raise(Ad(AdUnitType::Interstitial), paid);
        // Has to be an ASSERT, because the lines below read the first report and would run past
        // the end of an empty list.
        ASSERT_EQ(social_.reports.size(), c.reported ? 1u : 0u);
        EXPECT_EQ(log.Contains(LogLevel::Error, "Paid unit-1: Revenue is invalid"), !c.reported);
        if (!c.reported) continue;
        EXPECT_EQ(social_.reports[0].format, "Interstitial");
        EXPECT_EQ(social_.reports[0].network, "AppLovin");
        auto revenues = attribution_->Revenues();
        ASSERT_FALSE(revenues.empty());
        auto& additional = revenues.back().additional;
        auto country = std::find_if(additional.begin(), additional.end(), [](auto& p) { return p.first == "country"; });
        if (*c.country) {
            ASSERT_NE(country, additional.end());
            EXPECT_EQ(country->second, c.country) << "the country goes on as received";
        }
    }
}

TEST_F(AdsManagerTrackingEventTest, OnlyActiveFormatsAreTracked) {
    Track(/*banner=*/false, /*inters=*/false, /*reward=*/true, /*openAd=*/false, /*native=*/false);
    // Compares with a count taken after start-up, so an ad event sent before this point could not
    // upset the result.
    std::size_t before = AdEventCount();
    C::Banner::OnLoadEvent.Raise(Ad(AdUnitType::Banner));
    C::Interstitial::OnDisplayedEvent.Raise(Ad(AdUnitType::Interstitial));
    AdPaid paid;
    paid.Revenue = 0.3;
    paid.CurrencyCode = "USD";
    C::Native::OnPaidEvent.Raise(Ad(AdUnitType::Native), paid);
    EXPECT_EQ(AdEventCount(), before);
    EXPECT_EQ(platform::Prefs::GetInt("prop_ad_total", 0), 0);
    EXPECT_TRUE(social_.reports.empty());
    // The one active format still sends its event, which shows that the silence above comes from
    // the switches and not from tracking that failed to start.
    C::Rewarded::OnLoadEvent.Raise(Ad(AdUnitType::Reward));
    EXPECT_EQ(Last().first, "ad_reward_load");
}

TEST_F(AdsManagerTrackingEventTest, ShownAdsAndClicksReachTheSecondAttributionSink) {
    Track();
    // The second sink has to be running before the raises. It receives one name for impressions
    // and one for clicks, without the format in them, so the banner and the rewarded ad differ
    // here only by what happened to them.
    StartedTiktok();
    C::Banner::OnDisplayedEvent.Raise(Ad(AdUnitType::Banner));
    C::Rewarded::OnClickedEvent.Raise(Ad(AdUnitType::Reward));
    auto events = adAttribution_->Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "InAppAdImpression");
    EXPECT_EQ(events[1].name, "InAppAdClick");
}

} // namespace
