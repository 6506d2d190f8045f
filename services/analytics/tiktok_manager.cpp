/*
 * Starts the ad attribution service after giving tracking permission, consent and remote settings
 * a limited time to arrive, then reports ad events to it. Initialize runs InitRoutine, which ends
 * in Configure; the service's answer reaches OnStarted, and Complete raises OnInitialized. Two
 * flags split the state: isInitialized_ says that Configure has run, isInitSuccess_ how the start
 * ended. The logging methods ask IsReady first, which needs both, and a report made too early is
 * dropped, not queued.
 */
#include "services/analytics/tiktok_manager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "platform/services/app_identity.h"
#include "services/analytics/sdk_event_utils.h"
#include "services/consent/app_tracking_manager.h"
#include "services/consent/google_ump_manager.h"
#include "services/core/main_thread_executor.h"
#include "services/core/sdk_service_slot.h"
#include "services/data/data_sdk_manager.h"
#include "services/data/sdk_debug_switch.h"
#include "services/remote/remote_config_manager.h"
#include "services/utils/sdk_logger.h"
#include "services/utils/sdk_text.h"

namespace {

using platform::AdAttributionService;

constexpr std::string_view kPrefix = "TiktokManager: ";

SdkServiceSlot<AdAttributionService> g_service;

bool DebugOn() { return SdkDebugOn(SdkDebugSwitch::Tiktok); }

std::string Line(std::string_view message) { return std::string(kPrefix) + std::string(message); }
void Debug(std::string_view message) {
    if (DebugOn()) SdkLogger::Log(Line(message));
}
void DebugWarning(std::string_view message) {
    if (DebugOn()) SdkLogger::LogWarning(Line(message));
}

std::string Trim(std::string_view text) { return std::string(SdkText::Trim(text)); }

// Keeps the order of first appearance, which matters because ResolveConfig may keep only the first
// id. Empty ids are dropped here, and Join relies on that.
void AddDistinct(std::vector<std::string>& ids, std::string id) {
    if (id.empty() || std::find(ids.begin(), ids.end(), id) != ids.end()) return;
    ids.push_back(std::move(id));
}

std::string Join(const std::vector<std::string>& ids) {
    std::string joined;
    for (const std::string& id : ids) {
        // Works as a separator test only because no id is empty: an empty first id would lose its
        // comma.
        if (!joined.empty()) joined += ",";
        joined += id;
    }
    return joined;
}

// How many 0.1 s tests a budget allows (counted in whole steps, so no float drift adds one).
int Steps(float budget) { return static_cast<int>(budget / TiktokManager::kWaitStepSeconds + 0.5f); }

// The map's "revenue" as a number; empty when it is missing or not a number.
const SdkParamValue* RevenueEntry(const SdkParams& params) {
    // The map is a list of pairs, so a name can occur twice; the first "revenue" counts. The
    // pointer leads into the caller's map and is valid only as long as that map is unchanged.
    for (auto& [name, value] : params) {
        if (name == "revenue") return &value;
    }
    return nullptr;
}
// Texts are not parsed and booleans do not count: "0.5" or true gives an empty result, and
// SendRevenue then refuses the report.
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
            // Takes texts, enumeration names and absent values; an absent one is sent as an empty
            // text, not left out.
            properties.emplace_back(name, SdkParamText(value));
        }
    }
    return properties;
}

// Sends the map as it is; without a "revenue" that is a positive finite number nothing is sent
// (with a debug line): the revenue is never changed into another value.
void SendRevenue(const std::optional<SdkParams>& params) {
    if (!params) return;
    const SdkParamValue* entry = RevenueEntry(*params);
    std::optional<double> revenue = entry ? AsNumber(*entry) : std::nullopt;
    // The order matters: an empty optional must not be read. The finite test is needed besides the
    // comparison, because infinity is also above 0.
    if (!revenue || !(std::isfinite(*revenue) && *revenue > 0)) {
        Debug("LogAdRevenue: revenue " + (entry ? SdkParamText(*entry) : std::string("missing")) +
              " is not above 0, not reported");
        return;
    }
    TiktokManager::Service().TrackAdRevenue(ToProperties(*params), "");
}

} // namespace

platform::AdAttributionService& TiktokManager::Service() { return g_service.Get(); }

void TiktokManager::UseService(std::shared_ptr<platform::AdAttributionService> service) {
    g_service.Use(std::move(service));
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
    // Traced with "a1, a2,,a1": the pieces are "a1", " a2", "" and "a1", which leave a1 and a2.
    // The test is <= so that the empty piece after a trailing comma is still a valid substr; the
    // last piece sets start to size + 1 and ends the loop.
    while (start <= text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        AddDistinct(remote, Trim(std::string_view(text).substr(start, comma - start)));
        start = comma + 1;
    }
    // Remote ids replace the settings as a whole, token included, even when the remote token is
    // empty. Without remote ids the remote token is ignored.
    if (!remote.empty()) {
        config.accessToken = Trim(remoteToken);
        // A remote token goes with one id only: "a1,a2" with token "r" gives a1 and "r", while
        // without a token both ids stay. Ids from the settings are not cut this way.
        if (!config.accessToken.empty()) remote.resize(1);
        config.appIds = std::move(remote);
    }
    return config;
}

void TiktokManager::Initialize(std::function<void()> onInitialized) {
    if (onInitialized) OnInitialized.Subscribe(std::move(onInitialized));
    // True after a failed start as well, so a later call only completes again and does not retry
    // the service.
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
    // The three waits run one after another, each with its own budget, so the longest delay is
    // their sum. Each condition is tested before the first pause, so one already met costs no
    // time, and a spent budget lets the start go on regardless. A budget of 1 s allows ten pauses
    // of 0.1 s.
    for (int left = Steps(kTrackingWaitSeconds);
         DataSdkManager::IsSdkAutoAtt() && !AppTrackingManager::IsRequestAuthorized() && left > 0; --left) {
        co_yield platform::WaitForSecondsRealtime{kWaitStepSeconds};
    }
    for (int left = Steps(kConsentWaitSeconds);
         DataSdkManager::IsSdkAutoUmp() && !GoogleUmpManager::CanRequestAds() && left > 0; --left) {
        co_yield platform::WaitForSecondsRealtime{kWaitStepSeconds};
    }
    // Either answer ends this wait, a failed remote start included. It has to come before
    // Configure, which reads the remote ids and token.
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
        // No id means no call to the service at all; the start ends as failed, and the value is
        // stored before Complete so that listeners can read it.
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
    // The service needs its ids and options before Start, so Configure comes first.
    service.Configure(std::move(config));
    platform::Ref<platform::Object> self(this);
    service.Start([self, this](bool success, int, const std::string&) {
        // On the service's thread: only hand the answer over. The sink counts as started only
        // once the user is identified, so no report goes out for an unknown user.
        MainThreadExecutor::Execute(self, [this, success] { OnStarted(success); });
    });
}

void TiktokManager::OnStarted(bool success) {
    if (success) Service().Identify({DataSdkManager::UserId(), "", "", ""});
    // Set before Complete, so that a listener of OnInitialized already passes IsReady and can
    // report at once.
    isInitSuccess_.store(success ? 1 : 0);
    Complete();
}

void TiktokManager::Complete() {
    OnInitialized.Raise();
    OnInitialized.Clear();
    std::optional<bool> success = IsInitSuccess();
    SdkLogger::Log(Line(std::string("Initialized - ") + (success ? (*success ? "True" : "False") : "")));
}

// The log methods are static and may run without an instance, hence the null test. Comparing with
// true makes an unset flag count as not ready.
bool TiktokManager::IsReady() {
    TiktokManager* instance = Instance();
    return instance != nullptr && instance->isInitialized_ == true && instance->IsInitSuccess() == true;
}

void TiktokManager::LogBaseEvent(platform::AdAttributionService::StandardEvent event) {
    if (!IsReady()) {
        Debug("LogBaseEvent: SDK not initlized");
        return;
    }
    // A standard exception from the service is logged and goes no further, so the caller's ad
    // handling continues.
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
    // Written after a refused or failed report too, so this line shows that the call was made, not
    // that revenue was sent. Without a map it holds just the name "ad_revenue".
    Debug("LogAdRevenue: " + SdkEventUtils::ConvertEventToString("ad_revenue", adRevenueValue.value_or(SdkParams{})));
}
