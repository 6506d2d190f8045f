#pragma once
// The layouts of the kit's ad widgets (one builder each) and the templates the kit's settings
// name for them. A builder makes its widget on its own overlay canvas, themed through KitUi.

namespace platform {
class Templates;
}
class AdBreakObject;
class BannerBackground;
class BannerCollapsiable;
class PopupAgeConsent;
class SplashLoadingLite;

inline constexpr const char* kPopupAgeConsentPath = "Sdk/PopupAgeConsent";
inline constexpr const char* kAdBreakPath = "Sdk/AdBreak";
inline constexpr const char* kSplashLoadingLitePath = "Sdk/SplashLoadingLite";

PopupAgeConsent* BuildPopupAgeConsent();
AdBreakObject* BuildAdBreakObject();
SplashLoadingLite* BuildSplashLoadingLite();
BannerBackground* BuildBannerBackground();
BannerCollapsiable* BuildBannerCollapsiable();
// Registers the three builders under the paths above.
void RegisterKitAdTemplates(platform::Templates& templates);
