#pragma once
// RemoteConfigManager: typed values that can be changed remotely (ad switches and pacing,
// consent and age-gate switches, widget timings, cross-promotion data, service ids).
//
// A kit scene object (SdkMonoSingleton) given the analytics sink and the defaults asset. Its
// creation step builds the typed defaults from the asset (a row whose value does not parse for
// its type is left out). Initialize starts the remote configuration service once per run, after
// the analytics sink's start has ended: it hands over the defaults, fetches anew (cache age 0)
// and activates. Each answer of the service (on the service's thread) is handed to the main
// thread, where the next step runs; the end of the attempt sets IsInitialized, raises
// OnInitialized and, after a good start, stores the text of every value the service lists
// under "rc_" + key, so the next run (offline, or before its own fetch ends) sees them; except
// credentials (a key whose "_"-separated words hold token, secret, key or password, such as
// "app_tiktok_access_token"), which are never stored, and values that equal the shipped
// default, which need no copy. A stored copy of either is deleted.
//
//   if (RemoteConfigManager::GetBoolean("ad_break_active", true)) ...
//   auto interval = RemoteConfigManager::GetDouble("ad_inters_time_interval");
//
// Every getter resolves a value in the order: the live value of the service (only after a
// good start), the stored copy of the last good fetch, the asset default, the caller's default.
// The getters are static and work at any time, also without an instance (then from the stored
// copy and the caller's default). While it is the instance it is also the kit's IRemoteValues.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/object.h"
#include "platform/services/remote_config_service.h"
#include "services/analytics/firebase_manager.h"
#include "services/core/sdk_event.h"
#include "services/core/sdk_mono_singleton.h"
#include "services/remote/i_remote_values.h"
#include "services/remote/remote_config_default_settings.h"

class RemoteConfigManager : public SdkMonoSingleton<RemoteConfigManager> {
public:
    using DefaultValue = platform::RemoteConfigService::DefaultValue;
    using Defaults = platform::RemoteConfigService::Defaults;

    // Raised once when the start attempt has ended, whatever its outcome. Subscribers stay.
    inline static SdkEvent<> OnInitialized{SdkEventScope::Engine};

    RemoteConfigManager() = default;
    RemoteConfigManager(FirebaseManager* firebase, std::shared_ptr<const RemoteConfigDefaultSettings> defaults);
    ~RemoteConfigManager() override;

    // Empty until this run's start attempt has ended; then true (fetched and activated) or false.
    static std::optional<bool> IsInitialized();

    // Starts the service once per run; `onInitialized` (may be empty) joins OnInitialized, or
    // runs at once when the attempt has already ended.
    void Initialize(std::function<void()> onInitialized = {});

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // Whole numbers only: a remote text with a fraction gives the default.
    static std::int64_t GetLong(std::string_view key, std::optional<std::int64_t> defaultValue = std::nullopt);
    static double GetDouble(std::string_view key, std::optional<double> defaultValue = std::nullopt);
    static bool GetBoolean(std::string_view key, std::optional<bool> defaultValue = std::nullopt);

    // The typed defaults of an asset, in asset order; rows that do not parse are left out.
    static Defaults BuildDefaults(const RemoteConfigDefaultSettings& settings);
    const Defaults& ValDefaults() const { return valDefaults_; }

    // The remote configuration service in use: the one installed by UseService, else a
    // stand-in made on first use. Dropped at engine shutdown.
    static platform::RemoteConfigService& Service();
    static void UseService(std::shared_ptr<platform::RemoteConfigService> service);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    class RemoteValues : public IRemoteValues {
    public:
        bool GetBoolean(std::string_view key, std::optional<bool> defaultValue) override {
            return RemoteConfigManager::GetBoolean(key, defaultValue);
        }
    };

    void AfterAnalytics();
    void FetchValues();
    void AfterFetch();
    void Finish(bool succeeded);
    const DefaultValue* FindDefault(std::string_view key) const;
    // The service's text for `key`, when a good start allows reading it.
    static std::optional<std::string> LiveText(std::string_view key);
    // The stored copy of `key`, when there is one.
    static std::optional<std::string> StoredText(std::string_view key);

    platform::Ref<FirebaseManager> firebaseManager_;
    std::shared_ptr<const RemoteConfigDefaultSettings> defaultValues_;
    Defaults valDefaults_;
    std::shared_ptr<platform::RemoteConfigService> remoteConfig_;
    bool started_ = false;
    RemoteValues remoteValues_;
};
