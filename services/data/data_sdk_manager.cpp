/*
 * Keeps the kit's facts about this installation and answers questions about its settings. Awake
 * reads or creates the stored facts once and caches the first-open and remove-ads flags in the
 * instance, so it has to run before the accessors give meaningful answers. Most static accessors
 * go through CurrentSettings, which picks the instance's settings or, in release builds without an
 * instance, the defaults. The format checks combine the cached remove-ads flag, a settings scope
 * and a remote switch. UserData bypasses the instance and works on the stored values directly.
 */
#include "services/data/data_sdk_manager.h"

#include <cassert>

#include "platform/digest.h"
#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/services/device_id.h"
#include "platform/transform.h"
#include "services/data/sdk_keys.h"
#include "services/remote/i_remote_values.h"
#include "services/utils/sdk_logger.h"

namespace {

using Prefs = platform::Prefs;
namespace Keys = SdkKeys;

// Built on the first call and kept until the program ends, so the accessors may return references
// into it.
const SdkSettings& DefaultSettings() {
    static const SdkSettings defaults;
    return defaults;
}

// The instance; using the accessors before it exists is a programming fault (asserted). Release
// builds go on with the defaults and the stored values instead of crashing.
DataSdkManager* RequireInstance() {
    // The assertion disappears when NDEBUG is defined, so the result can still be null and each
    // caller has to handle that case.
    DataSdkManager* instance = DataSdkManager::Instance();
    assert(instance != nullptr &&
           "DataSdkManager: used before the kit's data manager exists; create the kit objects first");
    return instance;
}

// Remote switch "on" unless the remote value says otherwise.
bool RemoteOff(std::string_view key) { return !IRemoteValues::Boolean(key, true); }

std::int64_t UtcNowTicks() { return platform::Engine::Current().Clock().UtcNow().Ticks(); }

} // namespace

DataSdkManager::DataSdkManager() : DataSdkManager(nullptr) {}

// Null is replaced by a default object here, so sdkSettings_ always points to something and
// Settings() and Awake can dereference it without a check.
DataSdkManager::DataSdkManager(std::shared_ptr<const SdkSettings> settings)
    : sdkSettings_(settings ? std::move(settings) : std::make_shared<const SdkSettings>()) {}

void DataSdkManager::Awake() {
    SdkMonoSingleton::Awake();

    // Has to be read before the id is stored below, because the key exists from then on. A run
    // that ends up with the fallback id leaves the key absent, so the next start counts as a first
    // open again.
    isFirstOpen_ = !Prefs::HasKey(Keys::Prefs::UserId);
    // Remembers that an id is waiting to be saved, so that one save at the end can cover both the
    // id and the seeded keys.
    bool idStored = false;
    if (isFirstOpen_) {
        if (std::optional<std::string> id = GenerateUserId()) {
            Prefs::SetString(Keys::Prefs::UserId, *id);
            idStored = true;
        } else {
            // The fallback serves this run only: storing it would give every such install the
            // same id for good. The next start tries again.
            runUserId_ = std::string(kFallbackUserId);
            SdkLogger::LogWarning("DataSdkManager: cannot make the install user id; using \"user_id\" for this run");
        }
    }
    // Only a stored 1 means the ads are removed; a missing key or another number gives false.
    // IsRemoveAd answers from this copy from now on.
    isRemoveAd_ = Prefs::GetInt(Keys::Prefs::RemoveAdPack, 0) == 1;

    const std::string& genKeys = sdkSettings_->PREFS_GEN_KEYS;
    // With an empty key list the marker is not written, so an installation that first ran without
    // keys is still seeded once a later start finds some.
    if (!Prefs::HasKey(Keys::Prefs::DataInitDone) && !genKeys.empty()) {
        platform::Random& random = platform::Engine::Current().Random();
        for (const std::string& key : SplitPrefsGenKeys(genKeys)) Prefs::SetInt(key, random.Range(1, 9999));
        // The marker is set after the keys and saved together with them; from then on the seeded
        // values are left alone at each start.
        Prefs::SetInt(Keys::Prefs::DataInitDone, 1);
        Prefs::Save();
    } else if (idStored) {
        // Reached when there is nothing to seed; without it a newly made id would be set but not
        // explicitly saved.
        Prefs::Save();
    }
}

// Either a missing device id or a failed digest gives an empty result, and Awake then switches to
// the fallback id. Only the missing device id is logged here; Awake adds its own warning in both
// cases.
std::optional<std::string> DataSdkManager::GenerateUserId() {
    platform::Result<std::string> deviceId = platform::DeviceId::Get();
    if (!deviceId) {
        SdkLogger::LogWarning("DataSdkManager: no device id: " + deviceId.error().message);
        return std::nullopt;
    }
    // The time and the random number let two installations on one device get different ids. The id
    // can't be worked out again later, which is why Awake stores it.
    int number = platform::Engine::Current().Random().Range(0, 999999);
    return MakeInstallUserId(*deviceId, UtcNowTicks(), number);
}

// Depends on its arguments alone, so equal inputs give equal ids. Device id "ab", ticks 12 and
// number 3 are hashed as the text "ab123"; changing the order or adding a separator would change
// the result for the same inputs.
std::optional<std::string> DataSdkManager::MakeInstallUserId(std::string_view deviceId, std::int64_t utcTicks,
                                                             int randomNumber) {
    std::string text(deviceId);
    text += std::to_string(utcTicks);
    text += std::to_string(randomNumber);
    auto digest = platform::Digest::Sha256(text);
    if (!digest) return std::nullopt;
    // A SHA-256 digest has 32 bytes, which make 64 hex characters; the first 32 characters keep
    // its first 16 bytes.
    return platform::Digest::ToHex(*digest, /*upperCase=*/true).substr(0, 32);
}

// Walks from break to break and keeps the text between them. For "a", CR LF, CR LF, "b" the piece
// starts at 0, 3 and 5: the first gives "a", the second is empty and dropped, the third gives "b".
std::vector<std::string> DataSdkManager::SplitPrefsGenKeys(std::string_view keys) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start < keys.size()) {
        std::size_t end = keys.find_first_of("\r\n", start);
        // The last line needs no break after it. In that case end equals the size, the substr
        // below is empty rather than out of range, and start moves past the size, which ends the
        // loop.
        if (end == std::string_view::npos) end = keys.size();
        // Pieces are not trimmed, so a space before or after a name becomes part of the stored
        // key.
        if (end > start) pieces.emplace_back(keys.substr(start, end - start));
        // CR LF is one break; a lone CR or LF is one too.
        start = end + (keys.substr(end).starts_with("\r\n") ? 2 : 1);
    }
    return pieces;
}

// The string and list accessors that return references hand out parts of the object chosen here.
// Copy such a value if it has to outlive the manager's settings.
const SdkSettings& DataSdkManager::CurrentSettings() {
    DataSdkManager* instance = RequireInstance();
    return instance != nullptr ? instance->Settings() : DefaultSettings();
}

// --- First open, user id, remove-ads -------------------------------------------------------

bool DataSdkManager::IsFirstOpen() {
    DataSdkManager* instance = RequireInstance();
    return instance != nullptr && instance->isFirstOpen_;
}

// Reads the stored id first and asks for the instance only to find the fallback, so it can be
// called before the manager exists without failing the assertion; the result is then the stored id
// or the empty text.
std::string DataSdkManager::UserId() {
    std::string stored = Prefs::GetString(Keys::Prefs::UserId, "");
    if (!stored.empty()) return stored;
    DataSdkManager* instance = DataSdkManager::Instance();
    return instance != nullptr ? instance->runUserId_ : std::string();
}

// Without an instance, release builds read the stored flag by the same rule as Awake, where only 1
// counts.
bool DataSdkManager::IsRemoveAd() {
    DataSdkManager* instance = RequireInstance();
    return instance != nullptr ? instance->isRemoveAd_ : Prefs::GetInt(Keys::Prefs::RemoveAdPack, 0) == 1;
}

void DataSdkManager::SetRemoveAd(bool isActive) {
    // The cached flag and the stored one have to change together: IsRemoveAd uses the first during
    // this run, Awake reads the second at the next start. Without an instance the value is still
    // stored.
    if (DataSdkManager* instance = RequireInstance()) instance->isRemoveAd_ = isActive;
    Prefs::SetInt(Keys::Prefs::RemoveAdPack, isActive ? 1 : 0);
    Prefs::Save();
}

bool DataSdkManager::IsRemoveBanner() {
    // Either term alone switches the format off. With remove-ads active but IS_NOAD_REMOVE_BANNER
    // false, banners stay on unless the remote switch is off; without remove-ads, a remote false
    // is enough. A remote switch with no value counts as on. Interstitials, open ads and native
    // ads follow the same pattern with their own scope and key.
    return (IsRemoveAd() && CurrentSettings().IS_NOAD_REMOVE_BANNER) || RemoteOff(Keys::RemoteConfig::AdBannerActive);
}
bool DataSdkManager::IsRemoveInters() {
    return (IsRemoveAd() && CurrentSettings().IS_NOAD_REMOVE_INTERS) || RemoteOff(Keys::RemoteConfig::AdIntersActive);
}
bool DataSdkManager::IsRemoveOpenAd() {
    return (IsRemoveAd() && CurrentSettings().IS_NOAD_REMOVE_OPENAD) || RemoteOff(Keys::RemoteConfig::AdOpenadActive);
}
bool DataSdkManager::IsRemoveNative() {
    return (IsRemoveAd() && CurrentSettings().IS_NOAD_REMOVE_NATIVE) || RemoteOff(Keys::RemoteConfig::AdNativeActive);
}
// Has no remote term, so rewarded ads can only be switched off for a user with remove-ads, and
// only when the settings include them.
bool DataSdkManager::IsRemoveReward() { return IsRemoveAd() && CurrentSettings().IS_NOAD_REMOVE_REWARD; }

bool DataSdkManager::IsSdkAutoInit() { return CurrentSettings().SDK_AUTO_INIT; }
bool DataSdkManager::IsSdkAutoAtt() { return CurrentSettings().SDK_AUTO_ATT; }
bool DataSdkManager::IsSdkAutoUmp() { return CurrentSettings().SDK_AUTO_UMP; }
bool DataSdkManager::IsSdkAutoNotification() { return CurrentSettings().SDK_AUTO_NOTIFICATION; }
const std::string& DataSdkManager::PrefsGenKeys() { return CurrentSettings().PREFS_GEN_KEYS; }
const std::string& DataSdkManager::AppIdiOS() { return CurrentSettings().APP_ID_IOS; }

void DataSdkManager::PreloadPrefabResources() {
    DataSdkManager* self = RequireInstance();
    if (self == nullptr) return;
    const std::string& path = self->sdkSettings_->SPLASH_LOADING_LITE_PREFAB;
    if (path.empty()) return;
    platform::GameObject* overlay = platform::Engine::Current().Templates().Instantiate(path, &self->transform());
    // An overlay that could not be created leaves the reference as it was, so LiteSplashLoading
    // does not change after such a call.
    if (overlay != nullptr) self->splashLoadingLite_ = overlay;
}

// --- Accessor groups -----------------------------------------------------------------------

bool DataSdkManager::NetworkChecker::IS_ENABLE() { return CurrentSettings().NETWORK_CHECK_ENABLE; }
const std::string& DataSdkManager::NetworkChecker::NOTIFY_PREFAB() { return CurrentSettings().NETWORK_CHECK_NOTIFY_PREFAB; }
bool DataSdkManager::NetworkChecker::SERVER_ENABLE() { return CurrentSettings().NETWORK_CHECK_SERVER_ENABLE; }
float DataSdkManager::NetworkChecker::INTERVAL_LOCAL() { return CurrentSettings().NETWORK_CHECK_INTERVAL_LOCAL; }
float DataSdkManager::NetworkChecker::INTERVAL_REMOTE() { return CurrentSettings().NETWORK_CHECK_INTERVAL_REMOTE; }

int DataSdkManager::Analytics::SessionTimeOut() {
    int seconds = CurrentSettings().SESSION_TIME_OUT;
    // The limit itself is accepted: 10 stays 10, while 9, 0 and negative settings all become 1800
    // seconds, which is half an hour.
    return seconds < 10 ? 1800 : seconds;
}
bool DataSdkManager::Analytics::IsDebugLogEnabled() { return CurrentSettings().ANALYTICS_DEBUG_LOG_ENABLE; }

// Reads the same setting as DataSdkManager::AppIdiOS, so a change to APP_ID_IOS reaches both.
const std::string& DataSdkManager::Appsflyer::AppId() { return CurrentSettings().APP_ID_IOS; }
const std::string& DataSdkManager::Appsflyer::DevKey() { return CurrentSettings().APPSFLYER_DEV_KEY; }
bool DataSdkManager::Appsflyer::IsGetConversationData() { return CurrentSettings().APPSFLYER_GET_CONVERSATION_DATA; }
bool DataSdkManager::Appsflyer::IsDebug() { return CurrentSettings().APPSFLYER_DEBUG_LOG_ENABLE; }

bool DataSdkManager::UmpSettings::IsEnableDebugGeo() { return CurrentSettings().UMP_DEBUG_GEO_ENABLE; }
std::vector<std::string> DataSdkManager::UmpSettings::TestDevices() { return CurrentSettings().UMP_TEST_DEVICES; }

using Vexlo::Data::AdNetwork;
using Vexlo::Data::AdShowStatus;
using Iaa = DataSdkManager::IaaSettings;

// The accessors of this group read the settings at each call and cache nothing. Without an
// instance they assert in debug builds and return default settings in release builds;
// LiteSplashLoading is the exception.
AdNetwork Iaa::BannerNetwork() { return CurrentSettings().BANNER_NETWORK; }
AdNetwork Iaa::IntersNetwork() { return CurrentSettings().INTERS_NETWORK; }
AdNetwork Iaa::RewardNetwork() { return CurrentSettings().REWARD_NETWORK; }
AdNetwork Iaa::OpenAdNetwork() { return CurrentSettings().OPENAD_NETWORK; }
AdNetwork Iaa::NativeNetwork() { return CurrentSettings().NATIVE_NETWORK; }
bool Iaa::IsAutoPreloadEnabled() { return CurrentSettings().AD_AUTO_PRELOAD_ENABLE; }
const std::string& Iaa::SplashIntersName() { return CurrentSettings().SPLASH_INTERS_NAME; }
const std::string& Iaa::SplashOpenAdName() { return CurrentSettings().SPLASH_OPENAD_NAME; }
const std::string& Iaa::SplashMRecAdName() { return CurrentSettings().SPLASH_MREC_NAME; }
float Iaa::SplashAdLoadTimeout() { return CurrentSettings().SPLASH_AD_LOAD_TIMEOUT; }
int Iaa::OverlayCanvasOrder() { return CurrentSettings().OVERLAY_CANVAS_ORDER; }
platform::Color Iaa::BannerCoverColor() { return CurrentSettings().BANNER_COVER_COLOR; }
int Iaa::BannerCoverCanvasOrder() { return CurrentSettings().BANNER_COVER_CANVAS_ORDER; }
bool Iaa::BannerCollEnable() { return CurrentSettings().BANNER_COLL_ENABLE; }
const std::string& Iaa::BannerCollAdName() { return CurrentSettings().BANNER_COLL_AD_NAME; }
float Iaa::BannerCollTimeShow() { return CurrentSettings().BANNER_COLL_TIME_SHOW; }
float Iaa::BannerCollTimeHide() { return CurrentSettings().BANNER_COLL_TIME_HIDE; }
platform::Color Iaa::BannerCollBgColor() { return CurrentSettings().BANNER_COLL_BG_COLOR; }
platform::Color Iaa::BannerCollAdIcColor() { return CurrentSettings().BANNER_COLL_AD_IC_COLOR; }
platform::Color Iaa::BannerCollCloseIcColor() { return CurrentSettings().BANNER_COLL_CLOSE_IC_COLOR; }
bool Iaa::AdBreakEnable() { return CurrentSettings().ADBREAK_ENABLE; }
const std::string& Iaa::AdBreakPrefab() { return CurrentSettings().ADBREAK_PREFAB; }
bool Iaa::AdBreakAutoStart() { return CurrentSettings().ADBREAK_AUTO_START; }
const std::string& Iaa::AdBreakAdInterName() { return CurrentSettings().ADBREAK_AD_INTER_NAME; }
float Iaa::AdBreakTimeShow() { return CurrentSettings().ADBREAK_TIME_SHOW; }
AdShowStatus Iaa::EditorIntersShowStatusDefault() { return CurrentSettings().INTERS_SHOW_EDITOR_STATUS; }
AdShowStatus Iaa::EditorRewardShowStatusDefault() { return CurrentSettings().REWARD_SHOW_EDITOR_STATUS; }
bool Iaa::IsUseTrackingDefault() { return CurrentSettings().AD_TRACKING_DEFAULT; }
bool Iaa::IsDebugLogEnabled() { return CurrentSettings().AD_DEBUG_LOG_ENABLE; }
platform::GameObject* Iaa::LiteSplashLoading() {
    // Asks for the instance without the assertion, so callers may look for the overlay at any time
    // and have to expect nullptr.
    DataSdkManager* instance = DataSdkManager::Instance();
    return instance != nullptr ? instance->splashLoadingLite_.Get() : nullptr;
}

namespace {
const std::vector<Vexlo::Data::AdUnitConfig>& NoUnits() {
    // Static because the unit accessors return a reference; a local list would be destroyed before
    // the caller could use it.
    static const std::vector<Vexlo::Data::AdUnitConfig> none;
    return none;
}
} // namespace

const std::vector<Vexlo::Data::AdUnitConfig>& DataSdkManager::Admob::AdUnits() {
    // Does not go through CurrentSettings: a call without an instance is allowed here and gives an
    // empty list, not the units of the default settings.
    DataSdkManager* instance = DataSdkManager::Instance();
    return instance != nullptr ? instance->Settings().ADMOB_AD_UNIT : NoUnits();
}
const std::vector<Vexlo::Data::AdUnitConfig>& DataSdkManager::Applovin::AdUnits() {
    DataSdkManager* instance = DataSdkManager::Instance();
    return instance != nullptr ? instance->Settings().APPLOVIN_AD_UNIT : NoUnits();
}

bool DataSdkManager::Facebook::IsLogAdRevenue() { return CurrentSettings().FB_LOG_AD_REVENUE; }
bool DataSdkManager::Facebook::IsDebugLogEnabled() { return CurrentSettings().FB_DEBUG_LOG_ENABLE; }

// The values of both platforms can be read in any build; nothing here chooses between them, so the
// caller has to take the matching pair.
const std::string& DataSdkManager::Tiktok::AppSecretAndroid() { return CurrentSettings().TIKTOK_APP_SECRET_AND; }
const std::vector<std::string>& DataSdkManager::Tiktok::AppIdAndroid() { return CurrentSettings().TIKTOK_APP_ID_AND; }
const std::string& DataSdkManager::Tiktok::AppSecretiOS() { return CurrentSettings().TIKTOK_APP_SECRET_IOS; }
const std::vector<std::string>& DataSdkManager::Tiktok::AppIdiOS() { return CurrentSettings().TIKTOK_APP_ID_IOS; }
bool DataSdkManager::Tiktok::IsLowMode() { return CurrentSettings().TIKTOK_LOW_MODE_ENABLE; }
bool DataSdkManager::Tiktok::IsDebugEnabled() { return CurrentSettings().TIKTOK_DEBUG_ENABLE; }
bool DataSdkManager::Tiktok::IsDebugLogEnabled() { return CurrentSettings().TIKTOK_DEBUG_LOG_ENABLE; }

// --- Stored user data ------------------------------------------------------------------------

namespace {
// A counter that was never written reads as 0, so it needs no set-up at the first start.
int ReadInt(std::string_view key) { return Prefs::GetInt(key, 0); }
// Replaces the stored number and, unlike SetRemoveAd, does not call Prefs::Save.
void WriteInt(std::string_view key, int value) { Prefs::SetInt(key, value); }
} // namespace

using UserData = DataSdkManager::UserData;

// Reading and writing are separate steps: to count up, the caller reads the number, adds to it and
// sets the result.
int UserData::SessionCount() { return ReadInt(Keys::Prefs::UserPropSessionCount); }
void UserData::SetSessionCount(int value) { WriteInt(Keys::Prefs::UserPropSessionCount, value); }
int UserData::AdInterstitial() { return ReadInt(Keys::Prefs::UserPropAdInterstitial); }
void UserData::SetAdInterstitial(int value) { WriteInt(Keys::Prefs::UserPropAdInterstitial, value); }
int UserData::AdReward() { return ReadInt(Keys::Prefs::UserPropAdReward); }
void UserData::SetAdReward(int value) { WriteInt(Keys::Prefs::UserPropAdReward, value); }
// A number of its own under its own key, not the sum of the interstitial and reward counters;
// setting one of those leaves it unchanged.
int UserData::AdTotal() { return ReadInt(Keys::Prefs::UserPropAdTotal); }
void UserData::SetAdTotal(int value) { WriteInt(Keys::Prefs::UserPropAdTotal, value); }
int UserData::StepInterstitial() { return ReadInt(Keys::Prefs::StepInterstitial); }
void UserData::SetStepInterstitial(int value) { WriteInt(Keys::Prefs::StepInterstitial, value); }
int UserData::PlayerLevel() { return ReadInt(Keys::Prefs::PlayerLevel); }
void UserData::SetPlayerLevel(int value) { WriteInt(Keys::Prefs::PlayerLevel, value); }
// A stored 0 and a missing key both give false, so a caller can't tell an explicit false from a
// value never set. The options flag below works the same way.
bool UserData::IsAgeConsentSubmited() { return ReadInt(Keys::Prefs::AgeConsentSubmited) == 1; }
void UserData::SetIsAgeConsentSubmited(bool value) { WriteInt(Keys::Prefs::AgeConsentSubmited, value ? 1 : 0); }
bool UserData::IsOptionsConsentSubmited() { return ReadInt(Keys::Prefs::OptionsConsentSubmited) == 1; }
void UserData::SetIsOptionsConsentSubmited(bool value) {
    WriteInt(Keys::Prefs::OptionsConsentSubmited, value ? 1 : 0);
}
