#pragma once
// DataSdkManager: the services kit's data manager: the only reader of the kit's settings
// (SdkSettings) and the keeper of what the kit stores about this installation (first open, the
// install user id, the remove-ads flag, its counters and consent answers).
//
// A kit scene object kept across scene loads (SdkMonoSingleton). The scene gives it its settings
// when it is created; its creation step reads the stored facts, makes the install user id on the
// first start and seeds PREFS_GEN_KEYS once. Everything else reaches it through the static
// accessors below, grouped by the service they serve:
//
//   if (DataSdkManager::IaaSettings::IsDebugLogEnabled()) SdkLogger::Log("AdsManager: ...");
//   DataSdkManager::SetRemoveAd(true);                     // stored and saved at once
//   bool bannersOff = DataSdkManager::IsRemoveBanner();   // remove-ads scope or remote switch
//
// Main thread only. The settings accessors need the instance (using them before the kit's
// objects exist is a programming fault); UserData reads and writes stored settings directly.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color.h"
#include "platform/object.h"
#include "services/core/sdk_mono_singleton.h"
#include "services/data/ad_enums.h"
#include "services/data/ad_unit_config.h"
#include "services/data/sdk_settings.h"

class DataSdkManager : public SdkMonoSingleton<DataSdkManager> {
public:
    // The kit's "not taken yet" real-time stamp (seconds since start-up).
    static constexpr float MinRealtimeFromStart = -99999.0f;
    // The id used when making the install user id fails.
    static constexpr std::string_view kFallbackUserId = "user_id";

    // With the default settings.
    DataSdkManager();
    // With the scene's settings (null: the defaults).
    explicit DataSdkManager(std::shared_ptr<const SdkSettings> settings);

    // True for the whole run in which no install user id was found at start.
    static bool IsFirstOpen();
    // The stored install user id; the empty text when none is stored ("user_id" for a run whose
    // id could not be made: that run retries at its next start).
    static std::string UserId();
    static bool IsRemoveAd();
    // Sets the remove-ads flag, stores it ("app_remove_ad" 1 or 0) and saves at once.
    static void SetRemoveAd(bool isActive);

    // Whether each format is switched off: by remove-ads within its settings scope, or by its
    // remote switch (read only when the first term is false; rewarded ads have none).
    static bool IsRemoveBanner();
    static bool IsRemoveInters();
    static bool IsRemoveOpenAd();
    static bool IsRemoveNative();
    static bool IsRemoveReward();

    static bool IsSdkAutoInit();
    static bool IsSdkAutoAtt();
    static bool IsSdkAutoUmp();
    static bool IsSdkAutoNotification();
    static const std::string& PrefsGenKeys();
    static const std::string& AppIdiOS();

    // Creates the light loading overlay from SPLASH_LOADING_LITE_PREFAB as a child of the data
    // manager's object (so it is kept across loads too); nothing when the path is empty or unknown.
    static void PreloadPrefabResources();

    struct NetworkChecker {
        static bool IS_ENABLE();
        static const std::string& NOTIFY_PREFAB();
        static bool SERVER_ENABLE();
        static float INTERVAL_LOCAL();
        static float INTERVAL_REMOTE();
    };
    struct Analytics {
        // Seconds; a setting below 10 gives 1800.
        static int SessionTimeOut();
        static bool IsDebugLogEnabled();
    };
    struct Appsflyer {
        static const std::string& AppId();
        static const std::string& DevKey();
        static bool IsGetConversationData();
        static bool IsDebug();
    };
    struct UmpSettings {
        static bool IsEnableDebugGeo();
        // A new list with a copy of the ids.
        static std::vector<std::string> TestDevices();
    };
    struct IaaSettings {
        static Vexlo::Data::AdNetwork BannerNetwork();
        static Vexlo::Data::AdNetwork IntersNetwork();
        static Vexlo::Data::AdNetwork RewardNetwork();
        static Vexlo::Data::AdNetwork OpenAdNetwork();
        static Vexlo::Data::AdNetwork NativeNetwork();
        static bool IsAutoPreloadEnabled();
        static const std::string& SplashIntersName();
        static const std::string& SplashOpenAdName();
        static const std::string& SplashMRecAdName();
        static float SplashAdLoadTimeout();
        static int OverlayCanvasOrder();
        static platform::Color BannerCoverColor();
        static int BannerCoverCanvasOrder();
        static bool BannerCollEnable();
        static const std::string& BannerCollAdName();
        static float BannerCollTimeShow();
        static float BannerCollTimeHide();
        static platform::Color BannerCollBgColor();
        static platform::Color BannerCollAdIcColor();
        static platform::Color BannerCollCloseIcColor();
        static bool AdBreakEnable();
        static const std::string& AdBreakPrefab();
        static bool AdBreakAutoStart();
        static const std::string& AdBreakAdInterName();
        static float AdBreakTimeShow();
        static Vexlo::Data::AdShowStatus EditorIntersShowStatusDefault();
        static Vexlo::Data::AdShowStatus EditorRewardShowStatusDefault();
        static bool IsUseTrackingDefault();
        static bool IsDebugLogEnabled();
        // The overlay made by PreloadPrefabResources (its root object); nullptr before.
        static platform::GameObject* LiteSplashLoading();
    };
    struct Admob {
        // Micro-units per currency unit of this adapter's revenue reports.
        static constexpr double AdValueDivide = 1000000.0;
        // Empty without an instance.
        static const std::vector<Vexlo::Data::AdUnitConfig>& AdUnits();
    };
    struct Applovin {
        // Empty without an instance.
        static const std::vector<Vexlo::Data::AdUnitConfig>& AdUnits();
    };
    struct Facebook {
        static bool IsLogAdRevenue();
        static bool IsDebugLogEnabled();
    };
    struct Tiktok {
        static const std::string& AppSecretAndroid();
        static const std::vector<std::string>& AppIdAndroid();
        static const std::string& AppSecretiOS();
        static const std::vector<std::string>& AppIdiOS();
        static bool IsLowMode();
        static bool IsDebugEnabled();
        static bool IsDebugLogEnabled();
    };
    // Stored counters and consent answers; reads default to 0 (a flag is true only when stored
    // as 1); writes go to the stored settings at once, without an explicit save.
    struct UserData {
        static int SessionCount();
        static void SetSessionCount(int value);
        static int AdInterstitial();
        static void SetAdInterstitial(int value);
        static int AdReward();
        static void SetAdReward(int value);
        static int AdTotal();
        static void SetAdTotal(int value);
        static int StepInterstitial();
        static void SetStepInterstitial(int value);
        static int PlayerLevel();
        static void SetPlayerLevel(int value);
        static bool IsAgeConsentSubmited();
        static void SetIsAgeConsentSubmited(bool value);
        static bool IsOptionsConsentSubmited();
        static void SetIsOptionsConsentSubmited(bool value);
    };

    // The install user id for these inputs: SHA-256 of device id + UTC ticks + random number
    // (decimal, no separators), upper-case hex, first 32 characters; empty when the digest fails.
    static std::optional<std::string> MakeInstallUserId(std::string_view deviceId, std::int64_t utcTicks,
                                                        int randomNumber);
    // PREFS_GEN_KEYS split into lines (ended by CR LF, LF or CR), empty pieces dropped.
    static std::vector<std::string> SplitPrefsGenKeys(std::string_view keys);

    // This instance's settings.
    const SdkSettings& Settings() const { return *sdkSettings_; }

protected:
    void Awake() override;

private:
    static const SdkSettings& CurrentSettings();
    // Makes the install user id from the platform's inputs; empty on any failure.
    static std::optional<std::string> GenerateUserId();

    std::shared_ptr<const SdkSettings> sdkSettings_;
    platform::Ref<platform::GameObject> splashLoadingLite_;
    bool isRemoveAd_ = false;
    bool isFirstOpen_ = false;
    std::string runUserId_;  // the fallback id of a run whose id could not be made
};
