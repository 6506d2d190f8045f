// KitSplashServices: the splash sequence's ISplashKit over the services kit's managers
// (RemoteConfigManager, DataSdkManager, AnalyticsManager) and the kit's age-gate popup
// (PopupAgeConsent), made from its template and removed again by HideAgeGate.
#pragma once

#include "home/app/i_splash_kit.h"
#include "platform/object.h"

class PopupAgeConsent;

class KitSplashServices final : public ISplashKit {
public:
    std::optional<bool> RemoteConfigInitialized() const override;
    bool AgeConsentActiveRemotely() const override;
    bool AgeConsentSubmitted() const override;
    std::string SplashMRecAdName() const override;
    bool CreateAgeGate(const std::string& templatePath) override;
    void ShowAgeGate(std::function<void()> onDismissed) override;
    void HideAgeGate() override;
    void PreloadPrefabResources() override;
    void LogEvent(std::string_view eventName, std::string_view paramName, int value) override;

private:
    platform::Ref<PopupAgeConsent> ageGate_;
};
