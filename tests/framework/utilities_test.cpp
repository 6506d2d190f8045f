/*
 * Checks small helpers for parsing ids, arithmetic, letter case, hashing and pointer input. The
 * first three are called with plain values, hashing is also checked through its log output, and
 * the pointer helpers need a running engine because their answers change from frame to frame.
 */
#include "framework/utils/utilities.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/custom_debug.h"
#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/input/input.h"

namespace {

using Tolm::Utils::Utilities;

TEST(UtilitiesTest, ConvertIdParsesDecimalOrGivesOne) {
    // Surrounding whitespace and a single sign are accepted; anything else left over makes the
    // whole text invalid, and the result is then 1. The last two rows straddle the 32-bit limit:
    // 2147483647 is kept, one more gives 1. Callers cannot tell a failed parse from a real id of
    // 1.
    const std::vector<std::pair<std::string, int32_t>> cases = {
        {"12", 12},   {" 7 ", 7},  {"\t-3\n", -3},     {"+5", 5}, {"x1", 1},
        {"", 1},      {"1", 1},    {"1.0", 1},         {"12a", 1}, {"+-5", 1},
        {"- 5", 1},   {"2147483647", 2147483647},      {"2147483648", 1},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE("id '" + text + "'");
        EXPECT_EQ(Utilities::ConvertID(text), expected);
    }
}

TEST(UtilitiesTest, GcdCountsDownFromTheSmaller) {
    EXPECT_EQ(Utilities::GCD(12, 18), 6);
    EXPECT_EQ(Utilities::GCD(7, 13), 1);
    // With a zero argument the result is 1.
    EXPECT_EQ(Utilities::GCD(0, 6), 1);
    EXPECT_EQ(Utilities::GCD(5, 5), 5);
}

TEST(UtilitiesTest, CharToLowerOnlyChangesAsciiCapitals) {
    EXPECT_EQ(Utilities::CharToLower('A'), 'a');
    EXPECT_EQ(Utilities::CharToLower('Z'), 'z');
    EXPECT_EQ(Utilities::CharToLower('a'), 'a');
    // '@' and '[' are the ASCII neighbours of 'A' and 'Z', so they catch a range that is one too
    // wide.
    EXPECT_EQ(Utilities::CharToLower('@'), '@');
    EXPECT_EQ(Utilities::CharToLower('['), '[');
}

TEST(UtilitiesTest, Md5OfAsciiBytesIsLoggedUnderItsTitle) {
    // The sink has to exist before the hash is computed in order to receive the message.
    platform::CapturingLogSink log;
    Tolm::CustomDebug::isLog = true;
    EXPECT_EQ(Utilities::CalculateMD5Hash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Non-ASCII characters are hashed as '?'.
    EXPECT_EQ(Utilities::CalculateMD5Hash("\xC3\xA9"), Utilities::CalculateMD5Hash("?"));
    // The switch is shared state and is turned off again so that later tests do not log.
    Tolm::CustomDebug::isLog = false;
    EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "_Log_CalculateMD5Hash: 900150983cd24fb0d6963f7d28e17f72"));
}

TEST(UtilitiesTest, PointerHelpersFollowTheFirstTouchOrThePrimaryButton) {
    platform::Engine engine;
    platform::InputState& input = platform::Input::State();
    EXPECT_EQ(Utilities::MousePosition(), platform::Vector2(0, 0));
    EXPECT_TRUE(Utilities::MouseNone());

    input.SetMousePosition({50, 60});
    input.PressMouseButton(0);
    EXPECT_TRUE(Utilities::MouseDown());
    EXPECT_FALSE(Utilities::MouseNone());
    EXPECT_EQ(Utilities::MousePosition(), platform::Vector2(0, 0));  // only touches give a position
    // A press counts as down only in the frame it happens, so one step clears it.
    engine.Step(0.02);
    EXPECT_FALSE(Utilities::MouseDown());
    input.ReleaseMouseButton(0);
    EXPECT_TRUE(Utilities::MouseUp());
    engine.Step(0.02);

    // The touch id is 3, showing that the helpers do not depend on an id of 0.
    input.TouchDown(3, {10, 20});
    EXPECT_TRUE(Utilities::MouseDown());
    EXPECT_EQ(Utilities::MousePosition(), platform::Vector2(10, 20));
    EXPECT_FALSE(Utilities::MouseNone());
    engine.Step(0.02);
    input.TouchUp(3, {10, 20});
    EXPECT_TRUE(Utilities::MouseUp());
}

}  // namespace
