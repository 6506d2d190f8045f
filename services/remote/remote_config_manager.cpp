/*
 * Drives a one-time start as a chain of steps, Initialize, AfterAnalytics, FetchValues, AfterFetch
 * and Finish, in which a failing step jumps straight to Finish(false). The outcome lives in a
 * file-wide flag rather than in the object, because the static getters consult it through LiveText
 * before they trust the service. Finish also writes the texts that StoredText reads back in a
 * later run. The typed defaults built in Awake serve twice: they are handed to the service, and
 * the getters fall back on them.
 */
#include "services/remote/remote_config_manager.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/prefs.h"
#include "services/core/main_thread_executor.h"
#include "services/core/sdk_engine_reset.h"
#include "services/core/sdk_service_slot.h"
#include "services/data/sdk_debug_switch.h"
#include "services/data/sdk_keys.h"
#include "services/utils/sdk_logger.h"
#include "services/utils/sdk_number_utils.h"
#include "services/utils/sdk_text.h"

namespace {

using platform::RemoteConfigService;

// Three states: empty while no attempt has ended, then true or false. LiveText reads the service
// only while this is true.
std::optional<bool> g_isInitialized;
SdkServiceSlot<RemoteConfigService> g_service;

// The reset clears the outcome, so a later engine run in the same process does not take the
// earlier result for its own.
SdkEngineReset& StaticsReset() {
    static SdkEngineReset reset([] { g_isInitialized.reset(); });
    return reset;
}

bool DebugOn() { return SdkDebugOn(SdkDebugSwitch::Analytics); }

std::string_view Trim(std::string_view text) { return SdkText::Trim(text); }

// Whether the value under `key` is a credential (an access token, a secret, a key, a password):
// such values are used live but never stored at rest. Matched by the "_"-separated words of the
// key, so "app_tiktok_access_token" is one and "ad_inters_step" is not.
bool IsSecretKey(std::string_view key) {
    // Whole words are compared in lower case, so "API_KEY" matches through "key" but
    // "monkey_count" does not. When no further "_" is found, end becomes the key's size and start
    // moves one past it, which ends the loop.
    std::size_t start = 0;
    while (start <= key.size()) {
        std::size_t end = key.find('_', start);
        if (end == std::string_view::npos) end = key.size();
        std::string word;
        for (char c : key.substr(start, end - start)) word.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        if (word == "token" || word == "secret" || word == "key" || word == "password" || word == "apikey" ||
            word == "credential" || word == "credentials")
            return true;
        start = end + 1;
    }
    return false;
}

// A whole number with an optional sign, white space around it.
std::optional<std::int64_t> ParseWhole(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a leading minus but no plus, so one plus is taken off first: " +15 "
    // gives 15, while "++15" is refused.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "2.5" stops at the point and is refused, as is a number
    // beyond 64 bits, which sets the error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseReal(std::string_view text) {
    // NaN is passed as the fallback to mark a failed conversion, since 0 would be
    // indistinguishable from a real "0".
    double nan = std::numeric_limits<double>::quiet_NaN();
    double value = SdkNumberUtils::ConvertStringToDouble(text, nan);
    if (std::isnan(value)) return std::nullopt;
    return value;
}

// Ignores letter case and outer white space, so " TRUE " is true; "1" or "yes" gives an empty
// result, which makes BuildDefaults leave the row out.
std::optional<bool> ParseTrueFalse(std::string_view text) {
    text = Trim(text);
    auto equals = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
        return true;
    };
    if (equals("true")) return true;
    if (equals("false")) return false;
    return std::nullopt;
}

// A real as the nearest integer, halves to even, kept inside the 64-bit range.
std::int64_t RoundHalfEven(double value) {
    // 2.5 becomes 2 and 3.5 becomes 4.
    double rounded = std::nearbyint(value);  // the default rounding mode: to nearest, ties to even
    // Written as a negated "greater than" so that NaN, for which every such comparison is false,
    // also ends here instead of reaching the cast.
    if (!(rounded > static_cast<double>(std::numeric_limits<std::int64_t>::min())))
        return std::numeric_limits<std::int64_t>::min();
    // The largest 64-bit integer rounds up to 2^63 as a double, so equality must be caught too:
    // casting 2^63 to a signed 64-bit integer is undefined.
    if (rounded >= static_cast<double>(std::numeric_limits<std::int64_t>::max()))
        return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(rounded);
}

// The invariant text of an asset default.
std::string InvariantText(const RemoteConfigManager::DefaultValue& value) {
    struct Visitor {
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(std::int64_t n) const { return SdkNumberUtils::ConvertNumberToString(n); }
        std::string operator()(double n) const { return SdkNumberUtils::ConvertNumberToString(n); }
        // Capitalised whatever the asset's spelling: a Boolean row "true" is read by GetString as
        // "True" when the asset answers.
        std::string operator()(bool b) const { return b ? "True" : "False"; }
    };
    return std::visit(Visitor{}, value);
}

} // namespace

RemoteConfigManager::RemoteConfigManager(FirebaseManager* firebase,
                                         std::shared_ptr<const RemoteConfigDefaultSettings> defaults)
    : firebaseManager_(firebase), defaultValues_(std::move(defaults)) {}

RemoteConfigManager::~RemoteConfigManager() {
    // The installed pointer refers to a member of this object and would dangle after it. The
    // comparison leaves a source installed by someone else in place.
    if (IRemoteValues::Current() == &remoteValues_) IRemoteValues::SetCurrent(nullptr);
}

std::optional<bool> RemoteConfigManager::IsInitialized() { return g_isInitialized; }

platform::RemoteConfigService& RemoteConfigManager::Service() { return g_service.Get(); }

// A manager that has passed AfterAnalytics holds its own pointer to the service, so a swap after
// that does not change what its getters read.
void RemoteConfigManager::UseService(std::shared_ptr<platform::RemoteConfigService> service) {
    g_service.Use(std::move(service));
}

// The alternative stored for each row decides which getters can use it: GetLong and GetDouble look
// for an integer or a real, GetBoolean for a bool only. A Long row "2.5" is dropped, while the
// same text as Double is kept.
RemoteConfigManager::Defaults RemoteConfigManager::BuildDefaults(const RemoteConfigDefaultSettings& settings) {
    Defaults defaults;
    for (const RemoteParam& param : settings.remoteDefaults) {
        switch (param.type) {
            case SdkRemoteParamType::String:
                defaults.emplace_back(param.key, param.value);
                break;
            case SdkRemoteParamType::Long:
                if (auto value = ParseWhole(param.value)) defaults.emplace_back(param.key, *value);
                break;
            case SdkRemoteParamType::Double:
                if (auto value = ParseReal(param.value)) defaults.emplace_back(param.key, *value);
                break;
            case SdkRemoteParamType::Boolean:
                if (auto value = ParseTrueFalse(param.value)) defaults.emplace_back(param.key, *value);
                break;
        }
    }
    return defaults;
}

void RemoteConfigManager::Awake() {
    SdkMonoSingleton::Awake();
    // An object that is not the instance stops here, so it neither builds defaults nor replaces
    // the installed source of remote switches.
    if (!IsInstance()) return;
    StaticsReset().Arm();
    if (defaultValues_) valDefaults_ = BuildDefaults(*defaultValues_);
    IRemoteValues::SetCurrent(&remoteValues_);
}

void RemoteConfigManager::OnDestroy() {
    if (IRemoteValues::Current() == &remoteValues_) IRemoteValues::SetCurrent(nullptr);
}

void RemoteConfigManager::Initialize(std::function<void()> onInitialized) {
    StaticsReset().Arm();
    if (onInitialized) {
        // The event is raised once; a subscriber that comes after it hears the outcome at once.
        if (g_isInitialized.has_value()) onInitialized();
        OnInitialized.Subscribe(std::move(onInitialized));
    }
    // Checked after the callback has been registered, so a second call during a running attempt
    // still adds its callback without starting the service again.
    if (started_) return;
    started_ = true;
    SdkLogger::Log("RemoteConfig: Initializing");
    FirebaseManager* firebase = firebaseManager_.Get();
    // Without a sink, or with one whose start has ended, the next step runs within this call. A
    // missing sink therefore raises OnInitialized with a failed outcome before Initialize returns.
    if (firebase == nullptr || firebase->IsInitialized().has_value()) {
        AfterAnalytics();
        return;
    }
    // The sink's event can outlive this object, so the subscription holds a Ref and tests it
    // before the call.
    platform::Ref<RemoteConfigManager> self(this);
    firebase->OnInitialized.Subscribe([self] {
        if (self) self->AfterAnalytics();
    });
}

void RemoteConfigManager::AfterAnalytics() {
    FirebaseManager* firebase = firebaseManager_.Get();
    // Comparing the optional with true treats an empty outcome like a failed one.
    if (firebase == nullptr || firebase->IsInitialized() != true) {
        SdkLogger::LogError("RemoteConfig: Initialization failed. Reason: Unable to initialize Firebase");
        Finish(false);
        return;
    }
    // Taken only once the sink has started well. The later steps and LiveText use this same
    // pointer, so the whole attempt talks to one service.
    remoteConfig_ = g_service.Shared();
    platform::Ref<platform::Object> self(this);
    // Whatever the outcome of handing over the defaults, fetch anew.
    remoteConfig_->SetDefaults(valDefaults_, [self, this] {
        MainThreadExecutor::Execute(self, [this] { FetchValues(); });
    });
}

void RemoteConfigManager::FetchValues() {
    platform::Ref<platform::Object> self(this);
    remoteConfig_->Fetch(0.0, [self, this] { MainThreadExecutor::Execute(self, [this] { AfterFetch(); }); });
}

void RemoteConfigManager::AfterFetch() {
    // The end of a fetch carries no result of its own, so success is read from the service's info;
    // both a missing info and any status but Success end the attempt.
    std::optional<RemoteConfigService::FetchInfo> info = remoteConfig_->Info();
    if (!info) {
        SdkLogger::LogError("RemoteConfig: Initialization failed. Reason: Fetch ConfigInfo is null");
        Finish(false);
        return;
    }
    if (info->lastFetchStatus != RemoteConfigService::FetchStatus::Success) {
        SdkLogger::LogError(std::string("RemoteConfig: Initialization failed. Reason: Fetch ") +
                            RemoteConfigService::ToString(info->lastFetchStatus));
        Finish(false);
        return;
    }
    platform::Ref<platform::Object> self(this);
    // A failed activation still counts as started: the service answers with what it holds.
    remoteConfig_->Activate([self, this](bool) { MainThreadExecutor::Execute(self, [this] { Finish(true); }); });
}

void RemoteConfigManager::Finish(bool succeeded) {
    // Set before the event is raised, so subscribers that call a getter already read live values
    // after a good start. The stored copies are written only after they have run.
    g_isInitialized = succeeded;
    if (DebugOn()) SdkLogger::Log(std::string("RemoteConfig: Initialization ") + (succeeded ? "succeeded" : "failed"));
    OnInitialized.Raise();
    if (!succeeded || !remoteConfig_) return;
    for (const auto& [key, value] : remoteConfig_->AllValues()) {
        // A listed key without a value is skipped, which leaves its earlier stored copy as it was.
        if (!value) continue;
        const std::string stored = SdkKeys::Prefs::ConvertKeyRemote(key);
        // A credential is not kept at rest, and a value that is only the shipped default needs
        // no copy (the asset has it); an older copy of either is dropped, so it cannot outlive
        // the fetch that replaced it.
        const DefaultValue* asset = FindDefault(key);
        if (IsSecretKey(key) || (asset && *value == RemoteConfigService::DefaultText(*asset))) {
            platform::Prefs::DeleteKey(stored);
            continue;
        }
        platform::Prefs::SetString(stored, *value);
    }
}

// --- Reading ---------------------------------------------------------------------------------

const RemoteConfigManager::DefaultValue* RemoteConfigManager::FindDefault(std::string_view key) const {
    for (const auto& [name, value] : valDefaults_)
        if (name == key) return &value;
    return nullptr;
}

std::optional<std::string> RemoteConfigManager::LiveText(std::string_view key) {
    RemoteConfigManager* self = Instance();
    // All three are needed: the outcome is file-wide and can be true while there is no instance,
    // or while the present instance has not taken a service itself.
    if (g_isInitialized != true || self == nullptr || !self->remoteConfig_) return std::nullopt;
    return self->remoteConfig_->GetValue(key);
}

std::optional<std::string> RemoteConfigManager::StoredText(std::string_view key) {
    std::string stored = SdkKeys::Prefs::ConvertKeyRemote(key);
    // Asking for the key first tells a stored empty text, which is returned, from no copy at all.
    if (!platform::Prefs::HasKey(stored)) return std::nullopt;
    return platform::Prefs::GetString(stored);
}

std::string RemoteConfigManager::GetString(std::string_view key, std::string_view defaultValue) {
    if (auto live = LiveText(key)) return *live;  // the empty text included
    if (auto stored = StoredText(key)) return *stored;
    RemoteConfigManager* self = Instance();
    if (const DefaultValue* asset = self ? self->FindDefault(key) : nullptr) return InvariantText(*asset);
    return std::string(defaultValue);
}

std::int64_t RemoteConfigManager::GetLong(std::string_view key, std::optional<std::int64_t> defaultValue) {
    // The fallback is settled before any text is read, because it also serves when a text does not
    // convert. The asset outranks the caller: with an asset value of 2.5 and a caller's default of
    // 7 it is 2. A text or boolean asset leaves the caller's 7.
    std::int64_t fallback = defaultValue.value_or(0);
    RemoteConfigManager* self = Instance();
    if (const DefaultValue* asset = self ? self->FindDefault(key) : nullptr) {
        if (auto* n = std::get_if<std::int64_t>(asset)) fallback = *n;
        else if (auto* r = std::get_if<double>(asset)) fallback = RoundHalfEven(*r);
    }
    auto live = LiveText(key);
    // An empty live text counts as no answer here, unlike in GetString, and the stored copy is
    // tried. A non-empty one ends the search even if it does not convert.
    if (live && !live->empty()) return SdkNumberUtils::ConvertStringToLong(*live, fallback);
    if (auto stored = StoredText(key)) return SdkNumberUtils::ConvertStringToLong(*stored, fallback);
    return fallback;
}

double RemoteConfigManager::GetDouble(std::string_view key, std::optional<double> defaultValue) {
    double fallback = defaultValue.value_or(0.0);
    RemoteConfigManager* self = Instance();
    if (const DefaultValue* asset = self ? self->FindDefault(key) : nullptr) {
        // An integer asset is widened, so a Long row "3" serves as 3.0; a text or boolean asset is
        // ignored.
        if (auto* r = std::get_if<double>(asset)) fallback = *r;
        else if (auto* n = std::get_if<std::int64_t>(asset)) fallback = static_cast<double>(*n);
    }
    auto live = LiveText(key);
    if (live && !live->empty()) return SdkNumberUtils::ConvertStringToDouble(*live, fallback);
    if (auto stored = StoredText(key)) return SdkNumberUtils::ConvertStringToDouble(*stored, fallback);
    return fallback;
}

bool RemoteConfigManager::GetBoolean(std::string_view key, std::optional<bool> defaultValue) {
    bool fallback = defaultValue.value_or(false);
    RemoteConfigManager* self = Instance();
    if (const DefaultValue* asset = self ? self->FindDefault(key) : nullptr) {
        // Only a Boolean row counts: a Long row "1" does not become true, and the caller's default
        // stands.
        if (auto* b = std::get_if<bool>(asset)) fallback = *b;
    }
    auto live = LiveText(key);
    if (live && !live->empty()) return SdkNumberUtils::ConvertStringToBool(*live, fallback);
    if (auto stored = StoredText(key)) return SdkNumberUtils::ConvertStringToBool(*stored, fallback);
    return fallback;
}
