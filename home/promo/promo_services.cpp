/*
 * Reaches the first-purchase dialog and the shop through hooks on the singleton; the returned bool
 * tells the caller whether a hook was there to call, not what the player did next.
 */
#include "home/promo/promo_services.h"

#include "platform/log.h"

IFirstPurchaseTrack* PromoServices::FirstPurchase() { return Instance()->firstPurchase; }

bool PromoServices::ShowFirstPurchaseDialog() {
    IFirstPurchaseTrack* track = FirstPurchase();
    if (!track) {
        platform::Log::Info("PromoServices: no first-purchase track in this build; its dialog stays closed");
        return false;
    }
    track->ShowDialog();
    return true;
}

bool PromoServices::OpenShop() {
    if (!Instance()->openShop) {
        platform::Log::Info("PromoServices: no shop in this build");
        return false;
    }
    Instance()->openShop();
    return true;
}
