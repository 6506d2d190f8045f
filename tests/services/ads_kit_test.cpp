// The ads as the game runs them: the shipped kit settings, the kit's ad objects placed in one
// call, and the mediation stand-in with the game's defaults (a late start, most loads filled
// after a second or two). A rewarded ad is asked for and watched through its house ad.

#include "services/ads/ads_kit.h"

#include <gtest/gtest.h>

#include "kit_fixture.h"
#include "platform/asset_root.h"
#include "platform/input/input.h"
#include "platform/time.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "services/ads/ads_manager.h"
#include "services/ads/max_network_manager.h"
#include "services/widgets/house_ad_view.h"

namespace {

using Vexlo::Data::AdShowStatus;

class AdsKitTest : public KitFixture {};

TEST_F(AdsKitTest, TheShippedSettingsServeARewardedAdThroughTheHouseAd) {
    auto settings = SdkSettings::LoadFromFile(platform::AssetRoot::Resolve(SdkSettings::kDefaultPath));
    ASSERT_TRUE(settings.ok()) << settings.error().message;
    DataSdkManager* data = CreateKit(std::make_shared<SdkSettings>(*settings));
    AdsKit kit = PlaceAdsKit(data->gameObject());
    DataSdkManager::PreloadPrefabResources();
    ASSERT_NE(DataSdkManager::IaaSettings::LiteSplashLoading(), nullptr);
    kit.ads->Initialize();
    for (int i = 0; i < 60 * 40 && !AdsManager::IsInitialized().has_value(); ++i) Frame();
    EXPECT_EQ(AdsManager::IsInitialized(), true);
    for (int i = 0; i < 60 * 40; ++i) Frame();  // the preload, with its retries
    ASSERT_TRUE(AdsManager::GetRewardedByName()->IsReadyToShow());

    std::optional<std::pair<AdShowStatus, bool>> outcome;
    AdsManager::ShowRewarded("shop", [&](AdShowStatus status, bool earned) { outcome = {status, earned}; }, true);
    for (int i = 0; i < 10; ++i) Frame();
    ASSERT_TRUE(kit.houseAds->_card->gameObject().ActiveSelf());
    EXPECT_FALSE(kit.houseAds->_closeButton->gameObject().ActiveSelf());
    for (int i = 0; i < 60 * 5; ++i) Frame();  // the reward comes after 5 s on screen
    ASSERT_TRUE(kit.houseAds->_closeButton->gameObject().ActiveSelf());
    // The player taps the close button (220, 420 units from the centre; the screen is twice that).
    platform::Input::State().SetMousePosition({540 + 440, 960 + 840});
    platform::Input::State().PressMouseButton(0);
    Frame();
    platform::Input::State().ReleaseMouseButton(0);
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->first, AdShowStatus::ShowOk);
    EXPECT_TRUE(outcome->second);
    EXPECT_FALSE(kit.houseAds->_card->gameObject().ActiveSelf());
}

}  // namespace
