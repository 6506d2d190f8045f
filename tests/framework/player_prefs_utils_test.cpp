/*
 * Stores typed values through the preference helpers and checks both the raw text they leave and
 * the values they read back. Each test gets its own in-memory store, bound as the active
 * preferences for the fixture's lifetime, so text can also be planted directly to imitate old or
 * damaged data. Reads fall back to the caller's default when a key is absent or its text cannot be
 * used, and they leave the stored text alone.
 */
#include "framework/save/player_prefs_utils.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/capturing_log_sink.h"
#include "platform/memory_settings_store.h"
#include "platform/prefs.h"

namespace {

using platform::Color;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;
using platform::Vector4;
using Tolm::Save::PlayerPrefsUtils;

// The record used for objects, lists and dictionaries. Its ToString supplies the dictionary key,
// its member initialisers fill whatever the stored JSON leaves out, and its equality lets whole
// records be compared.
struct Shelf {
    std::string ID;
    int Rarity = 0;
    std::vector<int> Cards;
    std::string ToString() const { return ID; }
    bool operator==(const Shelf&) const = default;
};
PLATFORM_JSON_RECORD(Shelf, ID, Rarity, Cards)

enum class Mode { Off = 0, Daily = 3 };

class PlayerPrefsUtilsTest : public testing::Test {
protected:
    // The marker makes an absent key differ from one that holds an empty string.
    std::string Stored(const char* key) const { return store.GetString(key, "<missing>"); }

    // The store must come before the binding that refers to it, so that it is built first and
    // destroyed last.
    platform::MemorySettingsStore store;
    platform::ScopedPrefsBinding binding{store};
};

TEST_F(PlayerPrefsUtilsTest, StoredFormsAreCompactJsonAndEverySetSaves) {
    const Shelf shelf{"7", 2, {1, 2}};
    PlayerPrefsUtils::SetVector2("v2", Vector2(1.5f, -2.0f));
    PlayerPrefsUtils::SetVector3("v3", Vector3(0.1f, 0.0f, 3.0f));
    PlayerPrefsUtils::SetVector4("v4", Vector4(1, 2, 3, 4));
    PlayerPrefsUtils::SetColor("c", Color(1.0f, 0.5f, 0.25f, 0.0f));
    PlayerPrefsUtils::SetQuaternion("q", Quaternion(0, 0, 0, 1));
    PlayerPrefsUtils::SetObject("record", shelf);
    PlayerPrefsUtils::SetList<Shelf>("list", {shelf, Shelf{"9", 0, {}}});
    PlayerPrefsUtils::SetList<Shelf>("empty", {});
    PlayerPrefsUtils::SetEnum("mode", Mode::Daily);
    // Nine setters ran, so nine saves means one per call, the empty list included.
    EXPECT_EQ(store.SaveCount(), 9);

    EXPECT_EQ(Stored("v2"), R"({"x":1.5,"y":-2.0})");
    // Floats are written in their shortest form, 0.1 and not the digits of its widened double, and
    // whole numbers keep a ".0".
    EXPECT_EQ(Stored("v3"), R"({"x":0.1,"y":0.0,"z":3.0})");
    EXPECT_EQ(Stored("v4"), R"({"x":1.0,"y":2.0,"z":3.0,"w":4.0})");
    EXPECT_EQ(Stored("c"), R"({"r":1.0,"g":0.5,"b":0.25,"a":0.0})");
    EXPECT_EQ(Stored("q"), R"({"x":0.0,"y":0.0,"z":0.0,"w":1.0})");
    EXPECT_EQ(Stored("record"), R"({"ID":"7","Rarity":2,"Cards":[1,2]})");
    // A list is wrapped in an object with one "list" member, so the top level is an object here as
    // well.
    EXPECT_EQ(Stored("list"), R"({"list":[{"ID":"7","Rarity":2,"Cards":[1,2]},{"ID":"9","Rarity":0,"Cards":[]}]})");
    EXPECT_EQ(Stored("empty"), R"({"list":[]})");

    // And they read back to the same values.
    EXPECT_EQ(PlayerPrefsUtils::GetVector3("v3"), Vector3(0.1f, 0.0f, 3.0f));
    EXPECT_EQ(PlayerPrefsUtils::GetColor("c").g, 0.5f);
    EXPECT_EQ(PlayerPrefsUtils::GetObject<Shelf>("record"), shelf);
    EXPECT_EQ(PlayerPrefsUtils::GetEnum<Mode>("mode"), Mode::Daily);
    EXPECT_EQ(store.SaveCount(), 9);  // getters never save
}

TEST_F(PlayerPrefsUtilsTest, MissingKeysGiveTheDefaults) {
    // The quaternion's default is the identity, while the vectors and the colour default to zeros.
    EXPECT_EQ(PlayerPrefsUtils::GetQuaternion("none"), Quaternion(0, 0, 0, 1));
    const Color color = PlayerPrefsUtils::GetColor("none");
    // Comparing channel by channel covers alpha too: the default colour is fully transparent.
    EXPECT_EQ((std::vector<float>{color.r, color.g, color.b, color.a}), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_EQ(PlayerPrefsUtils::GetVector2("none"), Vector2(0, 0));
    EXPECT_EQ(PlayerPrefsUtils::GetVector2("none", Vector2(3, 4)), Vector2(3, 4));
    EXPECT_TRUE(PlayerPrefsUtils::GetList<Shelf>("none").empty());
    EXPECT_EQ(PlayerPrefsUtils::GetEnum<Mode>("none"), Mode::Off);
    EXPECT_FALSE(store.HasKey("none"));  // reading stores nothing
}

TEST_F(PlayerPrefsUtilsTest, ListsComeBackAsNewCopies) {
    const std::vector<Shelf> fallback = {Shelf{"1", 1, {5}}};
    std::vector<Shelf> fromDefault = PlayerPrefsUtils::GetList<Shelf>("shelves", fallback);
    EXPECT_EQ(fromDefault, fallback);
    // Different storage shows that the default is copied, so a caller may edit the result without
    // touching the fallback.
    EXPECT_NE(fromDefault.data(), fallback.data());

    std::vector<Shelf> saved = {Shelf{"4", 3, {}}, Shelf{"5", 4, {9, 9}}};
    PlayerPrefsUtils::SetList("shelves", saved);
    std::vector<Shelf> back = PlayerPrefsUtils::GetList<Shelf>("shelves", fallback);
    EXPECT_EQ(back, saved);
    back[0].ID = "changed";
    // The edit above changed only the caller's copy; a fresh read still gives the saved ID.
    EXPECT_EQ(PlayerPrefsUtils::GetList<Shelf>("shelves")[0].ID, "4");
}

TEST_F(PlayerPrefsUtilsTest, BoolsAreTheIntegersOneAndZero) {
    EXPECT_FALSE(PlayerPrefsUtils::GetBool("flag"));
    EXPECT_TRUE(PlayerPrefsUtils::GetBool("flag", true));
    PlayerPrefsUtils::SetBool("flag", true);
    // The default of -1 sets a stored value apart from an absent key.
    EXPECT_EQ(store.GetInt("flag", -1), 1);
    EXPECT_EQ(store.SaveCount(), 1);
    EXPECT_TRUE(PlayerPrefsUtils::GetBool("flag", false));
    store.SetInt("flag", 2);
    // Only 1 reads as true. The key exists, so the default of true does not apply and 2 gives
    // false.
    EXPECT_FALSE(PlayerPrefsUtils::GetBool("flag", true));
    PlayerPrefsUtils::SetBool("flag", false);
    EXPECT_EQ(store.GetInt("flag", -1), 0);
}

TEST_F(PlayerPrefsUtilsTest, CorruptStoredTextIsLoggedAndKept) {
    struct Case {
        const char* text;
    };
    const std::vector<Case> cases = {
        {R"({"list":[{"ID":"7")"},         // cut short
         {"not json"},                     // not JSON at all
         {R"({"list":5})"},                // JSON of the wrong shape
         {R"({"list":[{"Rarity":"x"}]})"},  // a member of the wrong type
    };
    const std::vector<Shelf> fallback = {Shelf{"d", 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new sink for each case, so an error logged for an earlier text cannot satisfy this
        // one.
        platform::CapturingLogSink log;
        store.SetString("shelves", c.text);
        EXPECT_EQ(PlayerPrefsUtils::GetList<Shelf>("shelves", fallback), fallback);
        // The failed read must not overwrite the text with the default.
        EXPECT_EQ(store.GetString("shelves"), c.text);
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "\"shelves\""));
    }
    platform::CapturingLogSink log;
    store.SetString("v", R"({"x":"left"})");
    EXPECT_EQ(PlayerPrefsUtils::GetVector2("v", Vector2(7, 8)), Vector2(7, 8));
    // One failed read logs exactly one error, even for a wrong type inside a vector.
    EXPECT_EQ(log.Messages(platform::LogLevel::Error).size(), 1u);
}

TEST_F(PlayerPrefsUtilsTest, AStoredFloatBeyondFloatRangeIsRefusedNamingKeyMemberAndReason) {
    platform::CapturingLogSink log;
    // 1e39 is a valid double but exceeds the largest float, about 3.4e38. The whole colour is
    // refused: the good r, b and a are dropped for the default too.
    store.SetString("tint", R"({"r":1,"g":1e39,"b":0,"a":1})");
    EXPECT_EQ(PlayerPrefsUtils::GetColor("tint", platform::Color(0.5f, 0.5f, 0.5f, 1)), platform::Color(0.5f, 0.5f, 0.5f, 1));
    // The limit holds for large negative numbers as well.
    store.SetString("at", R"({"x":-1e300,"y":0,"z":0})");
    EXPECT_EQ(PlayerPrefsUtils::GetVector3("at", Vector3(1, 2, 3)), Vector3(1, 2, 3));
    const std::vector<std::string> errors = log.Messages(platform::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("\"tint\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("member \"g\": the number 1e+39 is out of range for a float"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("member \"x\""), std::string::npos) << errors[1];
    // The largest float itself still reads.
    store.SetString("big", R"({"x":3.4028235e38,"y":0})");
    // The upper bound is inclusive.
    EXPECT_EQ(PlayerPrefsUtils::GetVector2("big").x, 3.4028235e38f);
}

TEST_F(PlayerPrefsUtilsTest, MissingRecordMembersKeepTheTypesDefaults) {
    store.SetString("record", R"({"ID":"3"})");
    // The key exists, so the caller's default plays no part: Rarity becomes the type's 0, not 9,
    // and Cards is empty, not {1}.
    EXPECT_EQ(PlayerPrefsUtils::GetObject<Shelf>("record", Shelf{"x", 9, {1}}), (Shelf{"3", 0, {}}));
    store.SetString("v", R"({"y":2})");
    EXPECT_EQ(PlayerPrefsUtils::GetVector3("v"), Vector3(0, 2, 0));
}

TEST_F(PlayerPrefsUtilsTest, DictionariesKeepOnlyTheirValues) {
    // The keys "first" and "second" are not written. On reading, each key is rebuilt from its
    // value, giving "10" and "20".
    const std::map<std::string, Shelf> stored = {{"first", Shelf{"10", 1, {}}}, {"second", Shelf{"20", 2, {}}}};
    PlayerPrefsUtils::SetDictionary("dict", stored);
    EXPECT_EQ(Stored("dict"), R"({"list":[{"ID":"10","Rarity":1,"Cards":[]},{"ID":"20","Rarity":2,"Cards":[]}]})");
    const auto back = PlayerPrefsUtils::GetDictionary<Shelf>("dict");
    const std::map<std::string, Shelf> expected = {{"10", Shelf{"10", 1, {}}}, {"20", Shelf{"20", 2, {}}}};
    EXPECT_EQ(back, expected);

    // Dictionaries and lists share one stored form, so a list can plant two values with the same
    // key. Reading them as a dictionary throws; neither value silently wins.
    PlayerPrefsUtils::SetList<Shelf>("dict", {Shelf{"1", 0, {}}, Shelf{"1", 5, {}}});
    EXPECT_THROW(PlayerPrefsUtils::GetDictionary<Shelf>("dict"), std::invalid_argument);
    EXPECT_TRUE(PlayerPrefsUtils::GetDictionary<int>("missing").empty());
}

}  // namespace
