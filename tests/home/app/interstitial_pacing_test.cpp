// The interstitial pacing rules, and the toasts of a rewarded ad that gave nothing.
#include "home/app/interstitial_pacing.h"

#include <gtest/gtest.h>

#include "home/app/global_manager.h"

namespace {

using InterstitialPacing::Decide;
using InterstitialPacing::Inputs;
using InterstitialPacing::Skip;

// Feeds plain values to the pacing functions and compares what comes back, with no engine or
// fixture. Interval turns the counts of ads shown into a wait in seconds, and Decide weighs an
// Inputs record and returns whether to show, the reason for a skip, whether to latch the start
// condition, and the log line. The last test covers two helpers of GlobalManager in the same way.
TEST(InterstitialPacingTest, IntervalTable) {
    struct Case {
        int shown, rewarded;
        bool iap;
        float interval;
    } const cases[] = {
        {0, 0, false, 15}, {1, 5, true, 300}, {2, 2, false, 150}, {3, 0, false, 57}, {1, 1, false, 195},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_FLOAT_EQ(InterstitialPacing::Interval(c.shown, c.rewarded, 42.0, c.iap), c.interval);
    }
}

TEST(InterstitialPacingTest, DecisionTable) {
    // Starts each row from default Inputs at second 1000 and applies only the row's own changes,
    // so a row lists just what matters to it. The start-up row overrides the time as well.
    auto with = [](auto change) {
        Inputs in;
        in.now = 1000.0f;
        change(in);
        return in;
    };
    struct Case {
        const char* label;
        Inputs in;
        bool show;
        Skip skip;
        // Expected true only when this decision is the one that meets the start condition; a row
        // that is already latched expects false, as there is nothing new to store.
        bool latch;
    };
    const Case cases[] = {
        {"strategy 1, 7 packs: shown a second after the last one",
         with([](Inputs& in) { in.strategy = 1; in.packsBought = 7; in.lastInterstitial = 999.0f; }), true, Skip::None, false},
        {"strategy 1, 6 packs", with([](Inputs& in) { in.strategy = 1; in.packsBought = 6; }), false, Skip::PacksBought, false},
        {"level -1, Common row not complete", with([](Inputs& in) { in.packsBought = 50; }), false, Skip::LevelStartShow, false},
        {"level -1, Common row complete: the latch is set",
         with([](Inputs& in) { in.commonRowComplete = true; }), true, Skip::None, true},
        {"level -1, latched earlier", with([](Inputs& in) { in.isStartShowInter = true; }), true, Skip::None, false},
        {"level 3, 3 packs, nothing shown yet: met at start-up",
         with([](Inputs& in) { in.levelStartShow = 3; in.packsBought = 3; in.now = 1.0f; }), true, Skip::None, false},
        {"level 3, 2 packs", with([](Inputs& in) { in.levelStartShow = 3; in.packsBought = 2; }), false, Skip::LevelStartShow, false},
        {"rewarded ad earned 100 s ago, interval 120",
         with([](Inputs& in) {
             // 1000 - 900 leaves 100 s since the rewarded ad, under the 120 s interval, so a
             // rewarded ad holds back an interstitial too.
             in.isStartShowInter = true; in.interstitialsShown = 2; in.lastRewarded = 900.0f; in.rewardedShown = 0;
         }), false, Skip::Interval, false},
        {"last interstitial 299 s ago with interval 300",
         with([](Inputs& in) {
             // 1000 - 701 is 299 s, one second short of the interval.
             in.isStartShowInter = true; in.interstitialsShown = 1; in.rewardedShown = 5; in.boughtIap = true;
             in.lastInterstitial = 701.0f;
         }), false, Skip::Interval, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const auto d = Decide(c.in);
        EXPECT_EQ(d.show, c.show);
        EXPECT_EQ(d.skip, c.skip);
        EXPECT_EQ(d.latchStartShowInter, c.latch);
        // A log line exists exactly when the ad is skipped.
        EXPECT_EQ(d.skipLine.empty(), c.show);
    }
}

// One Inputs object is carried through the three checks, so packsBought is still 4 in the second
// line. Each step clears the refusal before it to reach the next one: packs, then start level,
// then interval.
TEST(InterstitialPacingTest, SkipLinesReadAsTheKitLogsThem) {
    Inputs in;
    in.strategy = 2;
    in.packsBought = 4;
    EXPECT_EQ(Decide(in).skipLine,
              "GlobalManager:ShowInterstitial: Not eligible to show interstitial: [pack open success 4]");
    in.strategy = 0;
    EXPECT_EQ(Decide(in).skipLine,
              "GlobalManager:ShowInterstitial: level start show inters false: [level start show inter -1] "
              "[num unpack: 4] [unlock line 1: False]");
    in.isStartShowInter = true;
    in.interstitialsShown = 1;
    in.now = 100.0f;
    in.lastInterstitial = 50.0f;
    // 100 - 50 gives the 50 s since the interstitial, below 195. lastRewarded keeps its default,
    // and 100099 shows that this default is -99999: an ad never shown counts as long past and does
    // not hold anything back.
    EXPECT_EQ(Decide(in).skipLine,
              "GlobalManager:ShowInterstitial: interval false: [Interval: time 195] [Interval: inters 50] "
              "[Interval: reward 100099] [num inter: 1] [num reward: 0] [is bought iap: False]");
}

TEST(InterstitialPacingTest, RewardedAdNoticesAndFrameRate) {
    using Vexlo::Data::AdShowStatus;
    EXPECT_EQ(GlobalManager::RewardAdNotice(AdShowStatus::NoInternet),
              "You're offline! Connect to the internet to receive your reward.");
    EXPECT_EQ(GlobalManager::RewardAdNotice(AdShowStatus::ShowOk), "Please watch the entire video to receive your reward.");
    EXPECT_EQ(GlobalManager::RewardAdNotice(AdShowStatus::LoadTimeOut),
              "No ads at the moment. Please wait a few seconds and try again!");
    // The result does not simply grow with the argument: 118.6 gives 90, while 120 gives 60.
    EXPECT_EQ(GlobalManager::TargetFPS(89.5), 90);
    EXPECT_EQ(GlobalManager::TargetFPS(120.0), 60);
    EXPECT_EQ(GlobalManager::TargetFPS(60.0), 60);
    EXPECT_EQ(GlobalManager::TargetFPS(118.6), 90);
}

}  // namespace
