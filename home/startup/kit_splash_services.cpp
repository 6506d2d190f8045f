/*
 * Answers the splash's questions from the kit managers' static calls and looks after the age gate
 * popup between its making, showing and removal. The one piece of state is ageGate_: CreateAgeGate
 * fills it, ShowAgeGate uses it and HideAgeGate empties it.
 */
#include "home/startup/kit_splash_services.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "services/analytics/analytics_manager.h"
#include "services/data/data_sdk_manager.h"
#include "services/remote/remote_config_manager.h"
#include "services/widgets/popup_age_consent.h"

// Testing the optional itself asks whether there is an answer, not whether it is true; callers
// must look at the value.
std::optional<bool> KitSplashServices::RemoteConfigInitialized() const { return RemoteConfigManager::IsInitialized(); }

bool KitSplashServices::AgeConsentActiveRemotely() const {
    return RemoteConfigManager::GetBoolean("app_age_consent_active", false);
}

bool KitSplashServices::AgeConsentSubmitted() const { return DataSdkManager::UserData::IsAgeConsentSubmited(); }

std::string KitSplashServices::SplashMRecAdName() const { return DataSdkManager::IaaSettings::SplashMRecAdName(); }

bool KitSplashServices::CreateAgeGate(const std::string& templatePath) {
    // Removes an earlier gate first, so at most one is tracked. When creation then fails, ageGate_
    // stays empty.
    HideAgeGate();
    platform::Templates& templates = platform::Engine::Current().Templates();
    if (!templates.Has(templatePath)) return false;
    auto* popup = templates.Instantiate<PopupAgeConsent>(templatePath);
    if (popup == nullptr) return false;
    popup->gameObject().SetActive(false);  // up only once shown
    ageGate_ = popup;
    return true;
}

void KitSplashServices::ShowAgeGate(std::function<void()> onDismissed) {
    // With no popup the callback is dropped without being called, so a caller waiting on it must
    // first check that CreateAgeGate returned true.
    if (PopupAgeConsent* popup = ageGate_.Get()) popup->Show(std::move(onDismissed));
}

void KitSplashServices::HideAgeGate() {
    PopupAgeConsent* popup = ageGate_.Get();
    // Cleared before Hide, so a nested call made while hiding finds nothing and returns.
    ageGate_ = {};
    if (popup == nullptr) return;
    popup->Hide();
    // The popup leaves itself only when told to; the splash is done with it either way.
    if (!popup->_isAutoHideAndDestroy) platform::Destroy(&popup->gameObject());
}

void KitSplashServices::PreloadPrefabResources() { DataSdkManager::PreloadPrefabResources(); }

void KitSplashServices::LogEvent(std::string_view eventName, std::string_view paramName, int value) {
    AnalyticsManager::LogEvent(eventName, paramName, SdkParamValue(value));
}
