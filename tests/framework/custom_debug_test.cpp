/*
 * Checks the text and the level of each line that CustomDebug writes, and that it does no work
 * while switched off. The switch, CustomDebug::isLog, is static and so shared by all tests. Each
 * test that expects output turns it on, and the fixture turns it off again when it is destroyed.
 * The fixture's sink collects the lines that the tests compare.
 */
#include "framework/custom_debug.h"

#include <gtest/gtest.h>

#include <map>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/capturing_log_sink.h"

namespace {

using platform::LogLevel;
using Tolm::CustomDebug;

// Counts how often it is turned into JSON, to show that a silent logger never serialises.
struct Probe {
    int value = 3;
};
// Shared by the tests, so the one that reads it sets it to zero first.
int probeSerialisations = 0;
// Found by argument-dependent lookup, so it has to stay in the same namespace as Probe.
void to_json(platform::Json& json, const Probe& probe) {
    ++probeSerialisations;
    json = platform::Json{{"value", probe.value}};
}

class CustomDebugTest : public testing::Test {
protected:
    // Done in the destructor so that it also happens when a failed ASSERT ends a test early.
    ~CustomDebugTest() override { CustomDebug::isLog = false; }
    platform::CapturingLogSink log;
};

TEST_F(CustomDebugTest, SilentWhileSwitchedOff) {
    ASSERT_FALSE(CustomDebug::isLog);
    probeSerialisations = 0;
    CustomDebug::Log("a");
    CustomDebug::Log("title", "a");
    CustomDebug::LogWarring("a");
    CustomDebug::LogError("a");
    CustomDebug::LogSerializeObject(Probe{});
    CustomDebug::LogSerializeObjects(std::vector<Probe>(2));
    CustomDebug::LogException(std::runtime_error("boom"));
    CustomDebug::PauseEditor();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(probeSerialisations, 0);
}

TEST_F(CustomDebugTest, WritesPrefixedLinesAtTheirLevels) {
    CustomDebug::isLog = true;
    CustomDebug::Log("User win!");
    CustomDebug::Log(nullptr);
    CustomDebug::Log(std::optional<int>{});
    CustomDebug::Log("Path File", "/data/save.json");
    CustomDebug::Log(42);
    CustomDebug::LogWarring(true);
    CustomDebug::LogError(1.5f);
    CustomDebug::PauseEditor();
    // Holds the Info lines only, so the warning and the error are missing from the sequence. A
    // null pointer and an empty optional leave nothing after the prefix, and a title becomes part
    // of the prefix.
    const std::vector<std::string> info = {"_Log: User win!", "_Log: ", "_Log: ",
                                           "_Log_Path File: /data/save.json", "_Log: 42", "_Log: Pause Editor"};
    EXPECT_EQ(log.Messages(LogLevel::Info), info);
    EXPECT_EQ(log.Messages(LogLevel::Warning), std::vector<std::string>{"_LogWarring: True"});
    EXPECT_EQ(log.Messages(LogLevel::Error), std::vector<std::string>{"_LogError: 1.5"});
}

TEST_F(CustomDebugTest, NumbersAreWrittenInTheGeneralFormat) {
    CustomDebug::isLog = true;
    CustomDebug::Log(100000.0);
    CustomDebug::Log(0.0001);
    CustomDebug::Log(0.000015);
    CustomDebug::Log(-60.0);
    CustomDebug::Log(123456789012345.0);
    CustomDebug::Log(1e15);
    CustomDebug::Log(0.1f);
    CustomDebug::Log(1234567.0f);
    CustomDebug::Log(123456789.0f);
    // A double keeps plain digits at 123456789012345 and turns to an exponent at 1E+15; small
    // values turn between 0.0001 and 0.000015. A float turns earlier: 1234567 is plain, but
    // 123456789 is not, and it keeps the eight digits that identify the float. 0.1f prints as 0.1
    // because it is not widened to double first.
    const std::vector<std::string> info = {"_Log: 100000", "_Log: 0.0001",          "_Log: 1.5E-05",
                                           "_Log: -60",    "_Log: 123456789012345", "_Log: 1E+15",
                                           "_Log: 0.1",    "_Log: 1234567",         "_Log: 1.2345679E+08"};
    EXPECT_EQ(log.Messages(LogLevel::Info), info);
}

TEST_F(CustomDebugTest, SerialisesIndentedOrOneCompactLinePerElement) {
    CustomDebug::isLog = true;
    CustomDebug::LogSerializeObject(Probe{5});
    CustomDebug::LogSerializeObjects(std::vector<Probe>{Probe{1}, Probe{2}});
    CustomDebug::LogException(std::runtime_error("boom"));
    const std::vector<std::string> info = {"{\n  \"value\": 5\n}", "{\"value\":1}", "{\"value\":2}"};
    EXPECT_EQ(log.Messages(LogLevel::Info), info);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "boom"));
}

TEST_F(CustomDebugTest, SerialisingInvalidUtf8ReplacesItInsteadOfThrowing) {
    CustomDebug::isLog = true;
    // \xC3 opens a two-byte UTF-8 sequence that the string never finishes, and \xFF can occur
    // nowhere in UTF-8.
    const std::map<std::string, std::string> record{{"name", "caf\xC3"}};
    EXPECT_NO_THROW(CustomDebug::LogSerializeObject(record));
    EXPECT_NO_THROW(CustomDebug::LogSerializeObjects(std::vector<std::string>{"ok", "bad\xFF"}));
    const std::vector<std::string> info = log.Messages(LogLevel::Info);
    // One line for the map and one for each of the two strings; the indexing below relies on this
    // count.
    ASSERT_EQ(info.size(), 3u);
    EXPECT_EQ(info[0], "{\n  \"name\": \"caf\xEF\xBF\xBD\"\n}");  // U+FFFD in place of the bad byte
    EXPECT_EQ(info[2], "\"bad\xEF\xBF\xBD\"");
}

}  // namespace
