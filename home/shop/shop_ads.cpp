/*
 * Hands out the installed ads object, or a shared one that forwards to AdsManager.
 */
#include "home/shop/shop_ads.h"

#include "services/ads/ads_manager.h"

namespace {

class KitShopAds final : public IShopAds {
public:
    void ShowBanner(const std::string& placement) override { AdsManager::ShowBanner(placement); }
    void ShowRewarded(const std::string& placement, bool isUseInterBackup, RewardedDone onDone) override {
        AdsManager::ShowRewarded(placement, std::move(onDone), isUseInterBackup);
    }
};

// Not owned: an installed object must outlive its use here, until Install replaces it.
IShopAds* installed = nullptr;

}  // namespace

IShopAds& ShopAds::Get() {
    static KitShopAds kit;
    return installed ? *installed : kit;
}

void ShopAds::Install(IShopAds* ads) { installed = ads; }
