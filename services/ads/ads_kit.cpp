/*
 * Builds the kit's ad objects in code and returns raw pointers to the ones start-up needs
 * afterwards. The adapters, banner widgets and ad break are created first and gathered in one
 * wiring record, from which the facade is then constructed.
 */
#include "services/ads/ads_kit.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "services/ads/ads_manager.h"
#include "services/ads/inactive_network_managers.h"
#include "services/ads/max_network_manager.h"
#include "services/widgets/house_ad_view.h"
#include "services/widgets/kit_ad_layouts.h"

AdsKit PlaceAdsKit(platform::GameObject& kitRoot) {
    RegisterKitAdTemplates(platform::Engine::Current().Templates());
    AdsKit kit;
    AdsManager::Wiring wiring;
    platform::GameObject* networks = platform::GameObject::Create("AdNetworks");
    networks->transform().SetParent(&kitRoot.transform());
    wiring.admobManager = networks->AddComponent<AdmobNetworkManager>();
    wiring.ironSourceManager = networks->AddComponent<IronSourceNetworkManager>();
    kit.max = networks->AddComponent<MaxNetworkManager>();
    wiring.maxManager = kit.max;
    // The widgets' overlay canvases stay roots of their own (a canvas draws from its root); they
    // are kept across loads like the kit.
    BannerBackground* cover = BuildBannerBackground();
    BannerCollapsiable* collapsible = BuildBannerCollapsiable();
    platform::GameObject* adBreakObject = platform::GameObject::Create("AdBreak");
    adBreakObject->transform().SetParent(&kitRoot.transform());
    wiring.adBreak = adBreakObject->AddComponent<AdBreak>();
    wiring.bannerBackgroundCover = cover;
    wiring.bannerCollapsible = collapsible;
    // Comes after the wiring is filled because the constructor copies its fields and Awake picks a
    // network per format from them; an adapter added to the record later would go unnoticed.
    kit.ads = kitRoot.AddComponent<AdsManager>(wiring);
    kit.houseAds = BuildHouseAdView();
    // The network and ad break objects need no such call: as children of `kitRoot` they share its
    // lifetime.
    for (platform::GameObject* root : {&cover->gameObject(), &collapsible->gameObject(), &kit.houseAds->gameObject()}) {
        platform::DontDestroyOnLoad(root);
    }
    return kit;
}
