// Typed values stored as JSON texts in the stored settings.

#include "services/utils/sdk_player_prefs_extra.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/prefs.h"
#include "services/utils/sdk_encryption_utils.h"

namespace {

// The macro generates the JSON conversions with the member names as keys. Its reader throws when a
// key is absent, so a stored object must hold both fields to be read.
struct Profile {
    std::string name;
    int level = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Profile, name, level)
};

TEST(SdkPlayerPrefsExtraTest, ValuesComeBackWithTheirStoredForms) {
    platform::Engine engine;
    EXPECT_TRUE(SdkPlayerPrefsExtra::GetBool("flag", true));
    SdkPlayerPrefsExtra::SetBool("flag", false);
    EXPECT_FALSE(SdkPlayerPrefsExtra::GetBool("flag", true));
    // The flag is stored as an integer; the default of -1 tells a stored false from a key that was
    // never written.
    EXPECT_EQ(platform::Prefs::GetInt("flag", -1), 0);

    SdkPlayerPrefsExtra::SetVector3("spawn", {1.5f, -2, 3});
    // Compared as parsed JSON, so key order and number spelling in the stored text do not matter.
    EXPECT_EQ(nlohmann::json::parse(platform::Prefs::GetString("spawn")), (nlohmann::json{{"x", 1.5}, {"y", -2}, {"z", 3}}));
    const platform::Vector3 spawn = SdkPlayerPrefsExtra::GetVector3("spawn");
    EXPECT_EQ(spawn.x, 1.5f);
    EXPECT_EQ(spawn.z, 3.f);
    EXPECT_EQ(SdkPlayerPrefsExtra::GetColor("tint").a, 0.f);  // all four channels 0 when missing
    EXPECT_EQ(SdkPlayerPrefsExtra::GetQuaternion("turn").w, 1.f);  // identity

    EXPECT_TRUE(SdkPlayerPrefsExtra::GetList<std::string>("names").empty());
    SdkPlayerPrefsExtra::SetList<std::string>("names", {"a", "b"});
    // A list is wrapped in an object under the key "list". This exact text is the stored form, so
    // changing it would leave already saved lists unreadable.
    EXPECT_EQ(platform::Prefs::GetString("names"), R"({"list":["a","b"]})");
    EXPECT_EQ(SdkPlayerPrefsExtra::GetList<std::string>("names"), (std::vector<std::string>{"a", "b"}));

    SdkPlayerPrefsExtra::SetObject("profile", Profile{"Ann", 7});
    EXPECT_EQ(SdkPlayerPrefsExtra::GetObject<Profile>("profile").level, 7);
    EXPECT_EQ(SdkPlayerPrefsExtra::Get<Profile>("missing", Profile{"Bo", 2}).name, "Bo");
}

TEST(SdkPlayerPrefsExtraTest, ADamagedValueReadsAsTheDefault) {
    platform::Engine engine;
    // The texts are, in turn, broken JSON, a wrong root type, a wrong field type and a "list" that
    // is no array. Each must give the caller's default for all three kinds of read, without an
    // exception escaping.
    for (const char* text : {"{not json", "[1,2]", R"({"x":"a","y":1})", R"({"list":5})"}) {
        SCOPED_TRACE(text);
        platform::Prefs::SetString("v", text);
        EXPECT_EQ(SdkPlayerPrefsExtra::GetVector2("v", {4, 5}).x, 4.f);
        EXPECT_EQ(SdkPlayerPrefsExtra::GetList<int>("v", {9}), std::vector<int>{9});
        EXPECT_EQ(SdkPlayerPrefsExtra::Get<Profile>("v", Profile{"d", 1}).name, "d");
    }
}

TEST(SdkEncryptionUtilsTest, Md5NamesAre32LowerCaseHexDigits) {
    EXPECT_EQ(SdkEncryptionUtils::GenerateMD5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(SdkEncryptionUtils::GenerateMD5("https://example.org/icon.jpg"),
              SdkEncryptionUtils::GenerateMD5("https://example.org/icon.jpg"));
    // The standard MD5 digest of "abc"; its second byte, 01, also shows that leading zeros are
    // kept, without which names would come out shorter than 32 digits.
    EXPECT_EQ(SdkEncryptionUtils::GenerateMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
