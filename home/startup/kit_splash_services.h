// KitSplashServices: the splash sequence's ISplashKit over the services kit's managers
// (RemoteConfigManager, DataSdkManager, AnalyticsManager). The kit has no age-gate popup yet, so
// ShowAgeGate finds no template and the gate is skipped.
#pragma once

#include "home/i_splash_kit.h"

class KitSplashServices final : public ISplashKit {
public:
    std::optional<bool> RemoteConfigInitialized() const override;
    bool AgeConsentActiveRemotely() const override;
    bool AgeConsentSubmitted() const override;
    std::string SplashMRecAdName() const override;
    bool ShowAgeGate(const std::string& templatePath, std::function<void()> onDismissed) override;
    void HideAgeGate() override {}
    void PreloadPrefabResources() override;
    void LogEvent(std::string_view eventName, std::string_view paramName, int value) override;
};
