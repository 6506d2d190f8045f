/*
 * Turns a snapshot of counters, settings and times into one show-or-skip answer and changes no
 * stored state. Decide runs its gates in order and returns at the first that refuses, so the skip
 * reason and its log line describe that gate alone; Interval supplies the wait for the last gate.
 * The caller has to store the latch itself when the decision asks for it, even if the ad is then
 * skipped.
 */
#include "home/app/interstitial_pacing.h"

#include "platform/invariant.h"

namespace InterstitialPacing {

namespace {

using platform::Invariant;

constexpr const char* kPrefix = "GlobalManager:ShowInterstitial: ";

}  // namespace

float Interval(int32_t interstitialsShown, int32_t rewardedShown, double remoteInterval, bool boughtIap) {
    float base = 0.0f;
    if (interstitialsShown == 1) {
        base = 180.0f;
    } else if (interstitialsShown == 2) {
        base = 120.0f;
    } else if (interstitialsShown >= 3) {
        base = static_cast<float>(remoteInterval);
    }
    // A purchase replaces the rewarded-ad addition: after one interstitial the wait is 180 + 120 =
    // 300 s, however many rewarded ads were shown.
    if (boughtIap) return base + 120.0f;
    return base + (rewardedShown > 1 ? 30.0f : 15.0f);
}

Decision Decide(const Inputs& in) {
    Decision d;
    // This branch ends the decision either way, leaving the interval at 0. With the default
    // threshold of 7, six packs skip and seven show.
    if (in.strategy != 0) {
        if (in.packsBought < in.packStartShowInter) {
            d.skip = Skip::PacksBought;
            d.skipLine = std::string(kPrefix) + "Not eligible to show interstitial: " +
                         Invariant::Format("[pack open success {0}]", in.packsBought);
            return d;
        }
        d.show = true;
        return d;
    }
    bool eligible = true;
    if (in.levelStartShow < 0) {
        bool latched = in.isStartShowInter;
        if (!latched && in.commonRowComplete) {
            latched = true;
            // Reported only when the stored latch was still unset, and kept in the decision if the
            // interval gate below refuses.
            d.latchStartShowInter = true;
        }
        eligible = latched;
    } else {
        eligible = in.packsBought >= in.levelStartShow;
    }
    if (!eligible) {
        d.skip = Skip::LevelStartShow;
        d.skipLine = std::string(kPrefix) + "level start show inters false: " +
                     Invariant::Format("[level start show inter {0}] ", in.levelStartShow) +
                     Invariant::Format("[num unpack: {0}] ", in.packsBought) +
                     Invariant::Format("[unlock line 1: {0}]", Invariant::ToString(in.commonRowComplete));
        return d;
    }
    d.interval = Interval(in.interstitialsShown, in.rewardedShown, in.remoteInterval, in.boughtIap);
    const float sinceInterstitial = in.now - in.lastInterstitial;
    const float sinceRewarded = in.now - in.lastRewarded;
    // A gap equal to the interval passes. The default last times count as long past: at 10 s the
    // gap is 100009 s.
    if (sinceInterstitial < d.interval || sinceRewarded < d.interval) {
        d.skip = Skip::Interval;
        d.skipLine = std::string(kPrefix) + "interval false: " + Invariant::Format("[Interval: time {0}] ", d.interval) +
                     Invariant::Format("[Interval: inters {0}] ", sinceInterstitial) +
                     Invariant::Format("[Interval: reward {0}] ", sinceRewarded) +
                     Invariant::Format("[num inter: {0}] ", in.interstitialsShown) +
                     Invariant::Format("[num reward: {0}] ", in.rewardedShown) +
                     Invariant::Format("[is bought iap: {0}]", Invariant::ToString(in.boughtIap));
        return d;
    }
    d.show = true;
    return d;
}

}  // namespace InterstitialPacing
