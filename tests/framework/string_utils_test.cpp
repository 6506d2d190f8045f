/*
 * Covers text helpers for spreadsheet cells, short number names, cutting, splitting and random
 * strings. The cell converters keep only digits, "." and "-", parse what is left, and return -999
 * with a logged warning when it is no number. GetNumbersFromString reports failures on standard
 * output instead, so its test captures that stream. Lengths are counted in characters, not bytes,
 * which the tests check with two-byte letters.
 */
#include "framework/utils/string_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/capturing_log_sink.h"
#include "platform/engine.h"

namespace {

using Tolm::Utils::StringUtils;

TEST(StringUtilsTest, ConvertExcelToIntStripsRoundsHalfToEvenAndFallsBack) {
    struct Case {
        std::string cell;
        int32_t expected;
    };
    // Halves go to the even neighbour, so 7.5 gives 8 and 6.5 gives 6. Stripping does not make
    // every cell a number: "2024-01-05" keeps both dashes and fails. A 32-bit float holds whole
    // numbers exactly up to 16777216, so 16777217 comes back one lower.
    const std::vector<Case> cases = {
        {"1,234", 1234},        {"12 %", 12},           {"7.5", 8},      {"6.5", 6},
        {"2.5", 2},             {"3.5", 4},             {"-2.5", -2},    {"-3.5", -4},
        {"2.4999", 2},          {" 42 ", 42},           {".5", 0},       {"1.5", 2},
        {"16777217", 16777216},  // the value passes through a 32-bit float
        {"abc", -999},          {"", -999},             {"1.2.3", -999}, {"-", -999},
        {"2024-01-05", -999},   {"99999999999", -999},  // beyond 32 bits: no number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cell '" + c.cell + "'");
        EXPECT_EQ(StringUtils::ConvertExcelToInt(c.cell), c.expected);
    }
}

TEST(StringUtilsTest, UnconvertibleCellWarnsWithTheStrippedText) {
    platform::CapturingLogSink log;
    EXPECT_EQ(StringUtils::ConvertExcelToInt("abc"), -999);
    EXPECT_EQ(StringUtils::ConvertExcelToFloat("x1.2.3y"), -999.0f);
    const auto warnings = log.Messages(platform::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    // All the letters were stripped from "abc", so the quotes are empty; the second cell keeps its
    // digits and dots.
    EXPECT_EQ(warnings[0], "Unable to convert '' to a number.");
    EXPECT_EQ(warnings[1], "Unable to convert '1.2.3' to a number.");
    // Emptied so that the last check sees only what the successful conversion logs.
    log.Clear();
    EXPECT_EQ(StringUtils::ConvertExcelToInt("5"), 5);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(StringUtilsTest, ConvertExcelToFloatKeepsTheParsedValue) {
    EXPECT_EQ(StringUtils::ConvertExcelToFloat("-0.25"), -0.25f);
    EXPECT_EQ(StringUtils::ConvertExcelToFloat(""), -999.0f);
    // The comma is dropped, not read as a decimal point, so "1,5" becomes 15.
    EXPECT_EQ(StringUtils::ConvertExcelToFloat("1,5 kg"), 15.0f);
    // Non-text cells go through their text form.
    EXPECT_EQ(StringUtils::ConvertExcelToInt(12.5), 12);
    EXPECT_EQ(StringUtils::ConvertExcelToInt(7), 7);
    EXPECT_EQ(StringUtils::ConvertExcelToFloat(0.75f), 0.75f);
}

// With exponent form, "1e+05" would be stripped to "105" and pass as a valid but wrong number,
// with no warning.
TEST(StringUtilsTest, NumberCellsAreReadFromTheirPlainDigits) {
    // A number cell's text form is "100000", not "1e+05": stripped to digits, "." and "-" it
    // must still be the number.
    EXPECT_EQ(StringUtils::ConvertExcelToInt(100000.0), 100000);
    // Above 16777216 but even, so a 32-bit float still holds it exactly.
    EXPECT_EQ(StringUtils::ConvertExcelToInt(25000000.0), 25000000);
    EXPECT_EQ(StringUtils::ConvertExcelToInt(120000.0f), 120000);
    EXPECT_EQ(StringUtils::ConvertExcelToFloat(0.0001), 0.0001f);
}

TEST(StringUtilsTest, ConvertNamesLargeNumbersTruncatesPerBand) {
    // The value is divided by its band's unit and the rest is dropped: 1,999,999 / 1,000,000 gives
    // 1M. The K band starts at 100,000, not 1,000, and negative numbers stay in full whatever
    // their size.
    const std::vector<std::pair<int64_t, std::string>> cases = {
        {99'999, "99999"},       {100'000, "100K"},        {999'999, "999K"}, {1'000'000, "1M"},
        {1'999'999, "1M"},       {999'999'999, "999M"},    {1'000'000'000, "1B"},
        {2'500'000'000, "2B"},   {-5'000'000, "-5000000"}, {0, "0"},
    };
    for (const auto& [number, expected] : cases) {
        SCOPED_TRACE(number);
        EXPECT_EQ(StringUtils::ConvertNamesLargeNumbers(number), expected);
    }
}

TEST(StringUtilsTest, ShortenStringCutsOnlyPastTheLength) {
    const std::string hundred(100, 'a');
    EXPECT_EQ(StringUtils::ShortenString(hundred, 100), hundred);
    // The dots come on top of the limit: 101 characters become 100 plus three.
    EXPECT_EQ(StringUtils::ShortenString(hundred + "b", 100), hundred + "...");
    EXPECT_EQ(StringUtils::ShortenString("", 0), "");
    // Characters, not bytes: a two-byte letter is never split.
    EXPECT_EQ(StringUtils::ShortenString("\xC3\xA9t\xC3\xA9", 2), "\xC3\xA9t...");
    EXPECT_EQ(StringUtils::ShortenString("\xC3\xA9t\xC3\xA9", 3), "\xC3\xA9t\xC3\xA9");
}

TEST(StringUtilsTest, SplitKeepsEmptyPieces) {
    using Pieces = std::vector<std::string>;
    // Three separators give four pieces, including an empty one between neighbours and one after
    // the last.
    EXPECT_EQ(StringUtils::Split("a||b|", "|"), (Pieces{"a", "", "b", ""}));
    EXPECT_EQ(StringUtils::Split("a::b", "::"), (Pieces{"a", "b"}));
    EXPECT_EQ(StringUtils::Split("", ","), (Pieces{""}));
    // An empty separator does not split at all.
    EXPECT_EQ(StringUtils::Split("abc", ""), (Pieces{"abc"}));
    EXPECT_EQ(StringUtils::SplitParams(",x,"), (Pieces{"", "x", ""}));
}

TEST(StringUtilsTest, GetNumbersFromStringGivesOneArrayPerPiece) {
    testing::internal::CaptureStdout();
    // Each piece is stripped to its digits, which are joined: "a1b2" gives 12, not 1 and 2. A
    // failed piece keeps its place as an empty array, so results line up with the pieces.
    const auto numbers = StringUtils::GetNumbersFromString("a1b2,,c,99999999999,007");
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(numbers.size(), 5u);
    EXPECT_EQ(numbers[0], std::vector<int32_t>{12});
    EXPECT_TRUE(numbers[1].empty());
    EXPECT_TRUE(numbers[2].empty());
    EXPECT_TRUE(numbers[3].empty());  // beyond 32 bits
    EXPECT_EQ(numbers[4], std::vector<int32_t>{7});
    EXPECT_EQ(out,
              "Cannot convert '' to integer.\nCannot convert '' to integer.\n"
              "Cannot convert '99999999999' to integer.\n");
}

TEST(StringUtilsTest, RandomStringDrawsWholeCharactersFromTheAlphabet) {
    platform::Engine engine;
    const std::string text = StringUtils::RandomString("ab\xC3\xA9", 40);
    std::string rest = text;
    // Erases every whole letter of the alphabet. A lone byte from a split two-byte letter would be
    // left over and make rest non-empty.
    for (const char* letter : {"a", "b", "\xC3\xA9"}) {
        for (size_t at = rest.find(letter); at != std::string::npos; at = rest.find(letter)) {
            rest.erase(at, std::string(letter).size());
        }
    }
    EXPECT_TRUE(rest.empty()) << text;
    EXPECT_EQ(StringUtils::RandomString("xyz", 0), "");
    EXPECT_THROW(StringUtils::RandomString("", 3), std::out_of_range);
}

}  // namespace
