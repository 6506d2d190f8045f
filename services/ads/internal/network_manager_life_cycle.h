#pragma once
// NetworkManagerLifeCycle: the load, retry, expiry and show life cycle of AbstractNetworkManager,
// written once for every format. A friend of the manager, so its steps reach the unit lists and
// the registry generation without widening the manager's public face.
//
// Full-screen formats (open ad, interstitial, rewarded) and their differences are in
// network_manager_loading.cpp through one traits table per unit class; banners and medium
// rectangles in network_manager_banners.cpp. Main thread only.

#include "services/ads/abstract_network_manager.h"

struct NetworkManagerLifeCycle {
    using Report = AbstractNetworkManager::Report;

    // The main-thread work of one report of the mediation service.
    static void Apply(AbstractNetworkManager& manager, AbstractOpenAd& ad, const Report& report);
    static void Apply(AbstractNetworkManager& manager, AbstractInterstitial& ad, const Report& report);
    static void Apply(AbstractNetworkManager& manager, AbstractRewarded& ad, const Report& report);
    static void Apply(AbstractNetworkManager& manager, AbstractBanner& ad, const Report& report);

    // The load request of one banner or medium rectangle, with all its checks.
    static void LoadBanner(AbstractNetworkManager& manager, AbstractBanner& ad);

    // The steps of one unit class (network_manager_loading.cpp). A member of the manager's
    // friend, so it reaches the unit lists.
    template <class Unit>
    struct Steps;
};
