/*
 * Checks the event type behind the ad callbacks, first alone and then as the per-format events of
 * AdsManagerCallbacks. Subscribe gives a token that Unsubscribe accepts once, and Raise calls the
 * current handlers in the order they were added. The per-format events are static and outlive a
 * test, so the tests that use them create an engine first. Its shutdown drops the handlers, some
 * of which hold references to the test's locals.
 */
#include "services/ads/ads_manager_callbacks.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine.h"

namespace {

using Vexlo::Data::AdData;
using Vexlo::Data::AdShowStatus;
using Vexlo::Data::AdUnitType;

TEST(SdkEventTest, RaisesInSubscriptionOrderAndOnlyToCurrentSubscribers) {
    SdkEvent<int> event;
    event.Raise(1);  // nobody listens: nothing happens
    std::vector<std::string> calls;
    auto a = event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    // A null handler is refused with token 0 and takes no place in the list, so the raises below
    // reach only a and b.
    EXPECT_EQ(event.Subscribe(nullptr), 0u);
    event.Raise(2);
    EXPECT_TRUE(event.Unsubscribe(a));
    EXPECT_FALSE(event.Unsubscribe(a));
    event.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "b2", "b3"}));
}

TEST(SdkEventTest, SubscriberChangesDuringARaiseApplyFromTheNextRaise) {
    SdkEvent<> event;
    int late = 0, self = 0;
    SdkEvent<>::Token selfToken = 0;
    // The handler removes itself and adds another while the event is being raised. The first raise
    // keeps to the handlers it began with, giving self 1 and late 0; the second finds only the new
    // one, giving self 1 and late 1.
    selfToken = event.Subscribe([&] {
        ++self;
        event.Unsubscribe(selfToken);
        event.Subscribe([&] { ++late; });
    });
    event.Raise();
    EXPECT_EQ(self, 1);
    EXPECT_EQ(late, 0);
    event.Raise();
    EXPECT_EQ(self, 1);
    EXPECT_EQ(late, 1);
}

TEST(AdsManagerCallbacksTest, FormatsHaveTheirOwnEventsAndRewardedCarriesEarned) {
    platform::Engine engine;
    int interstitial = 0, openAd = 0;
    bool earnedSeen = false;
    // Adds 1 only for ShowOk, so the final count of 1 proves both that the handler ran once and
    // that the status arrived unchanged.
    AdsManagerCallbacks::Interstitial::OnDisplayCompletedEvent.Subscribe(
        [&](const AdData&, AdShowStatus status) { interstitial += status == AdShowStatus::ShowOk; });
    AdsManagerCallbacks::OpenAd::OnDisplayCompletedEvent.Subscribe([&](const AdData&, AdShowStatus) { ++openAd; });
    AdsManagerCallbacks::Rewarded::OnDisplayCompletedEvent.Subscribe(
        [&](const AdData&, AdShowStatus, bool earned) { earnedSeen = earned; });

    AdsManagerCallbacks::Interstitial::OnDisplayCompletedEvent.Raise(AdData::ForRequest("p", AdUnitType::Interstitial),
                                                                     AdShowStatus::ShowOk);
    AdsManagerCallbacks::Rewarded::OnDisplayCompletedEvent.Raise(AdData::ForRequest("p", AdUnitType::Reward),
                                                                 AdShowStatus::ShowOk, true);
    EXPECT_EQ(interstitial, 1);
    EXPECT_EQ(openAd, 0);
    EXPECT_TRUE(earnedSeen);
    EXPECT_TRUE(AdsManagerCallbacks::Native::OnDisplayFailedEvent.SubscriberCount() == 0);
}

TEST(AdsManagerCallbacksTest, SubscribersAreDroppedWhenTheEngineShutsDown) {
    {
        platform::Engine engine;
        AdsManagerCallbacks::Banner::OnLoadEvent.Subscribe([](const AdData&) {});
        AdsManagerCallbacks::Banner::OnPaidEvent.Subscribe([](const AdData&, const Vexlo::Data::AdPaid&) {});
        ASSERT_TRUE(AdsManagerCallbacks::Banner::OnLoadEvent.HasSubscribers());
    }
    EXPECT_FALSE(AdsManagerCallbacks::Banner::OnLoadEvent.HasSubscribers());
    EXPECT_FALSE(AdsManagerCallbacks::Banner::OnPaidEvent.HasSubscribers());
    // And the next engine arms the reset again.
    {
        platform::Engine engine;
        AdsManagerCallbacks::Banner::OnLoadEvent.Subscribe([](const AdData&) {});
    }
    EXPECT_FALSE(AdsManagerCallbacks::Banner::OnLoadEvent.HasSubscribers());
}

} // namespace
