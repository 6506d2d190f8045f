/*
 * Checks the string helpers for parsing numbers, shortening money amounts, handling spaces and
 * filling in placeholders. The parsers come in two kinds, those that throw on bad text and toInt,
 * which answers 0. The tables hold the exact texts shown for an amount, so any change in grouping
 * or rounding appears as a failed row.
 */
#include "framework/quarn_engine/ultis/string_utils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using QuarnEngine::Ultis::StringUtils;

TEST(UltisStringUtilsTest, ParsersThrowOnBadTextExceptToInt) {
    EXPECT_DOUBLE_EQ(StringUtils::toDouble("1,234.5"), 1234.5);
    EXPECT_FLOAT_EQ(StringUtils::toFloat("0.25"), 0.25f);
    EXPECT_EQ(StringUtils::toLong("-9000000000"), -9000000000LL);
    EXPECT_EQ(StringUtils::toULong("18446744073709551615"), 18446744073709551615ULL);
    EXPECT_EQ(StringUtils::convertToInt(" 42 "), 42);
    // Trailing letters make the whole text bad; the leading 12 is not used. Since 0 is also a
    // valid result, a caller who must notice bad input needs convertToInt.
    EXPECT_EQ(StringUtils::toInt("12x"), 0);
    EXPECT_EQ(StringUtils::toInt("-7"), -7);
    // The last entry shows that a fraction is refused by the integer parsers and not cut down to
    // 1.
    for (const char* bad : {"", "abc", "1.5"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(StringUtils::convertToInt(bad), std::invalid_argument);
        EXPECT_THROW(StringUtils::convertToLong(bad), std::invalid_argument);
    }
    EXPECT_THROW(StringUtils::toDouble("x"), std::invalid_argument);
    EXPECT_THROW(StringUtils::convertToInt("3000000000"), std::invalid_argument);  // does not fit

    EXPECT_EQ(StringUtils::toBigInt("2ab").ToString(), "2" + std::string(18, '0'));
    EXPECT_EQ(StringUtils::toString(StringUtils::toBigInt("1.5K")), "1500");
    EXPECT_EQ(StringUtils::convertStringDotToInt("1.25M"), 1250000);
    EXPECT_THROW(StringUtils::convertStringDotToInt("5B"), std::invalid_argument);
    EXPECT_THROW(StringUtils::toBigInt("1.5k"), std::invalid_argument);
}

TEST(UltisStringUtilsTest, MoneyTextsGroupAndShorten) {
    const std::vector<std::pair<int64_t, std::string>> dotted = {
        {999, "999"}, {1000, "1.000"}, {100000, "100.000"}, {12345678, "12.345.678"}, {-1000, "-1.000"}, {0, "0"}};
    for (const auto& [value, expected] : dotted) {
        SCOPED_TRACE(value);
        EXPECT_EQ(StringUtils::convertMoneyAndAddDot(value), expected);
        EXPECT_EQ(StringUtils::addDotMoney(value), expected);
    }
    // Shortening starts at 10000, and negative amounts such as -50000 are only grouped. Two
    // decimals are cut, not rounded: 12345 gives 12.34K. A fraction of 00 is dropped, so 10005
    // gives 10K, but a single closing zero stays, as in 12.10K.
    const std::vector<std::pair<int64_t, std::string>> shortened = {
        {9999, "9.999"},      {-50000, "-50.000"},      {10000, "10K"},         {12345, "12.34K"},
        {10005, "10K"},       {10010, "10.01K"},        {12100, "12.10K"},      {999999, "999.99K"},
        {1234567, "1.23M"},   {2500000000, "2.50B"},    {999999999999, "999.99B"},
        {1000000000000, "1000000000000"},  // past billions: the plain digits
    };
    for (const auto& [value, expected] : shortened) {
        SCOPED_TRACE(value);
        EXPECT_EQ(StringUtils::convertMoneyAndAddText(value), expected);
    }
}

TEST(UltisStringUtilsTest, SpacesAndCharacters) {
    EXPECT_EQ(StringUtils::clearWhiteSpace(" 1 2 "), "12");
    // Only the space character counts as white space in these helpers; tabs and line breaks stay
    // and are not reported.
    EXPECT_EQ(StringUtils::clearWhiteSpace("1\t2\n"), "1\t2\n");
    // Spaces go between groups only, so a text that divides evenly gets none at its end. A group
    // size of 0 leaves the text as it is.
    EXPECT_EQ(StringUtils::insertWhiteSpaceEvery("abcdef", 2), "ab cd ef");
    EXPECT_EQ(StringUtils::insertWhiteSpaceEvery("abcdefg", 3), "abc def g");
    EXPECT_EQ(StringUtils::insertWhiteSpaceEvery("abcdefg", 0), "abcdefg");
    // Each of these characters takes two bytes in UTF-8, so counting bytes would put a space after
    // every one of them.
    EXPECT_EQ(StringUtils::insertWhiteSpaceEvery("\xC3\xA9\xC3\xA9\xC3\xA9", 2), "\xC3\xA9\xC3\xA9 \xC3\xA9");  // characters
    EXPECT_TRUE(StringUtils::isHaveWhiteSpace("a b"));
    EXPECT_FALSE(StringUtils::isHaveWhiteSpace(""));
    EXPECT_FALSE(StringUtils::isHaveWhiteSpace("a\tb"));
    EXPECT_TRUE(StringUtils::startWithNumberic("7up"));
    // The first character itself has to be a digit, so a sign does not count.
    EXPECT_FALSE(StringUtils::startWithNumberic("-7"));
    EXPECT_THROW(StringUtils::startWithNumberic(""), std::invalid_argument);
}

TEST(UltisStringUtilsTest, FormattingAndTagReplacement) {
    EXPECT_EQ(StringUtils::FormartString("{0} has {1} cards", {"Ann", 3}), "Ann has 3 cards");
    EXPECT_EQ(StringUtils::FormartString1("Level {0}", 12), "Level 12");
    EXPECT_EQ(StringUtils::ReplaceTag("[n] and [n]", "[n]", "7"), "7 and 7");
    // The inserted text is not searched again. Each of the three letters is replaced once, giving
    // six, where a rescan would keep finding new matches.
    EXPECT_EQ(StringUtils::ReplaceTag("aaa", "a", "aa"), "aaaaaa");
    EXPECT_THROW(StringUtils::ReplaceTag("abc", "", "x"), std::invalid_argument);
}

}  // namespace
