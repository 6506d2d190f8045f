#pragma once
// SdkNativePlugin: the bridge to the kit's mobile plugin (adaptive banner height, the Wi-Fi
// settings page). This platform has no such plugin: the plugin call counts as failed, so the
// height falls back to 50 dp (within the limits below), and the Wi-Fi page is a logged no-op.

class SdkNativePlugin {
public:
    // Fallback height when the plugin cannot answer, and the least height returned (dp).
    static constexpr float kMinBannerHeight = 50.0f;

    // The adaptive banner height in dp for a width in dp (below 1: the screen's width).
    static float GetAdmobAdaptiveBannerHeight(float widthInDp);
    // A plugin height limited to 0.15 of the screen height (dp), then raised to at least 50.
    static float LimitBannerHeight(float pluginHeight, float screenHeightDp);
    // Opens the device's Wi-Fi settings page; on this platform it only logs.
    static void OpenWifiSetting();
};
