// ShopAds: the ads the shop and its tiles ask for: the shop's banner and the rewarded ad of the
// daily gem and gold tiles. By default they go to the services kit's ads facade (AdsManager);
// tests install a fake with ShopAds::Install.
#pragma once

#include <functional>
#include <string>

#include "services/data/ad_enums.h"

class IShopAds {
public:
    // The outcome of one rewarded show; only ShowOk with isEarned grants.
    using RewardedDone = std::function<void(Vexlo::Data::AdShowStatus status, bool isEarned)>;
    virtual ~IShopAds() = default;
    virtual void ShowBanner(const std::string& placement) = 0;
    // `onDone` runs exactly once, possibly on a later frame; an interstitial stands in for a
    // failed rewarded ad when `isUseInterBackup`.
    virtual void ShowRewarded(const std::string& placement, bool isUseInterBackup, RewardedDone onDone) = 0;
};

class ShopAds {
public:
    // The installed ads, else the kit's facade.
    static IShopAds& Get();
    // Installs `ads` (none: back to the kit's facade).
    static void Install(IShopAds* ads);
};
