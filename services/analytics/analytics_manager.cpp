/*
 * Forwards events, user properties and ad revenue to the Firebase and AppsFlyer sinks, and counts
 * sessions. Initialize starts both sinks, and their completions call UpdateInitialized, which
 * reports the facade ready once neither sink is undecided. That readiness lives in one file-level
 * flag shared by all instances, while the sinks belong to the instance. The static calls look the
 * instance up each time and do not check readiness, leaving early events to the sinks. Awake
 * raises the session count before Start logs it, and a long enough pause repeats both steps.
 */
#include "services/analytics/analytics_manager.h"

#include <string>
#include <utility>

#include "platform/engine.h"
#include "platform/services/app_version.h"
#include "platform/time.h"
#include "services/analytics/i_social_ad_revenue.h"
#include "services/data/data_sdk_manager.h"
#include "services/data/sdk_keys.h"
#include "services/remote/i_remote_values.h"
#include "services/utils/sdk_logger.h"
#include "services/utils/sdk_utils.h"

namespace {

using E = SdkKeys::Event;

// Holds only empty or true: a sink that failed still ends in true here. Being file-level, it stays
// set when one manager object is replaced by another.
std::optional<bool> g_isInitialized;

SdkEngineReset& StaticsReset() {
    static SdkEngineReset reset([] { g_isInitialized.reset(); });
    return reset;
}

std::string Flag(std::optional<bool> value) { return value == true ? "True" : "False"; }

} // namespace

AnalyticsManager::AnalyticsManager(FirebaseManager* firebase, AppsflyerManager* appsflyer)
    : firebaseManager_(firebase), appsflyerManager_(appsflyer) {}

AnalyticsManager::~AnalyticsManager() {
    // logger_ is a member, so its address must not stay registered after this object. The
    // comparison leaves a logger installed by another object alone.
    if (IAnalyticsLogger::Current() == &logger_) IAnalyticsLogger::SetCurrent(nullptr);
}

void AnalyticsManager::SetSinks(FirebaseManager* firebase, AppsflyerManager* appsflyer) {
    firebaseManager_ = firebase;
    appsflyerManager_ = appsflyer;
}

std::optional<bool> AnalyticsManager::IsInitialized() { return g_isInitialized; }

void AnalyticsManager::Awake() {
    SdkMonoSingleton::Awake();
    // A duplicate must not count a session or replace the instance's logger.
    if (!IsInstance()) return;
    StaticsReset().Arm();
    _isPausedAtLeastOnce = false;
    _timePaused = DataSdkManager::MinRealtimeFromStart;
    DataSdkManager::UserData::SetSessionCount(DataSdkManager::UserData::SessionCount() + 1);
    IAnalyticsLogger::SetCurrent(&logger_);
}

void AnalyticsManager::Start() {
    if (!IsInstance()) return;
    // The callback captures this directly, so the token is kept for OnDestroy to end the
    // subscription before the object goes.
    lowMemoryToken_ = platform::MemoryMonitor::Subscribe([this] { OnLowMemory(); });
    LogSessionStart();
}

void AnalyticsManager::OnDestroy() {
    platform::MemoryMonitor::Unsubscribe(lowMemoryToken_);
    lowMemoryToken_ = 0;
    if (IAnalyticsLogger::Current() == &logger_) IAnalyticsLogger::SetCurrent(nullptr);
}

void AnalyticsManager::OnApplicationPause(bool paused) {
    if (!IsInstance()) return;
    float now = platform::Time::RealtimeSinceStartup();
    if (paused) {
        _isPausedAtLeastOnce = true;
        _timePaused = now;
        return;
    }
    // With a time-out of 30, a pause at 100 s and a resume at 131 s start a new session, while a
    // resume at 130 s does not. The > 0 test skips a resume when the pause time is still a
    // negative start value, such as the field's initial -99999.
    if (_timePaused > 0 && now - _timePaused > static_cast<float>(DataSdkManager::Analytics::SessionTimeOut())) {
        DataSdkManager::UserData::SetSessionCount(DataSdkManager::UserData::SessionCount() + 1);
        LogSessionStart();
    }
}

// Expects the caller to have raised the count already: going from 4 to 5, the event carries 5.
void AnalyticsManager::LogSessionStart() {
    std::string network = std::string("network_") + (SdkUtils::IsNetworkReachable() ? "on" : "off");
    LogFirebaseEvent(E::AppSesionStart, SdkParams{{std::string(E::ParamStatus), network},
                                                  {std::string(E::ParamCount), DataSdkManager::UserData::SessionCount()}});
}

void AnalyticsManager::OnLowMemory() {
    auto seconds = static_cast<std::int32_t>(platform::Time::RealtimeSinceStartup());
    LogFirebaseEvent(E::AppLowMemory,
                     SdkParams{{std::string(E::ParamStatus), "app_pause_" + Flag(_isPausedAtLeastOnce)},
                               {std::string(E::ParamDuration), seconds}});
    if (IRemoteValues::Boolean(SdkKeys::RemoteConfig::AppUnloadUnusedAssetsOnLowMemory, false)) {
        platform::MemoryMonitor::UnloadUnusedAssets();
    }
}

void AnalyticsManager::Initialize(std::function<void()> onInitialized) {
    StaticsReset().Arm();
    // Joining before the checks below lets one Raise serve early and late callers alike. Without
    // an instance the callback stays subscribed and runs when a later start completes.
    if (onInitialized) OnInitialized.Subscribe(std::move(onInitialized));
    if (g_isInitialized == true) {
        OnInitialized.Raise();
        OnInitialized.Clear();
        return;
    }
    AnalyticsManager* self = Instance();
    if (self == nullptr) {
        SdkLogger::LogError("AnalyticsManager: Initialize called before the analytics manager exists");
        return;
    }
    SdkLogger::Log("AnalyticsManager: Initializing");
    self->StartSinks();
}

void AnalyticsManager::StartSinks() {
    // The sinks' callbacks can come after this object is gone, so they hold a Ref and test it
    // before each use.
    platform::Ref<AnalyticsManager> self(this);
    auto update = [self] {
        if (self) self->UpdateInitialized();
    };
    if (FirebaseManager* firebase = Firebase()) {
        // Subscribed before the start, so a start that completes inside Initialize still sets the
        // properties.
        firebase->OnInitialized.Subscribe([self] {
            if (self) self->SetSessionProperties();
        });
        firebase->Initialize(update);
    }
    // AppsflyerManager completes once configured, inside this call and without waiting for
    // consent, so update runs here; if Firebase is still undecided it changes nothing.
    if (AppsflyerManager* appsflyer = Appsflyer()) appsflyer->Initialize(update);
    // A sink the scene did not give cannot report; the check below treats it as ended.
    if (Firebase() == nullptr || Appsflyer() == nullptr) UpdateInitialized();
}

void AnalyticsManager::UpdateInitialized() {
    if (g_isInitialized == true) return;
    std::optional<bool> firebase = Firebase() ? Firebase()->IsInitialized() : std::optional<bool>(false);
    std::optional<bool> appsflyer = Appsflyer() ? Appsflyer()->IsInitialized() : std::optional<bool>(false);
    // Tests that both sinks have an answer, not that the answer is true: Firebase false and
    // AppsFlyer true make the facade ready and log "False True".
    if (!firebase.has_value() || !appsflyer.has_value()) return;
    // Set before the Raise, so subscribers that ask IsInitialized see true.
    g_isInitialized = true;
    OnInitialized.Raise();
    OnInitialized.Clear();
    SdkLogger::Log("AnalyticsManager: Initialized - " + Flag(firebase) + " " + Flag(appsflyer));
}

void AnalyticsManager::SetSessionProperties() {
    using P = SdkKeys::UserProperty;
    // Written on the first open only, so later launches do not overwrite them; the date is the UTC
    // day, which can differ from the player's.
    if (DataSdkManager::IsFirstOpen()) {
        std::string today = platform::Engine::Current().Clock().UtcNow().ToString("yyyyMMdd");
        SetFirebaseProperty(P::FirstOpenDate, today);
        SetFirebaseProperty(P::FirstOpenVersion, platform::AppVersion::Current());
    }
    SetFirebaseProperty(P::SessionCount, std::to_string(DataSdkManager::UserData::SessionCount()));
}

void AnalyticsManager::LogEvent(std::string_view eventName, std::string_view paramName, SdkParamValue paramValue,
                                bool isLogAll, std::optional<bool> isLogFirebase,
                                std::optional<bool> isLogAppsflyer, bool isParamHasNumber) {
    LogEvent(eventName, SdkParams{{std::string(paramName), std::move(paramValue)}}, isLogAll, isLogFirebase,
             isLogAppsflyer, isParamHasNumber);
}

void AnalyticsManager::LogEvent(std::string_view eventName, const SdkParams& paramValues, bool isLogAll,
                                std::optional<bool> isLogFirebase, std::optional<bool> isLogAppsflyer,
                                bool isParamHasNumber) {
    AnalyticsManager* self = Instance();
    if (self == nullptr) return;
    if (isLogFirebase.value_or(isLogAll)) {
        if (FirebaseManager* firebase = self->Firebase()) firebase->LogEvent(eventName, paramValues, isParamHasNumber);
    }
    if (isLogAppsflyer.value_or(isLogAll)) {
        if (AppsflyerManager* appsflyer = self->Appsflyer()) appsflyer->LogEvent(eventName, paramValues);
    }
}

void AnalyticsManager::LogFirebaseEvent(std::string_view eventName, std::string_view paramName,
                                        SdkParamValue paramValue, bool isParamHasNumber) {
    // isLogAll is false and the AppsFlyer switch is left empty, so value_or falls back to false
    // there and just Firebase is called.
    LogEvent(eventName, paramName, std::move(paramValue), false, true, std::nullopt, isParamHasNumber);
}

void AnalyticsManager::LogFirebaseEvent(std::string_view eventName, const SdkParams& paramValues,
                                        bool isParamHasNumber) {
    LogEvent(eventName, paramValues, false, true, std::nullopt, isParamHasNumber);
}

void AnalyticsManager::LogAdEvent(std::string_view eventName, const SdkParams& paramValues, bool isParamHasNumber) {
    LogFirebaseEvent(eventName, paramValues, isParamHasNumber);
}

void AnalyticsManager::LogAdRevenue(double revenue, std::string_view currency, Vexlo::Data::AdNetwork adPlatform,
                                    std::string_view adSource, std::string_view adUnit, std::string_view adFormat,
                                    std::string_view placement, std::string_view countryCode, bool isLogFirebase,
                                    bool isLogAppsflyer) {
    if (AnalyticsManager* self = Instance()) {
        if (isLogFirebase) {
            if (FirebaseManager* firebase = self->Firebase())
                firebase->LogAdRevenue(revenue, currency, adPlatform, adSource, adUnit, adFormat);
        }
        if (isLogAppsflyer) {
            if (AppsflyerManager* appsflyer = self->Appsflyer())
                appsflyer->LogAdRevenue(adSource, adPlatform, revenue, currency, adUnit, adFormat, placement,
                                        countryCode);
        }
    }
    // Outside the instance check, so this report goes out even with no manager or with both
    // switches off.
    ISocialAdRevenue::Report(revenue, currency, Vexlo::Data::ToString(adPlatform), adFormat, adUnit);
}

void AnalyticsManager::SetFirebaseProperty(std::string_view key, std::string_view value) {
    AnalyticsManager* self = Instance();
    if (self == nullptr) return;
    if (FirebaseManager* firebase = self->Firebase()) firebase->SetUserProperty(key, value);
}

void AnalyticsManager::Logger::LogFirebaseEvent(std::string_view eventName, const Params& params) {
    SdkParams values;
    values.reserve(params.size());
    for (const auto& [name, value] : params) values.emplace_back(name, value);
    // The class name is required: the bare name would find this logger's own method.
    AnalyticsManager::LogFirebaseEvent(eventName, values);
}
