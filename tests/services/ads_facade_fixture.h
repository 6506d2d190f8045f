#pragma once
// AdsFacadeFixture: the kit's ad objects as the kit's scene wires them (executor, data manager,
// the three adapters over a scripted mediation stand-in, the cover strip and the facade), with
// helpers to set remote values (their stored copies), step frames and start the facade.

#include <memory>
#include <string>
#include <vector>

#include "ad_event_recorder.h"
#include "fake_network_manager.h"
#include "kit_fixture.h"
#include "platform/prefs.h"
#include "platform/services/ad_mediation_service.h"
#include "platform/services/reachability.h"
#include "platform/services/screen_metrics.h"
#include "platform/time.h"
#include "services/ads/ads_manager.h"
#include "services/ads/inactive_network_managers.h"
#include "services/ads/max_network_manager.h"
#include "services/data/sdk_keys.h"

class AdsFacadeFixture : public KitFixture {
protected:
    using Format = platform::AdMediationService::Format;

    AdsFacadeFixture() {
        platform::Reachability::SetOverride(platform::NetworkReachability::LocalNetwork);
        MaxNetworkManager::UseService(service);
        settings = std::make_shared<SdkSettings>();
        settings->SDK_AUTO_UMP = false;
        settings->AD_TRACKING_DEFAULT = false;
        settings->BANNER_NETWORK = settings->INTERS_NETWORK = settings->REWARD_NETWORK = settings->OPENAD_NETWORK =
            Vexlo::Data::AdNetwork::AppLovin;
        settings->APPLOVIN_AD_UNIT = {Unit("open", Vexlo::Data::AdUnitType::OpenAd),
                                      Unit("banner", Vexlo::Data::AdUnitType::Banner, Vexlo::Data::AdUnitSize::Banner),
                                      Unit("mrec", Vexlo::Data::AdUnitType::Banner, Vexlo::Data::AdUnitSize::MREC),
                                      Unit("inter", Vexlo::Data::AdUnitType::Interstitial),
                                      Unit("reward", Vexlo::Data::AdUnitType::Reward)};
    }
    ~AdsFacadeFixture() override {
        platform::Reachability::SetOverride(std::nullopt);
        platform::ScreenMetrics::Reset();
    }

    static Vexlo::Data::AdUnitConfig Unit(std::string name, Vexlo::Data::AdUnitType type,
                                          Vexlo::Data::AdUnitSize size = Vexlo::Data::AdUnitSize::None) {
        Vexlo::Data::AdUnitConfig config = MakeAdUnitConfig(std::move(name), type, size);
        config.IsPreload = true;
        config.Position = Vexlo::Data::AdUnitPosition::Bottom;
        config.IsReloadAfterShow = true;
        return config;
    }

    // The stored copy of a remote value, which every remote read falls back on.
    static void Remote(std::string_view key, const std::string& value) {
        platform::Prefs::SetString(SdkKeys::Prefs::ConvertKeyRemote(key), value);
    }

    // Places the kit's ad objects (the facade last, as its creation step reads the adapters).
    AdsManager* Place(AdsManager::Wiring extra = {}) {
        CreateKit(settings);
        auto* root = platform::GameObject::Create("Ads");
        extra.admobManager = root->AddComponent<AdmobNetworkManager>();
        extra.ironSourceManager = root->AddComponent<IronSourceNetworkManager>();
        max = root->AddComponent<MaxNetworkManager>();
        extra.maxManager = max;
        ads = root->AddComponent<AdsManager>(extra);
        return ads;
    }
    // Places and starts the facade, and runs until its start-up has ended.
    AdsManager* PlaceAndStart(AdsManager::Wiring extra = {}) {
        Place(extra);
        ads->Initialize();
        RunUntil([] { return AdsManager::IsInitialized().has_value(); }, 30);
        return ads;
    }

    void Run(double seconds, double step = 0.05) {
        for (double passed = 0; passed < seconds - 1e-9; passed += step) Frame(step);
    }
    template <class Pred>
    double RunUntil(Pred done, double limit, double step = 0.05) {
        double passed = 0;
        while (!done() && passed < limit) {
            Frame(step);
            passed += step;
        }
        return passed;
    }

    std::shared_ptr<platform::AdMediationService> service = std::make_shared<platform::AdMediationService>();
    std::shared_ptr<SdkSettings> settings;
    MaxNetworkManager* max = nullptr;
    AdsManager* ads = nullptr;
    AdEventRecorder events;
};
