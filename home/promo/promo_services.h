// PromoServices: the features of other folders that the offer popups reach, installed by start-up
// on this scene manager (so a fresh engine starts with none):
//
//   PromoServices::Instance()->firstPurchase = &track;        // IFirstPurchaseTrack
//   PromoServices::Instance()->openShop = [] { ... };          // shows the shop screen
//
// Without the track the chain skips its entry and its button opens nothing; without the shop the
// first top-up popup only says that the shop is not open. Both log a line when they are missed.
#pragma once

#include <functional>

#include "framework/singleton_mono.h"
#include "home/promo/i_first_purchase_track.h"

class PromoServices : public Tolm::SingletonMono<PromoServices> {
public:
    IFirstPurchaseTrack* firstPurchase = nullptr;
    std::function<void()> openShop;

    PromoServices() = default;
    PromoServices(const PromoServices& other) = default;

    // The installed track, or null.
    static IFirstPurchaseTrack* FirstPurchase();
    // Opens the track's dialog; false (and a log line) without a track.
    static bool ShowFirstPurchaseDialog();
    // Opens the shop; false (and a log line) without one.
    static bool OpenShop();
};
