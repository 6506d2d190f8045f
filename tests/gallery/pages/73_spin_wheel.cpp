// The spin wheel over the hub's backdrop: the shipped slots, a free spin ready, 12 of 50 spins
// towards the final card. Then the result of a spin: the won slot under the needle, highlighted,
// and the ad spin with the time to the next free one. Last, the wheel as a player without
// remove-ads sees it: the "spin" medium rectangle at the foot, the window moved and shrunk above it.

#include "cards/progress/data_manager.h"
#include "framework/ui/ui_factory.h"
#include "gallery/gallery_page.h"
#include "gallery/player_stores.h"
#include "home/app/global_manager.h"
#include "home/app/kit_ads.h"
#include "home/spin/so_spin_data.h"
#include "home/spin/spin_dialog_layout.h"
#include "home/hud/time_notify.h"
#include "platform/asset_root.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/services/ad_mediation_service.h"
#include "services/ads/ads_kit.h"
#include "services/ads/ads_manager.h"
#include "services/ads/max_network_manager.h"
#include "services/core/main_thread_executor.h"
#include "services/data/data_sdk_manager.h"
#include "services/data/sdk_settings.h"

namespace {

SO_SpinData& ShippedSpin() {
    static SO_SpinData spin = *SO_SpinData::Load(platform::AssetRoot::Resolve("data/home"));
    return spin;
}

SpinDialog* OpenWheel(gallery::PageContext& page, int spinsUsed) {
    DataManager* data = gallery::MakePlayerStores();
    data->soSpinData = &ShippedSpin();
    data->SetCountSpinUsed(spinsUsed);
    Tolm::Ui::Background(page.root);
    SpinDialog* wheel = SpinLayouts::BuildSpinDialog(page.root, ShippedSpin());
    wheel->Show();
    return wheel;
}

GALLERY_PAGE("73-spin-wheel", [](gallery::PageContext& page) { OpenWheel(page, 12); }, 60);

GALLERY_PAGE("74-spin-result", [](gallery::PageContext& page) {
    SpinDialog* wheel = OpenWheel(page, 13);
    DataManager::Instance()->SetCountSpinAvaiable(0);
    wheel->timeNotify->InitNotify();  // the free spin's countdown, as the free button starts it
    const int slot = 3;
    wheel->Wheel->SetLocalEulerAngles({0, 0, -slot * 360.0f / static_cast<float>(ShippedSpin().rewards.size())});
    wheel->ShowReward(slot);
}, 60);

// The kit's ads with the shipped settings over a mediation stand-in that fills at once, started.
void StartAds(gallery::PageContext& page) {
    MaxNetworkManager::UseService(std::make_shared<platform::AdMediationService>());
    auto settings = SdkSettings::LoadFromFile(platform::AssetRoot::Resolve(SdkSettings::kDefaultPath));
    platform::GameObject* kit = platform::GameObject::Create("ServicesKit");
    kit->AddComponent<MainThreadExecutor>();
    kit->AddComponent<DataSdkManager>(settings.ok() ? std::make_shared<SdkSettings>(*settings) : nullptr);
    PlaceAdsKit(*kit).ads->Initialize();
    for (int i = 0; i < 400 && !AdsManager::IsInitialized().has_value(); ++i) page.engine.Step(0.1);
    static KitAds ads;
    platform::GameObject::Create("GlobalManager")->AddComponent<GlobalManager>()->ads = &ads;
}

GALLERY_PAGE("74-spin-wheel-mrec", [](gallery::PageContext& page) {
    StartAds(page);
    OpenWheel(page, 12);
}, 60);

}  // namespace
