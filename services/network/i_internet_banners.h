#pragma once
// IInternetBanners: what the internet checker needs of the ads facade: hiding every showing banner
// and medium rectangle while the no-internet popup covers the game, and showing again what it
// hid. The ads facade implements it and installs itself; until then both do nothing.
//
//   IInternetBanners::installed.Set(this);            // the facade, at its start-up
//   IInternetBanners::Dismiss();                       // the checker

#include "services/core/sdk_installed.h"

class IInternetBanners {
public:
    virtual ~IInternetBanners() = default;
    // Hides the showing banners and medium rectangles and remembers them for the no-internet case.
    virtual void DismissInternetBannerMRecs() = 0;
    // Shows again what DismissInternetBannerMRecs hid.
    virtual void RestoreInternetBannerMRecs() = 0;

    static inline SdkInstalled<IInternetBanners> installed;
    static void Dismiss() {
        if (auto* banners = installed.Get()) banners->DismissInternetBannerMRecs();
    }
    static void Restore() {
        if (auto* banners = installed.Get()) banners->RestoreInternetBannerMRecs();
    }
};
