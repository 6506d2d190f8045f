/*
 * Pins how loosely written text becomes numbers and booleans, and how numbers and durations are
 * turned back into text or parts. Each parser takes the text and a default, and the tables use
 * defaults that differ from the parsed values, so a fallback can be told from a real result. Most
 * tests walk a table of cases and put the input in the trace, which names the failing row.
 */
#include "services/utils/sdk_number_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(SdkNumberUtilsTest, IntegersParseInAnyNumberStyle) {
    struct Case {
        const char* text;
        std::int64_t expected;  // the default 7 when it does not parse
    };
    // Brackets mean a negative, so " (42) " gives -42, and a sign may lead or trail, but "(5)-"
    // and "--5" carry two marks and fall back to 7. A fraction must come to nothing: "1.0" gives
    // 1, "1.5" gives 7. The bytes C2 A4 are the UTF-8 currency sign; its literal is split before
    // "12" because a hex escape would otherwise swallow those digits.
    const Case cases[] = {
        {"42", 42},          {" (42) ", -42},     {"1,000", 1000},      {"-5", -5},
        {"5-", -5},          {"+5", 5},           {"\t12\n", 12},       {"1.0", 1},
        {"1.5", 7},          {"1e3", 1000},       {"2.5E1", 25},        {"\xC2\xA4" "12", 12},
        {"12 \xC2\xA4", 12}, {"abc", 7},          {"", 7},              {"12abc", 7},
        {",5", 7},           {"(5", 7},           {"-(5)", 7},          {"--5", 7},
        {"1e", 7},           {"$5", 7},           {"0x10", 7},          {"-0", 0},
        {"(5)+", 7},         {"(5)-", 7},         {"5-\xC2\xA4", -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SdkNumberUtils::ConvertStringToLong(c.text, 7), c.expected);
        // The cast loses nothing, as the expected values all fit in 32 bits, so one table serves
        // both widths.
        EXPECT_EQ(SdkNumberUtils::ConvertStringToInt(c.text, 7), static_cast<std::int32_t>(c.expected));
    }
}

TEST(SdkNumberUtilsTest, IntegerRangesAreExact) {
    EXPECT_EQ(SdkNumberUtils::ConvertStringToInt("2147483647", 0), 2147483647);
    EXPECT_EQ(SdkNumberUtils::ConvertStringToInt("-2147483648", 0), std::numeric_limits<std::int32_t>::min());
    // One past the 32-bit maximum gives the default; it neither wraps nor clamps, while the 64-bit
    // parser still takes it.
    EXPECT_EQ(SdkNumberUtils::ConvertStringToInt("2147483648", 3), 3);
    EXPECT_EQ(SdkNumberUtils::ConvertStringToLong("2147483648", 3), 2147483648LL);
    EXPECT_EQ(SdkNumberUtils::ConvertStringToLong("-9223372036854775808", 0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(SdkNumberUtils::ConvertStringToLong("9223372036854775808", 3), 3);
    EXPECT_EQ(SdkNumberUtils::ConvertStringToLong("1e30", 3), 3);
    // A zero mantissa stays zero under any exponent, so a range check on the exponent alone would
    // wrongly give 3.
    EXPECT_EQ(SdkNumberUtils::ConvertStringToLong("0e999999", 3), 0);
}

TEST(SdkNumberUtilsTest, RealsParseInAnyNumberStyle) {
    struct Case {
        const char* text;
        double expected;  // the default -1 when it does not parse
    };
    // Commas are dropped as group marks without checking group sizes, so "1,5" reads as 15 and not
    // as 1.5.
    const Case cases[] = {
        {"30.5", 30.5}, {" (1.5) ", -1.5}, {"1,234.25", 1234.25}, {".5", 0.5},  {"5.", 5.0},
        {"1e-3", 0.001}, {"-2.5e2", -250}, {"abc", -1},           {"", -1},     {"1.2.3", -1},
        {"1,5", 15},     {"NaN", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(SdkNumberUtils::ConvertStringToDouble(c.text, -1), c.expected);
        EXPECT_FLOAT_EQ(SdkNumberUtils::ConvertStringToFloat(c.text, -1), static_cast<float>(c.expected));
    }
    // Parsed straight to single precision (no double rounding on the way).
    EXPECT_EQ(SdkNumberUtils::ConvertStringToFloat("0.1", 0), 0.1f);
    // Reals differ from integers here: too large gives infinity and too small gives 0, not the
    // default.
    EXPECT_TRUE(std::isinf(SdkNumberUtils::ConvertStringToFloat("1e40", 0)));
    EXPECT_EQ(SdkNumberUtils::ConvertStringToDouble("1e-400", 5), 0.0);
}

TEST(SdkNumberUtilsTest, BooleanWords) {
    struct Case {
        const char* text;
        bool withDefaultFalse;
        bool withDefaultTrue;
    };
    // Letter case is ignored but spaces are not trimmed, so " yes" is an unknown word and takes
    // the default. Empty text is false even when the default is true.
    const Case cases[] = {
        {"1", true, true},      {"true", true, true},   {"ON", true, true},     {"Yes", true, true},
        {"T", true, true},      {"y", true, true},      {"0", false, false},    {"False", false, false},
        {"off", false, false},  {"n", false, false},    {"NO", false, false},   {"f", false, false},
        {"", false, false},     {"maybe", false, true}, {" yes", false, true},  {"2", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SdkNumberUtils::ConvertStringToBool(c.text, false), c.withDefaultFalse);
        EXPECT_EQ(SdkNumberUtils::ConvertStringToBool(c.text, true), c.withDefaultTrue);
    }
}

TEST(SdkNumberUtilsTest, NumbersAsTextInTheGeneralFormat) {
    EXPECT_EQ(SdkNumberUtils::ConvertNumberToString(std::int32_t{-42}), "-42");
    // This is 2^53 + 1, which a double cannot hold, so a detour through double would change the
    // last digit.
    EXPECT_EQ(SdkNumberUtils::ConvertNumberToString(std::int64_t{9007199254740993}), "9007199254740993");
    struct Case {
        double value;
        const char* expected;
    };
    // Plain digits last up to 1e14 and down to 0.0001; beyond that comes an exponent with a sign
    // and at least two digits.
    const Case doubles[] = {
        {0.0, "0"},       {1.5, "1.5"},   {-60.0, "-60"},  {0.1, "0.1"},
        {0.0001, "0.0001"}, {0.00001, "1E-05"}, {1e14, "100000000000000"}, {1e15, "1E+15"},
        {123456.789, "123456.789"}, {1.7976931348623157e308, "1.7976931348623157E+308"},
    };
    for (const Case& c : doubles) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(SdkNumberUtils::ConvertNumberToString(c.value), c.expected);
    }
    // Widened to double first, 0.1f would print as 0.10000000149011612, so the float overload must
    // pick its digits at single precision.
    EXPECT_EQ(SdkNumberUtils::ConvertNumberToString(0.1f), "0.1");
    EXPECT_EQ(SdkNumberUtils::ConvertNumberToString(1234567.0f), "1234567");
    EXPECT_EQ(SdkNumberUtils::ConvertNumberToString(123456789.0f), "1.2345679E+08");
}

TEST(SdkNumberUtilsTest, TimeParamsFromSeconds) {
    struct Case {
        float seconds;
        int days, hours, minutes, secs;
    };
    // 90061 is 86400 + 3600 + 60 + 1, one of each part. Fractions are cut, not rounded (59.9 gives
    // 59), and a negative time counts as zero.
    const Case cases[] = {
        {90061.0f, 1, 1, 1, 1}, {-5.0f, 0, 0, 0, 0}, {59.9f, 0, 0, 0, 59}, {3600.0f, 0, 1, 0, 0},
        {86399.0f, 0, 23, 59, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // No expected part is negative, so an output the call leaves unwritten shows up as -1.
        int d = -1, h = -1, m = -1, s = -1;
        SdkNumberUtils::GetTimeParamsFromSeconds(c.seconds, d, h, m, s);
        EXPECT_EQ(d, c.days);
        EXPECT_EQ(h, c.hours);
        EXPECT_EQ(m, c.minutes);
        EXPECT_EQ(s, c.secs);
    }
}

} // namespace
