/*
 * Checks how remote configuration starts and which value a read then gives. A read tries the live
 * value, the copy stored in preferences under "rc_", the asset's defaults and the caller's
 * default, and the outcome of the start decides where it begins. Tests set up the fake service
 * first, then start analytics and the manager and run frames until both have ended. Tests that
 * need several runs build a OneRun for each, since the manager starts once per run; the others
 * share a fixture. The rest covers conversions, the defaults asset and what may be stored.
 */
#include "services/remote/remote_config_manager.h"

#include <gtest/gtest.h>

#include <thread>

#include "analytics_kit_fixture.h"
#include "platform/capturing_log_sink.h"
#include "platform/prefs.h"

namespace {

using platform::LogLevel;
using Type = SdkRemoteParamType;

// One run of the app on its own engine (tests of several runs, or of runs that differ in their
// services, make one after the other). Stored copies of earlier runs are seeded by the test.
class OneRun {
public:
    // The engine is made first, then the three services are put in place through static calls, all
    // before Build creates the objects that use them. Both fake services are public members, so a
    // test can set up failures and values between construction and Initialize.
    OneRun() {
        platform::Engine::Options options;
        options.seed = 42;
        engine_ = std::make_unique<platform::Engine>(std::move(options));
        platform::DeviceId::SetSeed(1234);
        FirebaseManager::UseService(analytics);
        RemoteConfigManager::UseService(service);
        AppsflyerManager::UseService(std::make_shared<platform::AttributionService>());
    }
    // The services are shut down while the engine still exists, so no work of theirs is left
    // running when it goes. The device id controls are static and would otherwise reach the next
    // run.
    ~OneRun() {
        service->Shutdown();
        analytics->Shutdown();
        engine_.reset();
        platform::DeviceId::ResetControls();
    }
    // The kit's objects; `withFacade` adds the analytics facade and the attribution sink.
    RemoteConfigManager* Build(std::vector<RemoteParam> defaults, bool withFacade) {
        // The remote manager is made last, since it takes the analytics object and the defaults
        // asset. Without the facade, a test must start analytics through the firebase member
        // instead of AnalyticsManager::Initialize.
        platform::GameObject::Create("MainThreadExecutor")->AddComponent<MainThreadExecutor>();
        auto settings = std::make_shared<SdkSettings>();
        settings->SDK_AUTO_UMP = false;
        platform::GameObject::Create("DataSdkManager")->AddComponent<DataSdkManager>(settings);
        auto* object = platform::GameObject::Create("AnalyticsManager");
        firebase = object->AddComponent<FirebaseManager>();
        if (withFacade) object->AddComponent<AnalyticsManager>(firebase, object->AddComponent<AppsflyerManager>());
        auto asset = std::make_shared<RemoteConfigDefaultSettings>();
        asset->remoteDefaults = std::move(defaults);
        return platform::GameObject::Create("RemoteConfigManager")->AddComponent<RemoteConfigManager>(firebase, asset);
    }
    void Frames(int count) {
        // Waiting for both services after every step means that work begun in one frame has ended
        // before the next. The number of frames a start needs then doesn't depend on the speed of
        // the machine.
        for (int i = 0; i < count; ++i) {
            engine_->Step(1.0 / 60);
            analytics->WaitIdle();
            service->WaitIdle();
        }
    }

    platform::ScopedDataFolder folder;
    std::shared_ptr<platform::AnalyticsService> analytics = std::make_shared<platform::AnalyticsService>();
    std::shared_ptr<platform::RemoteConfigService> service = std::make_shared<platform::RemoteConfigService>();
    FirebaseManager* firebase = nullptr;

private:
    // Declared after the data folder, so it would be destroyed before it in any case. The
    // destructor resets it by hand to fix its place between the service shutdown and the reset of
    // the device id.
    std::unique_ptr<platform::Engine> engine_;
};

class RemoteConfigManagerTest : public AnalyticsKitFixture {
protected:
    // Analytics started, then remote configuration started and given time to end.
    RemoteConfigManager* StartRemote(std::vector<RemoteParam> defaults = {}) {
        // The manager exists before analytics is initialized, and its own Initialize comes last.
        // Values and failures must be set on the service before this call, because the whole start
        // happens inside it.
        CreateAnalytics();
        RemoteConfigManager* remote = CreateRemote(std::move(defaults));
        AnalyticsManager::Initialize();
        remote->Initialize();
        Frames(10);
        return remote;
    }
};

TEST(RemoteConfigManagerRunsTest, ValuesFallBackFromLiveToStoredToAssetToCaller) {
    // NotStarted still calls Initialize, but its fetch never ends, so the outcome stays without a
    // value. That is a different state from false, which means that the start has failed.
    enum class Run { GoodFetch, FailedFetch, NotStarted };
    struct Case {
        const char* label;
        Run run;
        std::optional<std::string> remote;  // the fetched value of the key
        std::optional<std::string> stored;  // "rc_" copy of an earlier run
        bool assetDefault;                  // asset default Long 15
        std::int64_t expected;              // GetLong with the caller's default 30
    };
    // Two rules are easy to miss. After a good fetch the service answers before the stored copy:
    // "abc" with 50 stored gives the asset's 15. After a failed fetch the stored copy comes first,
    // and a corrupt one is passed over: "x1" gives 15 with the asset row and the caller's 30
    // without it.
    const Case cases[] = {
        {"live value wins", Run::GoodFetch, "40", "50", true, 40},
        {"live text that does not convert gives the asset default", Run::GoodFetch, "abc", "50", true, 15},
        {"key not fetched: the service answers the asset default", Run::GoodFetch, std::nullopt, "50", true, 15},
        {"key in neither: stored copy", Run::GoodFetch, std::nullopt, "50", false, 50},
        {"failed fetch: stored copy", Run::FailedFetch, "40", "50", true, 50},
        {"failed fetch, corrupt stored copy: asset default", Run::FailedFetch, "40", "x1", true, 15},
        {"failed fetch, corrupt stored copy, no asset: caller", Run::FailedFetch, "40", "x1", false, 30},
        {"failed fetch, nothing stored: asset default", Run::FailedFetch, "40", std::nullopt, true, 15},
        {"failed fetch, nothing at all: caller", Run::FailedFetch, "40", std::nullopt, false, 30},
        {"before the start: stored copy", Run::NotStarted, "40", "50", true, 50},
        {"before the start, nothing stored: asset default", Run::NotStarted, "40", std::nullopt, true, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        OneRun run;
        // Seeded after the run is made, because its constructor brings a new engine and data
        // folder, and before Initialize, so the copy looks like one from an earlier run.
        if (c.stored) platform::Prefs::SetString("rc_k", *c.stored);
        // The unrelated key keeps the fetched set from being empty, so the rows without a remote
        // value test a missing key and not an empty answer.
        std::map<std::string, std::optional<std::string>> values{{"other", "1"}};
        if (c.remote) values["k"] = *c.remote;
        run.service->SetRemoteValues(values);
        run.service->SetFetchFails(c.run == Run::FailedFetch);
        // A delay without a value means that the fetch doesn't end, so ten frames later the
        // manager is still waiting.
        if (c.run == Run::NotStarted) run.service->SetFetchDelay(std::nullopt);
        std::vector<RemoteParam> defaults;
        if (c.assetDefault) defaults.push_back({"k", Type::Long, "15"});
        RemoteConfigManager* remote = run.Build(defaults, /*withFacade=*/true);
        AnalyticsManager::Initialize();
        remote->Initialize();
        run.Frames(10);
        switch (c.run) {
            case Run::GoodFetch: EXPECT_EQ(RemoteConfigManager::IsInitialized(), true); break;
            case Run::FailedFetch: EXPECT_EQ(RemoteConfigManager::IsInitialized(), false); break;
            case Run::NotStarted: EXPECT_FALSE(RemoteConfigManager::IsInitialized().has_value()); break;
        }
        EXPECT_EQ(RemoteConfigManager::GetLong("k", 30), c.expected);
    }
}

TEST_F(RemoteConfigManagerTest, GoodStartStoresCopiesAndFetchesAnew) {
    remoteService_->SetRemoteValues({{"ad_inters_step", "3"}, {"cf_other_games", "[]"}, {"nulled", std::nullopt}});
    std::thread::id raisedOn;
    int raised = 0;
    // Subscribed before the manager is created, so the count covers the whole start. The thread is
    // noted because subscribers must be called on the thread that runs the frames.
    RemoteConfigManager::OnInitialized.Subscribe([&] {
        ++raised;
        raisedOn = std::this_thread::get_id();
    });
    StartRemote({{"app_pack_start_show_inter", Type::Long, "7"}});
    EXPECT_EQ(RemoteConfigManager::IsInitialized(), true);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(raisedOn, std::this_thread::get_id());
    // A cache age of zero asks for values fetched anew, whatever the service still holds from
    // before.
    EXPECT_EQ(remoteService_->LastCacheAge(), 0.0);
    EXPECT_EQ(platform::Prefs::GetString("rc_ad_inters_step"), "3");
    EXPECT_EQ(platform::Prefs::GetString("rc_cf_other_games"), "[]");
    EXPECT_FALSE(platform::Prefs::HasKey("rc_nulled")) << "a null value is not stored";
    EXPECT_EQ(RemoteConfigManager::GetLong("ad_inters_step"), 3);
    EXPECT_EQ(RemoteConfigManager::GetString("cf_other_games"), "[]");
    // Only one start per run.
    RemoteConfigManager::Instance()->Initialize();
    Frames(5);
    // The second Initialize must not fetch again, so the count stays at 1 after five more frames.
    EXPECT_EQ(remoteService_->FetchCount(), 1);
    bool late = false;
    RemoteConfigManager::Instance()->Initialize([&] { late = true; });
    // No frame runs between the call and this check, so the callback must have been called inside
    // Initialize.
    EXPECT_TRUE(late) << "a subscriber after the end hears the outcome at once";
}

TEST(RemoteConfigManagerRunsTest, FailedStartsEndWithOneErrorLineAndKeepReadsWorking) {
    struct Case {
        const char* label;
        bool analyticsFails, fetchFails, infoMissing;
        const char* error;
    };
    const Case cases[] = {
        {"analytics failed", true, false, false,
         "RemoteConfig: Initialization failed. Reason: Unable to initialize Firebase"},
        {"offline fetch", false, true, false, "RemoteConfig: Initialization failed. Reason: Fetch Failure"},
        {"no fetch information", false, false, true,
         "RemoteConfig: Initialization failed. Reason: Fetch ConfigInfo is null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Made before the run, so that it hears the run's first lines and outlives its shutdown.
        platform::CapturingLogSink log;
        OneRun run;
        if (c.analyticsFails) run.analytics->SetDependencyStatus(platform::AnalyticsService::DependencyStatus::Missing);
        run.service->SetFetchFails(c.fetchFails);
        run.service->SetInfoMissing(c.infoMissing);
        run.service->SetRemoteValues({{"ad_break_active", "false"}});
        RemoteConfigManager* remote = run.Build({{"ad_inters_step", Type::Long, "2"}}, /*withFacade=*/false);
        bool raised = false;
        // Called before analytics is started, so the manager has to wait for it. The callback must
        // come for a failed start too, or code that waits for the outcome would hang.
        remote->Initialize([&] { raised = true; });
        run.firebase->Initialize();
        run.Frames(10);
        EXPECT_EQ(RemoteConfigManager::IsInitialized(), false);
        EXPECT_TRUE(raised);
        EXPECT_EQ(log.Messages(LogLevel::Error).size(), c.analyticsFails ? 2u : 1u);  // + the sink's own line
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
        EXPECT_FALSE(platform::Prefs::HasKey("rc_ad_break_active")) << "nothing stored";
        // The service was given "false" for this key, so true shows that nothing of a failed start
        // reaches the reader. The next line reads the asset's 2, not the caller's 9: a failure
        // leaves the defaults working.
        EXPECT_TRUE(RemoteConfigManager::GetBoolean("ad_break_active", true));
        EXPECT_EQ(RemoteConfigManager::GetLong("ad_inters_step", 9), 2);
    }
}

TEST_F(RemoteConfigManagerTest, FailedActivationStillCountsAsStarted) {
    // The fetch itself succeeds, but the fetched 5 never becomes active. The start still counts as
    // good, and the read gives the asset's 1.
    remoteService_->SetActivateFails(true);
    remoteService_->SetRemoteValues({{"ad_inters_step", "5"}});
    StartRemote({{"ad_inters_step", Type::Long, "1"}});
    EXPECT_EQ(RemoteConfigManager::IsInitialized(), true);
    EXPECT_EQ(RemoteConfigManager::GetLong("ad_inters_step"), 1) << "the service answers with what it holds";
}

TEST_F(RemoteConfigManagerTest, TypedReadsAndConversions) {
    remoteService_->SetRemoteValues({{"yes_flag", "yes"},
                                     {"off_flag", "off"},
                                     {"empty_flag", ""},
                                     {"ad_inters_time_interval", "30.5"}});
    // The stored copy is empty as well as the remote value, so the flag reads the empty text from
    // either source.
    platform::Prefs::SetString("rc_empty_flag", "");
    // Five of these eight rows parse. Spaces around a value and the case of a boolean are ignored,
    // so " -4 " and " TRUE " are kept. "1.5" as a Long, "yes" as a Boolean and "abc" as a Double
    // are dropped. The word "yes" is accepted only when it comes as a live value, as yes_flag
    // shows.
    StartRemote({{"half_even", Type::Double, "2.5"},
                 {"half_odd", Type::Double, "3.5"},
                 {"real_from_long", Type::Long, " -4 "},
                 {"flag_default", Type::Boolean, " TRUE "},
                 {"bad_long", Type::Long, "1.5"},
                 {"bad_bool", Type::Boolean, "yes"},
                 {"bad_double", Type::Double, "abc"},
                 {"text", Type::String, "hello"}});
    EXPECT_TRUE(RemoteConfigManager::GetBoolean("yes_flag", false));
    EXPECT_FALSE(RemoteConfigManager::GetBoolean("off_flag", true));
    EXPECT_FALSE(RemoteConfigManager::GetBoolean("empty_flag", true)) << "the empty text is a false word";
    // The same live text gives 0 here and 30.5 as a double. There is no asset row to fall back on,
    // so the long read ends at the default of a call that names none.
    EXPECT_EQ(RemoteConfigManager::GetLong("ad_inters_time_interval"), 0) << "a fraction is no whole number";
    EXPECT_DOUBLE_EQ(RemoteConfigManager::GetDouble("ad_inters_time_interval"), 30.5);
    // A real default read as a long is rounded, with halves going to the even neighbour: 2.5 gives
    // 2 and 3.5 gives 4. Rounding halves up would give 3 for the first.
    EXPECT_EQ(RemoteConfigManager::GetLong("half_even", 9), 2);
    EXPECT_EQ(RemoteConfigManager::GetLong("half_odd", 9), 4);
    EXPECT_DOUBLE_EQ(RemoteConfigManager::GetDouble("real_from_long", 9), -4.0);
    EXPECT_TRUE(RemoteConfigManager::GetBoolean("flag_default", false));
    EXPECT_EQ(RemoteConfigManager::GetString("text", "x"), "hello");
    // Rows that do not parse for their type are left out: the caller's default serves.
    EXPECT_EQ(RemoteConfigManager::GetLong("bad_long", 7), 7);
    EXPECT_FALSE(RemoteConfigManager::GetBoolean("bad_bool", false));
    EXPECT_DOUBLE_EQ(RemoteConfigManager::GetDouble("bad_double", 1.25), 1.25);
    EXPECT_EQ(RemoteConfigManager::Instance()->ValDefaults().size(), 5u);
    // A key the service does not know, after a good start, is the empty text.
    EXPECT_EQ(RemoteConfigManager::GetString("unknown", "fallback"), "");
}

TEST_F(RemoteConfigManagerTest, BeforeTheStartUnknownTextsGiveTheCallersDefault) {
    // Neither analytics nor the manager is initialized in this test, so the reads have only stored
    // copies, asset rows and the caller's default. An unknown text gives "fallback" here, while
    // after a good start it gives the empty text.
    CreateAnalytics();
    CreateRemote({{"text", Type::String, "asset"}, {"flag", Type::Boolean, "true"}});
    EXPECT_EQ(RemoteConfigManager::GetString("unknown", "fallback"), "fallback");
    EXPECT_EQ(RemoteConfigManager::GetString("text", "fallback"), "asset");
    // A Boolean row is turned into text from its parsed value, so the "true" of the asset comes
    // back as "True".
    EXPECT_EQ(RemoteConfigManager::GetString("flag"), "True");
}

TEST_F(RemoteConfigManagerTest, KitSwitchesReadThroughTheManager) {
    remoteService_->SetRemoteValues({{"ad_banner_active", "false"}});
    StartRemote();
    // The switch is inverted: an active flag of false means that the banner is removed. The flag
    // for inters was not sent, so those stay.
    EXPECT_TRUE(DataSdkManager::IsRemoveBanner());
    EXPECT_FALSE(DataSdkManager::IsRemoveInters());
    EXPECT_EQ(remote_.reads, 0) << "the manager replaced the fixture's fake";
}

TEST(RemoteConfigDefaultSettingsTest, ReadsRowsAndRefusesBadAssetsWhole) {
    // A type may be given by name or by number, and 3 stands for Boolean.
    auto good = RemoteConfigDefaultSettings::FromJsonText(
        R"({"remoteDefaults": [{"key": "a", "type": "Long", "value": "3"}, {"key": "b", "type": 3, "value": "true"}]})",
        "defaults.json");
    ASSERT_TRUE(good.ok());
    EXPECT_EQ(good->remoteDefaults, (std::vector<RemoteParam>{{"a", Type::Long, "3"}, {"b", Type::Boolean, "true"}}));
    struct Case {
        const char* label;
        const char* text;
        const char* fragment;
    };
    // Each message must lead to the fault: the file name for broken JSON, otherwise the field with
    // its row counted from 0. A repeated key is reported at its second row, hence index 1.
    const Case bad[] = {
        {"not JSON", "{", "defaults.json"},
        {"repeated key", R"({"remoteDefaults": [{"key": "a"}, {"key": "a"}]})", "remoteDefaults[1].key"},
        {"unknown type", R"({"remoteDefaults": [{"key": "a", "type": "Int"}]})", "remoteDefaults[0].type"},
        {"value not text", R"({"remoteDefaults": [{"key": "a", "value": 3}]})", "remoteDefaults[0].value"},
        {"unknown field", R"({"remoteDefaults": [{"key": "a", "kind": 1}]})", "unknown key \"kind\""},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.label);
        auto result = RemoteConfigDefaultSettings::FromJsonText(c.text, "defaults.json");
        // One bad row refuses the whole asset; the good rows beside it are not kept.
        ASSERT_FALSE(result.ok());
        EXPECT_NE(result.error().message.find(c.fragment), std::string::npos) << result.error().message;
    }
}

TEST_F(RemoteConfigManagerTest, NoCredentialAndNoShippedDefaultIsStoredAsACopy) {
    // Copies an earlier version stored: both must go.
    platform::Prefs::SetString("rc_app_tiktok_access_token", "old-token");
    // A remote value equal to the shipped default is not stored, and an older copy must be
    // deleted, not just left alone. After a failed fetch the stored copy outranks the asset, so a
    // leftover 9 would hide the shipped 7.
    platform::Prefs::SetString("rc_app_pack_start_show_inter", "9");
    remoteService_->SetRemoteValues({{"app_tiktok_access_token", "tok-remote"},
                                     {"partner_api_key", "k-123"},
                                     {"ad_inters_step", "3"},
                                     {"app_pack_start_show_inter", "7"}});
    // ad_break_active is in the asset but not among the remote values, so a copy of it could only
    // come from writing shipped defaults back to preferences.
    StartRemote({{"app_pack_start_show_inter", Type::Long, "7"}, {"ad_break_active", Type::Boolean, "true"}});
    ASSERT_EQ(RemoteConfigManager::IsInitialized(), true);
    EXPECT_EQ(platform::Prefs::GetString("rc_ad_inters_step"), "3");
    for (const char* key : {"rc_app_tiktok_access_token", "rc_partner_api_key", "rc_app_pack_start_show_inter",
                            "rc_ad_break_active"}) {
        EXPECT_FALSE(platform::Prefs::HasKey(key)) << key;
    }
    // Goes through every preference key, not just the expected ones, so a credential saved under
    // another name would be found too.
    for (const std::string& key : platform::Engine::Current().Settings().Keys()) {
        const std::string value = platform::Prefs::GetString(key);
        EXPECT_EQ(value.find("tok-remote"), std::string::npos) << key;
        EXPECT_EQ(value.find("k-123"), std::string::npos) << key;
    }
    // The live values still answer this run.
    EXPECT_EQ(RemoteConfigManager::GetString("app_tiktok_access_token"), "tok-remote");
    EXPECT_EQ(RemoteConfigManager::GetLong("app_pack_start_show_inter"), 7);
}

}  // namespace
