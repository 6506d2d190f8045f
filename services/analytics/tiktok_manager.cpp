#include "services/analytics/tiktok_manager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/services/app_identity.h"
#include "services/analytics/sdk_event_utils.h"
#include "services/consent/app_tracking_manager.h"
#include "services/consent/google_ump_manager.h"
#include "services/core/main_thread_executor.h"
#include "services/core/sdk_engine_reset.h"
#include "services/data/data_sdk_manager.h"
#include "services/remote/remote_config_manager.h"
#include "services/utils/sdk_logger.h"

namespace {

using platform::AdAttributionService;

constexpr std::string_view kPrefix = "TiktokManager: ";
// What a non-positive revenue becomes with the service's debug mode on, so test reports show up.
constexpr double kDebugRevenue = 0.0001;

std::shared_ptr<AdAttributionService> g_service;

SdkEngineReset& ServiceReset() {
    static SdkEngineReset reset([] { g_service.reset(); });
    return reset;
}

bool DebugOn() { return DataSdkManager::Instance() != nullptr && DataSdkManager::Tiktok::IsDebugLogEnabled(); }
bool ServiceDebugOn() { return DataSdkManager::Instance() != nullptr && DataSdkManager::Tiktok::IsDebugEnabled(); }

std::string Line(std::string_view message) { return std::string(kPrefix) + std::string(message); }
void Debug(std::string_view message) {
    if (DebugOn()) SdkLogger::Log(Line(message));
}
void DebugWarning(std::string_view message) {
    if (DebugOn()) SdkLogger::LogWarning(Line(message));
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string Trim(std::string_view text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsSpace(text[begin])) ++begin;
    while (end > begin && IsSpace(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

void AddDistinct(std::vector<std::string>& ids, std::string id) {
    if (id.empty() || std::find(ids.begin(), ids.end(), id) != ids.end()) return;
    ids.push_back(std::move(id));
}

std::string Join(const std::vector<std::string>& ids) {
    std::string joined;
    for (const std::string& id : ids) {
        if (!joined.empty()) joined += ",";
        joined += id;
    }
    return joined;
}

// How many 0.1 s tests a budget allows (counted in whole steps, so no float drift adds one).
int Steps(float budget) { return static_cast<int>(budget / TiktokManager::kWaitStepSeconds + 0.5f); }

// The map's "revenue" as a number; empty when it is missing or not a number.
SdkParamValue* RevenueEntry(SdkParams& params) {
    for (auto& [name, value] : params) {
        if (name == "revenue") return &value;
    }
    return nullptr;
}
std::optional<double> AsNumber(const SdkParamValue& value) {
    if (auto* d = std::get_if<double>(&value)) return *d;
    if (auto* f = std::get_if<float>(&value)) return *f;
    if (auto* i = std::get_if<std::int64_t>(&value)) return static_cast<double>(*i);
    if (auto* i = std::get_if<std::int32_t>(&value)) return *i;
    return std::nullopt;
}

AdAttributionService::Properties ToProperties(const SdkParams& params) {
    AdAttributionService::Properties properties;
    for (const auto& [name, value] : params) {
        if (auto* b = std::get_if<bool>(&value)) {
            properties.emplace_back(name, *b);
        } else if (SdkParamIsInteger(value)) {
            properties.emplace_back(name, static_cast<std::int64_t>(*AsNumber(value)));
        } else if (SdkParamIsReal(value)) {
            properties.emplace_back(name, *AsNumber(value));
        } else {
            properties.emplace_back(name, SdkParamText(value));
        }
    }
    return properties;
}

void SendRevenue(std::optional<SdkParams>& params) {
    if (!params) return;
    SdkParamValue* entry = RevenueEntry(*params);
    std::optional<double> revenue = entry ? AsNumber(*entry) : std::nullopt;
    if (revenue && *revenue <= 0 && ServiceDebugOn()) {
        *entry = kDebugRevenue;
        revenue = kDebugRevenue;
    }
    if (!revenue || *revenue <= 0) return;
    TiktokManager::Service().TrackAdRevenue(ToProperties(*params), "");
}

} // namespace

platform::AdAttributionService& TiktokManager::Service() {
    if (!g_service) {
        ServiceReset().Arm();
        g_service = std::make_shared<AdAttributionService>();
    }
    return *g_service;
}

void TiktokManager::UseService(std::shared_ptr<platform::AdAttributionService> service) {
    ServiceReset().Arm();
    g_service = std::move(service);
}

std::optional<bool> TiktokManager::IsInitSuccess() const {
    int value = isInitSuccess_.load();
    if (value < 0) return std::nullopt;
    return value == 1;
}

TiktokManager::ResolvedConfig TiktokManager::ResolveConfig(const std::vector<std::string>& settingIds,
                                                           std::string_view settingToken,
                                                           std::string_view remoteIds, std::string_view remoteToken) {
    ResolvedConfig config;
    for (const std::string& id : settingIds) AddDistinct(config.appIds, Trim(id));
    config.accessToken = std::string(settingToken);

    std::vector<std::string> remote;
    std::string text = Trim(remoteIds);
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        AddDistinct(remote, Trim(std::string_view(text).substr(start, comma - start)));
        start = comma + 1;
    }
    if (!remote.empty()) {
        config.accessToken = Trim(remoteToken);
        if (!config.accessToken.empty()) remote.resize(1);
        config.appIds = std::move(remote);
    }
    return config;
}

void TiktokManager::Initialize(std::function<void()> onInitialized) {
    if (onInitialized) OnInitialized.Subscribe(std::move(onInitialized));
    if (isInitialized_ == true) {
        SdkLogger::LogError(Line("Tiktok was previously initialized"));
        Complete();
        return;
    }
    // A second call while the first start waits joins that start instead of configuring twice.
    if (starting_) return;
    starting_ = true;
    SdkLogger::Log(Line("Initializing"));
    StartRoutine(InitRoutine());
}

platform::Routine TiktokManager::InitRoutine() {
    for (int left = Steps(kTrackingWaitSeconds);
         DataSdkManager::IsSdkAutoAtt() && !AppTrackingManager::IsRequestAuthorized() && left > 0; --left) {
        co_yield platform::WaitForSecondsRealtime{kWaitStepSeconds};
    }
    for (int left = Steps(kConsentWaitSeconds);
         DataSdkManager::IsSdkAutoUmp() && !GoogleUmpManager::CanRequestAds() && left > 0; --left) {
        co_yield platform::WaitForSecondsRealtime{kWaitStepSeconds};
    }
    for (int left = Steps(kRemoteWaitSeconds); !RemoteConfigManager::IsInitialized().has_value() && left > 0;
         --left) {
        co_yield platform::WaitForSecondsRealtime{kWaitStepSeconds};
    }
    Configure();
}

void TiktokManager::Configure() {
    ResolvedConfig resolved = ResolveConfig(
        DataSdkManager::Tiktok::AppIdAndroid(), DataSdkManager::Tiktok::AppSecretAndroid(),
        RemoteConfigManager::GetString(kRemoteAppIds, ""), RemoteConfigManager::GetString(kRemoteAccessToken, ""));
    isInitialized_ = true;
    if (resolved.appIds.empty()) {
        SdkLogger::LogWarning(Line("Invalid configs, error: List TiktokAppId is empty"));
        isInitSuccess_.store(0);
        Complete();
        return;
    }
    AdAttributionService::Config config;
    config.packageName = platform::AppIdentity::PackageName();
    config.appIds = Join(resolved.appIds);
    if (!resolved.accessToken.empty()) config.accessToken = resolved.accessToken;
    config.lowPerformance = DataSdkManager::Tiktok::IsLowMode();
    config.debug = DataSdkManager::Tiktok::IsDebugEnabled();
    config.logLevel = config.debug ? AdAttributionService::LogLevel::Info : AdAttributionService::LogLevel::Warning;
    AdAttributionService& service = Service();
    service.Configure(std::move(config));
    platform::Ref<platform::Object> self(this);
    service.Start([self, this](bool success, int, const std::string&) {
        // On the service's thread: record the answer, hand the rest over.
        isInitSuccess_.store(success ? 1 : 0);
        MainThreadExecutor::Execute(self, [this] { OnStarted(); });
    });
}

void TiktokManager::OnStarted() {
    if (IsInitSuccess() == true) Service().Identify({DataSdkManager::UserId(), "", "", ""});
    Complete();
}

void TiktokManager::Complete() {
    OnInitialized.Raise();
    OnInitialized.Clear();
    std::optional<bool> success = IsInitSuccess();
    SdkLogger::Log(Line(std::string("Initialized - ") + (success ? (*success ? "True" : "False") : "")));
}

bool TiktokManager::IsReady() {
    TiktokManager* instance = Instance();
    return instance != nullptr && instance->isInitialized_ == true && instance->IsInitSuccess() == true;
}

void TiktokManager::LogBaseEvent(platform::AdAttributionService::StandardEvent event) {
    if (!IsReady()) {
        Debug("LogBaseEvent: SDK not initlized");
        return;
    }
    try {
        Service().TrackEvent(event, "");
    } catch (const std::exception& e) {
        SdkLogger::LogException(e);
    }
}

void TiktokManager::LogAdImpression() {
    Debug("LogAdImpression");
    LogBaseEvent(AdAttributionService::StandardEvent::InAppAdImpression);
}

void TiktokManager::LogAdClick() {
    Debug("LogAdClick");
    LogBaseEvent(AdAttributionService::StandardEvent::InAppAdClick);
}

void TiktokManager::LogAdRevenue(std::optional<SdkParams> adRevenueValue) {
    if (!IsReady()) {
        DebugWarning("LogAdRevenue: SDK not initlized");
        return;
    }
    try {
        SendRevenue(adRevenueValue);
    } catch (const std::exception& e) {
        SdkLogger::LogException(e);
    }
    Debug("LogAdRevenue: " + SdkEventUtils::ConvertEventToString("ad_revenue", adRevenueValue.value_or(SdkParams{})));
}
