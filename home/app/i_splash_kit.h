// ISplashKit: what the splash sequence asks of the services kit besides ads: whether remote
// configuration has finished starting, the age gate's switches and popup, the light loading
// overlay and the analytics event at the end. KitSplashServices forwards to the kit's managers;
// tests use a fake.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class ISplashKit {
public:
    virtual ~ISplashKit() = default;

    // RemoteConfigManager::IsInitialized: empty until its start attempt has ended.
    virtual std::optional<bool> RemoteConfigInitialized() const = 0;
    // The remote switch "app_age_consent_active" (default false).
    virtual bool AgeConsentActiveRemotely() const = 0;
    // DataSdkManager::UserData::IsAgeConsentSubmited.
    virtual bool AgeConsentSubmitted() const = 0;
    // DataSdkManager::IaaSettings::SplashMRecAdName.
    virtual std::string SplashMRecAdName() const = 0;
    // Creates the age-gate popup from `templatePath`, not yet shown; false when the template does
    // not load. ShowAgeGate shows the popup made; `onDismissed` runs once when the player submits
    // an age or its countdown closes it. HideAgeGate removes the popup.
    virtual bool CreateAgeGate(const std::string& templatePath) = 0;
    virtual void ShowAgeGate(std::function<void()> onDismissed) = 0;
    virtual void HideAgeGate() = 0;
    // DataSdkManager::PreloadPrefabResources: the kit's light loading overlay.
    virtual void PreloadPrefabResources() = 0;
    // Logs an analytics event with one whole-number parameter to every sink.
    virtual void LogEvent(std::string_view eventName, std::string_view paramName, int value) = 0;
};
