/*
 * Pins how the kit's settings are read from JSON, from text or from a file, into an SdkSettings
 * value. Reading starts from the defaults and overwrites the keys present, while any bad key,
 * value or encoding refuses the whole text with one message. Parse and ErrorOf wrap the two
 * outcomes, so most tests state only the input and what they expect from it. The remaining tests
 * cover the shipped file, the size limit and a missing file.
 */
#include "services/data/sdk_settings.h"

#include <gtest/gtest.h>

namespace {

using Vexlo::Data::AdNetwork;
using Vexlo::Data::AdShowStatus;

// A failed parse is reported without stopping the test, which goes on with default settings. The
// error is read only on failure, since a successful result has none to give.
SdkSettings Parse(const std::string& text) {
    auto result = SdkSettings::FromJsonText(text, "kit.json");
    EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message);
    return result.ok() ? *result : SdkSettings{};
}

// An unexpected success returns an empty text, so the callers' checks on the message fail as well.
std::string ErrorOf(const std::string& text) {
    auto result = SdkSettings::FromJsonText(text, "kit.json");
    EXPECT_FALSE(result.ok()) << text;
    return result.ok() ? std::string() : result.error().message;
}

TEST(SdkSettingsTest, MissingKeysKeepTheirDefaults) {
    // An empty object is valid input and touches no key, so everything checked below comes from
    // the member defaults. A changed default must be changed here too.
    SdkSettings s = Parse("{}");
    EXPECT_TRUE(s.SDK_AUTO_INIT && s.SDK_AUTO_ATT && s.SDK_AUTO_UMP && s.SDK_AUTO_NOTIFICATION);
    EXPECT_EQ(s.SESSION_TIME_OUT, 0);
    EXPECT_TRUE(s.ANALYTICS_DEBUG_LOG_ENABLE && s.APPSFLYER_DEBUG_LOG_ENABLE && s.AD_DEBUG_LOG_ENABLE);
    EXPECT_FALSE(s.UMP_DEBUG_GEO_ENABLE || s.NETWORK_CHECK_ENABLE || s.FB_DEBUG_LOG_ENABLE || s.TIKTOK_DEBUG_LOG_ENABLE);
    EXPECT_TRUE(s.NETWORK_CHECK_SERVER_ENABLE);
    EXPECT_EQ(s.NETWORK_CHECK_INTERVAL_LOCAL, 1.0f);
    EXPECT_EQ(s.NETWORK_CHECK_INTERVAL_REMOTE, 60.0f);
    EXPECT_EQ(s.BANNER_NETWORK, AdNetwork::None);
    EXPECT_EQ(s.REWARD_NETWORK, AdNetwork::None);
    EXPECT_EQ(s.OVERLAY_CANVAS_ORDER, 500);
    // One below the overlay's order of 500; the two defaults belong together.
    EXPECT_EQ(s.BANNER_COVER_CANVAS_ORDER, 499);
    EXPECT_EQ(s.BANNER_COLL_TIME_SHOW, 30.0f);
    EXPECT_EQ(s.BANNER_COLL_TIME_HIDE, 5.0f);
    EXPECT_EQ(s.BANNER_COVER_COLOR.a, 1.0f);
    EXPECT_EQ(s.BANNER_COVER_COLOR.r, 0.0f);
    EXPECT_EQ(s.BANNER_COLL_BG_COLOR.g, 1.0f);
    EXPECT_EQ(s.BANNER_COLL_AD_IC_COLOR.b, 0.2301886f);
    EXPECT_EQ(s.INTERS_SHOW_EDITOR_STATUS, AdShowStatus::ShowOk);
    EXPECT_TRUE(s.AD_TRACKING_DEFAULT && s.FB_LOG_AD_REVENUE);
    EXPECT_TRUE(s.IS_NOAD_REMOVE_OPENAD && s.IS_NOAD_REMOVE_BANNER && s.IS_NOAD_REMOVE_INTERS && s.IS_NOAD_REMOVE_NATIVE);
    EXPECT_FALSE(s.IS_NOAD_REMOVE_REWARD);
    EXPECT_TRUE(s.APPLOVIN_AD_UNIT.empty() && s.UMP_TEST_DEVICES.empty() && s.PREFS_GEN_KEYS.empty());
}

TEST(SdkSettingsTest, ShippedFileLoadsWithTheHouseAdsConfiguredAndEverythingElseAtItsDefault) {
    // The path starts at the source folder given by the build, so the test does not depend on the
    // working directory.
    auto shipped = SdkSettings::LoadFromFile(std::string(CARDGAME_SOURCE_DIR) + "/" + SdkSettings::kDefaultPath);
    ASSERT_TRUE(shipped.ok()) << shipped.error().message;
    SdkSettings s = *shipped;
    EXPECT_EQ(s.REWARD_NETWORK, AdNetwork::AppLovin);
    ASSERT_EQ(s.APPLOVIN_AD_UNIT.size(), 5u);
    // The ad section (the mediation stand-in's units and the kit's ad widgets) aside, every key
    // keeps its default.
    SdkSettings expected;
    // Only the keys the shipped file sets on purpose are changed here, and the final comparison
    // covers the whole object. A new or edited key in that file therefore fails this test until it
    // is listed here.
    expected.BANNER_NETWORK = expected.INTERS_NETWORK = expected.REWARD_NETWORK = expected.OPENAD_NETWORK =
        AdNetwork::AppLovin;
    expected.AD_AUTO_PRELOAD_ENABLE = true;
    expected.SPLASH_LOADING_LITE_PREFAB = "Sdk/SplashLoadingLite";
    expected.SPLASH_INTERS_NAME = "inter";
    expected.SPLASH_OPENAD_NAME = "open_ad";
    expected.SPLASH_MREC_NAME = "mrec";
    expected.SPLASH_AD_LOAD_TIMEOUT = 5;
    expected.BANNER_COLL_AD_NAME = "mrec";
    expected.ADBREAK_PREFAB = "Sdk/AdBreak";
    expected.ADBREAK_AD_INTER_NAME = "inter";
    expected.ADBREAK_TIME_SHOW = 180;
    // Copied from the loaded file, so the comparison cannot fail on the units; only their count of
    // 5 is checked, above.
    expected.APPLOVIN_AD_UNIT = s.APPLOVIN_AD_UNIT;
    EXPECT_EQ(s, expected);
}

TEST(SdkSettingsTest, ValuesOfEveryKindAreRead) {
    // Enums may be given by name or by number. This is a raw string, so the \r\n in it reaches the
    // parser as JSON escapes.
    SdkSettings s = Parse(R"({
        "SDK_AUTO_UMP": false, "SESSION_TIME_OUT": 600, "NETWORK_CHECK_INTERVAL_LOCAL": 2.5,
        "BANNER_NETWORK": "AppLovin", "INTERS_NETWORK": 3, "REWARD_SHOW_EDITOR_STATUS": "LoadTimeOut",
        "BANNER_COVER_COLOR": [0.5, 0.25, 1, 0.75], "UMP_TEST_DEVICES": ["a", "b"],
        "PREFS_GEN_KEYS": "k1\r\nk2",
        "APPLOVIN_AD_UNIT": [{"Name": "inter", "AdUnitIdAndroid": "x1", "Type": "Interstitial",
                              "MaxRetryAttempts": 6, "Position": "Custom", "X": 10, "Y": 20.5}]
    })");
    EXPECT_FALSE(s.SDK_AUTO_UMP);
    EXPECT_EQ(s.SESSION_TIME_OUT, 600);
    EXPECT_EQ(s.NETWORK_CHECK_INTERVAL_LOCAL, 2.5f);
    EXPECT_EQ(s.BANNER_NETWORK, AdNetwork::AppLovin);
    // The number 3 here and the name "AppLovin" above lead to the same enum value, so renumbering
    // the enum would change the meaning of files that use numbers.
    EXPECT_EQ(s.INTERS_NETWORK, AdNetwork::AppLovin);
    EXPECT_EQ(s.REWARD_SHOW_EDITOR_STATUS, AdShowStatus::LoadTimeOut);
    EXPECT_EQ(s.BANNER_COVER_COLOR.g, 0.25f);
    EXPECT_EQ(s.BANNER_COVER_COLOR.a, 0.75f);
    EXPECT_EQ(s.UMP_TEST_DEVICES, (std::vector<std::string>{"a", "b"}));
    // The escapes have become a real carriage return and line feed, and the text is kept as it is,
    // not split or normalised.
    EXPECT_EQ(s.PREFS_GEN_KEYS, "k1\r\nk2");
    ASSERT_EQ(s.APPLOVIN_AD_UNIT.size(), 1u);
    const auto& unit = s.APPLOVIN_AD_UNIT[0];
    EXPECT_EQ(unit.Name, "inter");
    EXPECT_EQ(unit.Type, Vexlo::Data::AdUnitType::Interstitial);
    EXPECT_EQ(unit.MaxRetryAttempts, 6);
    EXPECT_EQ(unit.Position, Vexlo::Data::AdUnitPosition::Custom);
    EXPECT_EQ(unit.Y, 20.5f);
    EXPECT_TRUE(unit.IsAutoOptimizePos) << "a unit's missing fields keep their defaults too";
}

TEST(SdkSettingsTest, BadFilesAreRefusedWholeWithOneErrorNamingFileAndKey) {
    struct Case {
        const char* text;
        const char* mustMention;
    };
    // Names must match exactly, so "Applovin" and the misspelt "SDK_AUTO_INT" are errors, not
    // ignored. 1e39 fits a double but exceeds the float maximum of about 3.4e38, so the settings
    // code can name its key; 1e400 does not even fit a double, and only the file name is expected.
    // List positions and colour channels count from 0. The UTF-8 position counts bytes of the
    // whole text from 1: 25 up to the opening quote, then "ad", so the bad byte is number 28.
    const Case cases[] = {
        {R"({"SDK_AUTO_INIT": true,)", "kit.json"},
        {R"([1, 2])", "expected an object"},
        {R"({"SDK_AUTO_INIT": "yes"})", "SDK_AUTO_INIT"},
        {R"({"SESSION_TIME_OUT": 1.5})", "SESSION_TIME_OUT"},
        {R"({"SESSION_TIME_OUT": 99999999999})", "out of range"},
        {R"({"SDK_AUTO_INT": true})", "SDK_AUTO_INT: not a known setting"},
        {R"({"BANNER_NETWORK": "Applovin"})", "BANNER_NETWORK: unknown value \"Applovin\""},
        {R"({"BANNER_NETWORK": 9})", "BANNER_NETWORK"},
        {R"({"BANNER_COVER_COLOR": [1, 1, 1]})", "BANNER_COVER_COLOR"},
        {R"({"UMP_TEST_DEVICES": ["a", 2]})", "UMP_TEST_DEVICES"},
        {R"({"APPLOVIN_AD_UNIT": [{"Name": "a"}, {"Nmae": "b"}]})", "APPLOVIN_AD_UNIT: [1].Nmae"},
        {R"({"APPLOVIN_AD_UNIT": [{"Type": "Video"}]})", "APPLOVIN_AD_UNIT: [0].Type"},
        // Beyond float range would load as infinity.
        {R"({"BANNER_COLL_TIME_SHOW": 1e39})", "BANNER_COLL_TIME_SHOW: the number 1e+39 is out of range for a float"},
        {R"({"BANNER_COLL_TIME_HIDE": -1e39})", "BANNER_COLL_TIME_HIDE: the number -1e+39 is out of range"},
        {R"({"BANNER_COVER_COLOR": [0, 1e39, 0, 1]})", "BANNER_COVER_COLOR: channel 1: the number 1e+39 is out of range"},
        {R"({"APPLOVIN_AD_UNIT": [{"X": 1e300}]})", "APPLOVIN_AD_UNIT: [0].X: the number 1e+300 is out of range"},
        {R"({"BANNER_COLL_TIME_SHOW": 1e400})", "kit.json"},
        {R"({"BANNER_COVER_COLOR": [1e39, 0, 0, 1]})", "BANNER_COVER_COLOR: channel 0: the number 1e+39 is out of range"},
        {R"({"BANNER_COLL_BG_COLOR": [0, 0, 0, -1e39]})", "BANNER_COLL_BG_COLOR: channel 3"},
        // Texts that are not UTF-8: a lone byte, an overlong form, an encoded surrogate, an escaped lone surrogate.
        {"{\"BANNER_COLL_AD_NAME\": \"ad\xff\"}", "BANNER_COLL_AD_NAME: the text is not valid UTF-8 (byte 28)"},
        {"{\"SDK_AUTO_INIT\": true, \"SPLASH_INTERS_NAME\" : \"\xc0\xaf\"}", "SPLASH_INTERS_NAME: the text is not valid UTF-8"},
        {"{\"ADBREAK_AD_INTER_NAME\": \"\xed\xa0\x80\"}", "ADBREAK_AD_INTER_NAME: the text is not valid UTF-8"},
        {R"({"BANNER_COLL_AD_NAME": "\udc00"})", "surrogate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string message = ErrorOf(c.text);
        // A search backwards from position 0 can match only at the start, so this demands the file
        // name as a prefix.
        EXPECT_EQ(message.rfind("kit.json: ", 0), 0u) << message;
        EXPECT_NE(message.find(c.mustMention), std::string::npos) << message;
    }
}

TEST(SdkSettingsTest, ATextFarBiggerThanAnyKitSettingsIsRefusedUnread) {
    // Units are added until the text passes the limit and the list is then closed properly, so the
    // JSON is well formed and its size is the only reason to refuse it.
    std::string text = R"({"APPLOVIN_AD_UNIT": [)";
    while (text.size() <= SdkSettings::kMaxTextBytes) text += R"({"Name": "unit"},)";
    text += R"({"Name": "last"}]})";
    const std::string message = ErrorOf(text);
    EXPECT_EQ(message.rfind("kit.json: ", 0), 0u) << message;
    // The 256 KB is spelt out here while the loop uses the constant, so a new limit means changing
    // this text too.
    EXPECT_NE(message.find("bytes, more than the 256 KB a kit settings file may hold"), std::string::npos) << message;
}

TEST(SdkSettingsTest, MissingFileIsNotFound) {
    // A missing file has its own error code, so callers can tell it from a file with bad content;
    // the message still names the path.
    auto result = SdkSettings::LoadFromFile("/nonexistent/kit.json");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().code, platform::ErrorCode::NotFound);
    EXPECT_NE(result.error().message.find("/nonexistent/kit.json"), std::string::npos);
}

} // namespace
