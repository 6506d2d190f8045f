// InterstitialPacing: the game's own rules for a full-screen ad a screen asks for
// (GlobalManager::ShowInterstitial), as a plain decision over values.
//
//   InterstitialPacing::Inputs in{...};
//   InterstitialPacing::Decision d = InterstitialPacing::Decide(in);
//   if (d.latchStartShowInter) ResData::SetIsStartShowInter(true);
//   if (!d.show) { log d.skipLine; skip }
//
// Strategy (remote "app_inter_strategy") not 0: show once `packsBought` reaches
// "app_pack_start_show_inter"; no interval test. Strategy 0 with level "app_inter_s0_level_start_show"
// below 0: show only once the latch is set (it is set, for good, when the Common row of the card
// store is complete); level 0 or above: show once `packsBought` reaches the level. Then the
// interval (Interval) must have passed since the last interstitial and since the last earned
// rewarded ad (real seconds since start-up).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace InterstitialPacing {

struct Inputs {
    int64_t strategy = 0;
    int64_t packStartShowInter = 7;
    int64_t levelStartShow = -1;
    // "ad_inters_time_interval", used from the third interstitial on.
    double remoteInterval = 0.0;
    int32_t packsBought = 0;        // ResData::NumPackCardBuySuccess
    bool isStartShowInter = false;  // the stored latch
    bool commonRowComplete = false; // CardDataManager::CheckBuyAllCardECardRarity(Common)
    int32_t interstitialsShown = 0; // the kit's lifetime count
    int32_t rewardedShown = 0;
    bool boughtIap = false;         // an offer was ever taken
    float now = 0.0f;
    float lastInterstitial = -99999.0f;
    float lastRewarded = -99999.0f;
};

enum class Skip { None, PacksBought, LevelStartShow, Interval };

struct Decision {
    bool show = false;
    Skip skip = Skip::None;
    // The latch is to be set (strategy 0, level below 0, the Common row complete).
    bool latchStartShowInter = false;
    float interval = 0.0f;
    // The kit's debug line of a skip ("" when shown).
    std::string skipLine;
};

// Seconds between two interstitials: 0 before the first, 180 after one, 120 after two, the remote
// interval from then on; plus 120 after an offer was taken, else 30 when more than one rewarded ad
// was shown, else 15.
float Interval(int32_t interstitialsShown, int32_t rewardedShown, double remoteInterval, bool boughtIap);

Decision Decide(const Inputs& in);

}  // namespace InterstitialPacing
