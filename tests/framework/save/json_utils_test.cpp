/*
 * Checks the conversion of JSON values to compact text and the saving and loading of records
 * through files. Conversion is compared with literal text and then parsed back, so both the format
 * and the content are covered. Loading fills a record the caller already owns: fields found in the
 * file are replaced, absent ones stay, and a failed load changes nothing.
 */
#include "framework/save/json_utils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/scoped_data_folder.h"

namespace {

using platform::Json;
using Tolm::Save::FileUtils;
using Tolm::Save::JsonUtils;

// The defaults differ from the values saved below in every field, so a load that did nothing would
// be noticed.
struct Options {
    int Volume = 5;
    std::string Lang = "en";
    bool Vibrate = true;
};
PLATFORM_JSON_RECORD(Options, Volume, Lang, Vibrate)

TEST(JsonUtilsTest, ConvertToJsonStringWritesCompactTextInKeyOrder) {
    struct Case {
        const char* label;
        Json data;
        std::string plain;
        // The plain text with a backslash put before each quote and each backslash, ready to sit
        // inside another string literal. A quote inside a text is thus escaped twice: \" becomes
        // \\\".
        std::string escaped;
    };
    const std::vector<Case> cases = {
        {"nested", Json{{"a", 1}, {"b", Json::array({true, "x"})}}, R"({"a":1,"b":[true,"x"]})",
         R"({\"a\":1,\"b\":[true,\"x\"]})"},
        {"key order kept", Json{{"z", false}, {"a", -2}}, R"({"z":false,"a":-2})", R"({\"z\":false,\"a\":-2})"},
        {"numbers", Json::array({1.5, 0.1, -3, 18446744073709551615ull}), "[1.5,0.1,-3,18446744073709551615]",
         "[1.5,0.1,-3,18446744073709551615]"},
        {"empty containers", Json{{"l", Json::array()}, {"o", Json::object()}}, R"({"l":[],"o":{}})",
         R"({\"l\":[],\"o\":{}})"},
        {"plain text", Json("hi"), R"("hi")", R"(\"hi\")"},
        // Quotes inside a text are escaped, so the result still parses.
        {"quote in text", Json{{"say", "a\"b"}}, R"({"say":"a\"b"})", R"({\"say\":\"a\\\"b\"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string plain = JsonUtils::ConvertToJsonString(c.data);
        EXPECT_EQ(plain, c.plain);
        EXPECT_EQ(JsonUtils::ConvertToJsonString(c.data, true), c.escaped);
        // Reading the plain form back proves that it is valid JSON and lost nothing, including the
        // largest unsigned 64-bit number among the cases.
        platform::Result<Json> parsed = platform::ParseJson(plain);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, c.data);
    }
}

TEST(JsonUtilsTest, ConvertToJsonStringRefusesMissingValues) {
    // A null is refused even when nested inside an object; it is neither written as null nor left
    // out.
    EXPECT_THROW(JsonUtils::ConvertToJsonString(Json{{"a", nullptr}}), std::invalid_argument);
    EXPECT_THROW(JsonUtils::ConvertToJsonString(Json()), std::invalid_argument);
}

TEST(JsonUtilsTest, SaveJsonAndLoadJsonUpdateAnExistingRecord) {
    platform::ScopedDataFolder folder;
    ASSERT_TRUE(JsonUtils::SaveJson(Options{9, "vi", false}, "options"));

    Options loaded;
    ASSERT_TRUE(JsonUtils::LoadJson(loaded, "options"));
    EXPECT_EQ(loaded.Volume, 9);
    EXPECT_EQ(loaded.Lang, "vi");
    EXPECT_FALSE(loaded.Vibrate);

    // Fields the text lacks keep their values.
    ASSERT_TRUE(FileUtils::WriteToFile("options", R"({"Volume":2})"));
    // Starts with values that differ from the defaults, so keeping "fr" shows that the record is
    // updated in place and not reset first.
    Options partial{7, "fr", false};
    ASSERT_TRUE(JsonUtils::LoadJson(partial, "options"));
    EXPECT_EQ(partial.Volume, 2);
    EXPECT_EQ(partial.Lang, "fr");
}

TEST(JsonUtilsTest, LoadJsonLeavesTheRecordUntouchedOnMissingOrBadText) {
    platform::ScopedDataFolder folder;
    Options options{3, "de", false};

    platform::Status missing = JsonUtils::LoadJson(options, "options");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().code, platform::ErrorCode::NotFound);

    // The second text has a valid Volume before the wrongly typed Lang. Volume must still be 3 and
    // not 1 afterwards, so a load applies either the whole text or none of it.
    for (const char* text : {"{not json", R"({"Volume":1,"Lang":5})"}) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(FileUtils::WriteToFile("options", text));
        platform::Status bad = JsonUtils::LoadJson(options, "options");
        ASSERT_FALSE(bad);
        EXPECT_EQ(bad.error().code, platform::ErrorCode::Parse);
        EXPECT_EQ(options.Volume, 3);
        EXPECT_EQ(options.Lang, "de");
    }
}

}  // namespace
