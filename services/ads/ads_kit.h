#pragma once
// PlaceAdsKit: the kit's ad objects as the kit's scene wires them, in one call for the game's
// start-up: the three network adapters, the banner cover strip, the collapsible banner, the ad
// break and the ads facade under `kitRoot` (kept across scene loads with it), the house ad view
// that draws the mediation stand-in's ads in the window, and the ad widgets' templates.
//
//   AdsKit kit = PlaceAdsKit(*servicesKitRoot);
//   VexloSDK::Wiring sdk;  sdk.adsManager = kit.ads;  ...

namespace platform {
class GameObject;
}
class AdsManager;
class HouseAdView;
class MaxNetworkManager;

struct AdsKit {
    AdsManager* ads = nullptr;
    MaxNetworkManager* max = nullptr;
    HouseAdView* houseAds = nullptr;
};

AdsKit PlaceAdsKit(platform::GameObject& kitRoot);
