#include "home/startup/kit_splash_services.h"

#include "services/analytics/analytics_manager.h"
#include "services/data/data_sdk_manager.h"
#include "services/remote/remote_config_manager.h"

std::optional<bool> KitSplashServices::RemoteConfigInitialized() const { return RemoteConfigManager::IsInitialized(); }

bool KitSplashServices::AgeConsentActiveRemotely() const {
    return RemoteConfigManager::GetBoolean("app_age_consent_active", false);
}

bool KitSplashServices::AgeConsentSubmitted() const { return DataSdkManager::UserData::IsAgeConsentSubmited(); }

std::string KitSplashServices::SplashMRecAdName() const { return DataSdkManager::IaaSettings::SplashMRecAdName(); }

bool KitSplashServices::ShowAgeGate(const std::string&, std::function<void()>) { return false; }

void KitSplashServices::PreloadPrefabResources() { DataSdkManager::PreloadPrefabResources(); }

void KitSplashServices::LogEvent(std::string_view eventName, std::string_view paramName, int value) {
    AnalyticsManager::LogEvent(eventName, paramName, SdkParamValue(value));
}
