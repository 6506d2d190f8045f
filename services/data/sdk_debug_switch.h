#pragma once
// SdkDebugOn: whether one of the kit's debug-log switches is on. A switch is its flag in the
// kit settings, read only while the kit's data manager exists: before it (or in a test without
// one) every debug switch is off, so a manager may log from its first moment without asking.
//
//   if (SdkDebugOn(SdkDebugSwitch::Facebook)) SdkLogger::Log("FacebookManager: ...");

enum class SdkDebugSwitch {
    Ads,            // AD_DEBUG_LOG_ENABLE: the ad core, the ads facade and the ad widgets
    Analytics,      // ANALYTICS_DEBUG_LOG_ENABLE: analytics and attribution sinks, remote configuration
    Facebook,       // FB_DEBUG_LOG_ENABLE: the social advertising sink
    Tiktok,         // TIKTOK_DEBUG_LOG_ENABLE: the second attribution sink's log lines
    TiktokService,  // TIKTOK_DEBUG_ENABLE: the second attribution service's own debug mode
};

bool SdkDebugOn(SdkDebugSwitch which);
