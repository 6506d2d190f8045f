/*
 * Gives the card screens their shell, camera, ads and analytics, with a fallback for each one that
 * is not installed. Ads and analytics fall back to the kit's managers, the camera to one that does
 * nothing, and the shell to one that books gems and gold straight into ResData. The installed
 * pointer is read on each call, so callers should ask again and not keep the reference.
 */
#include "cards/screens/card_screen_services.h"

#include "cards/progress/res_data.h"
#include "services/analytics/analytics_manager.h"
#include "services/ads/ads_manager.h"
#include "services/data/data_sdk_manager.h"

namespace {

// Lets screens call the camera without a check, but the two getters return null, which callers
// must handle.
class AbsentCamera final : public ICardCamera {
public:
    void SetCameraToMain() override {}
    void TweenCameraToMain() override {}
    void SetCameraLocalPositionOrigin(platform::Vector3, platform::Vector3) override {}
    platform::Transform* PointSpawnCardPack() override { return nullptr; }
    platform::Camera* CamUI() override { return nullptr; }
};

// The kit's ad facade.
class KitCardAds final : public ICardAds {
public:
    void ShowBanner(std::string_view placement) override { AdsManager::ShowBanner(std::string(placement)); }
    void ShowRewarded(std::string_view placement, bool isUseInterBackup, RewardedDone onDone) override {
        // The manager takes the callback before the backup flag, the reverse of this interface.
        AdsManager::ShowRewarded(std::string(placement), std::move(onDone), isUseInterBackup);
    }
    bool IsRemoveReward() const override { return DataSdkManager::IsRemoveReward(); }
};

class KitCardAnalytics final : public ICardAnalytics {
public:
    void LogEvent(std::string_view eventName, const SdkParams& params) override {
        AnalyticsManager::LogEvent(eventName, params);
    }
};

}  // namespace

CardScreenServices::CardScreenServices() = default;
// A copy starts with the stand-in's own flag; the installed services are scene links.
CardScreenServices::CardScreenServices(const CardScreenServices& other)
    : Tolm::SingletonMono<CardScreenServices>(other),
      shell(other.shell),
      camera(other.camera),
      ads(other.ads),
      analytics(other.analytics) {}

// Adds to the stored balance, so a negative amount lowers it; no limit is applied here.
void CardScreenServices::AbsentShell::AddGem(int32_t gems) { ResData::SetGem(ResData::Gem() + gems); }
void CardScreenServices::AbsentShell::AddGold(int32_t gold) { ResData::SetGold(ResData::Gold() + gold); }

ICardShell& CardScreenServices::Shell() {
    CardScreenServices* services = Instance();
    // This fallback is a member, so it lives and is copied with the singleton, unlike the static
    // ones below.
    return services->shell ? *services->shell : services->absentShell_;
}

ICardCamera& CardScreenServices::Camera() {
    // Static, so the returned reference stays valid after the call.
    static AbsentCamera absent;
    ICardCamera* installed = Instance()->camera;
    return installed ? *installed : absent;
}

ICardAds& CardScreenServices::Ads() {
    static KitCardAds kit;
    ICardAds* installed = Instance()->ads;
    return installed ? *installed : kit;
}

ICardAnalytics& CardScreenServices::Analytics() {
    static KitCardAnalytics kit;
    ICardAnalytics* installed = Instance()->analytics;
    return installed ? *installed : kit;
}
