// The shipped remote defaults file: it must load, keep every row, spell the kit's keys as the code
// does, and hold the start-up values that the game depends on before any fetch has ended.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "platform/asset_root.h"
#include "services/data/sdk_keys.h"
#include "services/remote/remote_config_default_settings.h"
#include "services/remote/remote_config_manager.h"

namespace {

using DefaultValue = RemoteConfigManager::DefaultValue;

RemoteConfigDefaultSettings Shipped() {
    auto loaded = RemoteConfigDefaultSettings::LoadFromFile(
        platform::AssetRoot::Resolve(RemoteConfigDefaultSettings::kDefaultPath));
    EXPECT_TRUE(loaded.ok()) << (loaded.ok() ? "" : loaded.error().message);
    return loaded.ok() ? *loaded : RemoteConfigDefaultSettings{};
}

const DefaultValue* Find(const RemoteConfigManager::Defaults& defaults, std::string_view key) {
    for (const auto& [name, value] : defaults) {
        if (name == key) return &value;
    }
    return nullptr;
}

TEST(RemoteConfigDefaultsFileTest, LoadsWithUniqueKeysAndEveryRowTyped) {
    RemoteConfigDefaultSettings shipped = Shipped();
    ASSERT_FALSE(shipped.remoteDefaults.empty());

    std::set<std::string> keys;
    for (const RemoteParam& row : shipped.remoteDefaults) EXPECT_TRUE(keys.insert(row.key).second) << row.key;

    // A value that does not parse for its type is dropped without an error; none may be.
    RemoteConfigManager::Defaults typed = RemoteConfigManager::BuildDefaults(shipped);
    EXPECT_EQ(typed.size(), shipped.remoteDefaults.size());
    for (const RemoteParam& row : shipped.remoteDefaults) {
        EXPECT_NE(Find(typed, row.key), nullptr) << row.key << " = \"" << row.value << "\" as " << ToString(row.type);
    }
}

TEST(RemoteConfigDefaultsFileTest, StartUpDefaultsHaveTheirTypeAndValue) {
    const RemoteConfigManager::Defaults typed = RemoteConfigManager::BuildDefaults(Shipped());
    struct Case {
        std::string_view key;
        DefaultValue expected;
    };
    const Case cases[] = {
        // Age gate stays off until switched on remotely.
        {"app_age_consent_active", false},
        // Game pacing: strategy 0 with no level threshold; 7 packs before the other strategy.
        {"app_inter_strategy", std::int64_t{0}},
        {"app_pack_start_show_inter", std::int64_t{7}},
        {"app_inter_s0_level_start_show", std::int64_t{-1}},
        // Whole seconds: the kit reads it as an integer, so a real here would be rounded.
        {"ad_inters_time_interval", std::int64_t{0}},
        // Ad formats on unless switched off remotely.
        {"ad_banner_active", true},
        {"ad_inters_active", true},
        {"ad_openad_active", true},
        {"ad_break_active", true},
        {"internet_checker_active", true},
        // Below the threshold, the kit's settings or the popup's own delay serve.
        {"ad_break_time_show", -1.0},
        {"app_age_consent_time_show_submit_btn", -1.0},
        {"ad_banner_coll_time_hide", 0.0},
        // No cross-promotion list: the tile stays hidden.
        {"cf_other_games", std::string()},
    };
    for (const Case& c : cases) {
        const DefaultValue* actual = Find(typed, c.key);
        ASSERT_NE(actual, nullptr) << c.key;
        EXPECT_EQ(*actual, c.expected) << c.key << " is " << platform::RemoteConfigService::DefaultText(*actual)
                                       << " (type index " << actual->index() << ")";
    }
}

TEST(RemoteConfigDefaultsFileTest, KitKeyConstantsHaveRowsAndSettingBackedKeysHaveNone) {
    const RemoteConfigManager::Defaults typed = RemoteConfigManager::BuildDefaults(Shipped());
    for (std::string_view key : {SdkKeys::RemoteConfig::AdBannerActive, SdkKeys::RemoteConfig::AdIntersActive,
                                 SdkKeys::RemoteConfig::AdOpenadActive, SdkKeys::RemoteConfig::AdNativeActive,
                                 SdkKeys::RemoteConfig::AppUnloadUnusedAssetsOnLowMemory}) {
        EXPECT_NE(Find(typed, key), nullptr) << key;
    }
    // An asset default outranks the caller's default, which here is the SPLASH_AD_LOAD_TIMEOUT
    // setting: a row would make that setting dead.
    EXPECT_EQ(Find(typed, "ad_splash_load_time_out"), nullptr);
}

}  // namespace

namespace {

// 200,000 rows (about 10 MB) would be kept and handed to the service at every start: refused
// unread, with one line naming the file and the cap, in --check-data and at start alike.
TEST(RemoteConfigDefaultsFileTest, AFileFarBiggerThanAnyDefaultsIsRefusedUnread) {
    std::string text = R"({"remoteDefaults": [)";
    for (int row = 0; row < 200'000; ++row) {
        if (row > 0) text += ',';
        text += R"({"key": "key_)" + std::to_string(row) + R"(", "type": "Long", "value": "3"})";
    }
    text += "]}";
    auto loaded = RemoteConfigDefaultSettings::FromJsonText(text, "remote_config_defaults.json");
    ASSERT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.error().message.rfind("remote_config_defaults.json: ", 0), 0u) << loaded.error().message;
    EXPECT_NE(loaded.error().message.find("more than the 256 KB a remote defaults file may hold"), std::string::npos)
        << loaded.error().message;
}

}  // namespace
