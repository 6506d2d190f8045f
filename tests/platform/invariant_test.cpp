/*
 * Pins the exact text that numbers turn into and the exact text that numbers are read from, mostly
 * through tables of actual and expected values. Formatting is covered from the default text
 * through standard letters and custom patterns to composite strings, and parsing follows with
 * whole and real numbers. The two halves meet in the "R" format, whose output must parse back to
 * the same value. Bad input shows up as an empty result or as unchanged text, not as an exception.
 */
#include "platform/invariant.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

using namespace platform;

TEST(Invariant, DefaultTextOfNumbers) {
  struct Case { std::string actual; const char* expected; };
  const Case cases[] = {
      {Invariant::ToString(1.0f), "1"},
      {Invariant::ToString(0.1f), "0.1"},
      {Invariant::ToString(1.0f / 3.0f), "0.3333333"},  // floats show 7 significant digits
      {Invariant::ToString(1.0 / 3.0), "0.333333333333333"},  // doubles 15
      {Invariant::ToString(2.5f), "2.5"},
      {Invariant::ToString(-12.75), "-12.75"},
      {Invariant::ToString(1e20f), "1E+20"},
      {Invariant::ToString(0.000015), "1.5E-05"},
      {Invariant::ToString(0.0001), "0.0001"},
      {Invariant::ToString(123456789.0f), "1.234568E+08"},
      {Invariant::ToString(-0.0), "0"},
      {Invariant::ToString(std::numeric_limits<double>::infinity()), "Infinity"},
      {Invariant::ToString(-std::numeric_limits<float>::infinity()), "-Infinity"},
      {Invariant::ToString(std::nan("")), "NaN"},
      {Invariant::ToString(0), "0"},
      {Invariant::ToString(-42), "-42"},
      {Invariant::ToString(INT64_MIN), "-9223372036854775808"},
      {Invariant::ToString(UINT64_MAX), "18446744073709551615"},
      {Invariant::ToString(true), "True"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, c.actual);
}

// A format is a letter with an optional count. For F, N, E and P the count is decimals, for D and
// X it is a minimum of digits that pads with zeros but does not cut: 12345 with D1 stays whole.
// For G it is significant digits, so 12345 with G3 becomes 1.23E+04. The case of X and E carries
// over to the output.
TEST(Invariant, StandardFormats) {
  struct Case { std::string actual; const char* expected; };
  const Case cases[] = {
      {Invariant::ToString(1234.567, "F2"), "1234.57"},
      {Invariant::ToString(0.125, "F2"), "0.13"},     // halves away from zero
      {Invariant::ToString(2.5, "F0"), "3"},
      {Invariant::ToString(-2.5, "F0"), "-3"},
      {Invariant::ToString(1.005f, "F2"), "1.01"},    // from the float's 7 digits, as written
      {Invariant::ToString(-0.001, "F2"), "0.00"},    // no "-0.00"
      {Invariant::ToString(0.1, "F20"), "0.10000000000000000000"},
      {Invariant::ToString(3.0, "F"), "3.00"},
      {Invariant::ToString(99.996, "F2"), "100.00"},
      {Invariant::ToString(5, "F2"), "5.00"},
      {Invariant::ToString(1234567, "N0"), "1,234,567"},
      {Invariant::ToString(-1234.5, "N2"), "-1,234.50"},
      {Invariant::ToString(999.5, "N0"), "1,000"},
      {Invariant::ToString(7, "D2"), "07"},
      {Invariant::ToString(-7, "D2"), "-07"},
      {Invariant::ToString(4, "D3"), "004"},
      {Invariant::ToString(12345, "D1"), "12345"},
      {Invariant::ToString(255, "X"), "FF"},
      {Invariant::ToString(0u, "X"), "0"},
      {Invariant::ToString(10, "X2"), "0A"},
      {Invariant::ToString(-1, "x"), "ffffffff"},     // the int's own width
      {Invariant::ToString(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF"},
      {Invariant::ToString(12345.0, "E3"), "1.235E+004"},
      {Invariant::ToString(0.0, "e2"), "0.00e+000"},
      {Invariant::ToString(12345, "G3"), "1.23E+04"},
      {Invariant::ToString(12345, "G"), "12345"},
      {Invariant::ToString(0.256, "P1"), "25.6 %"},
      {Invariant::ToString(2.5, "D2"), "2.5"},  // integer-only letters on a real: general text
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, c.actual);

  // The list holds the smallest subnormal and the largest finite double, where a lost digit would
  // turn into zero, a neighbour or an overflow. Equality is exact on purpose.
  for (double v : {0.1, 1.0 / 3.0, 123456.789e10, 5e-324, 1.7976931348623157e308}) {
    EXPECT_EQ(v, Invariant::ParseDouble(Invariant::ToString(v, "R"))) << v;
  }
  // A float is read back with ParseFloat, because 0.1f and the double 0.1 are different values.
  EXPECT_EQ(0.1f, Invariant::ParseFloat(Invariant::ToString(0.1f, "R")));
}

// Scaling comes before rounding: 1250 with one scaling comma is 1.25, and one decimal with halves
// away from zero gives 1.3. In the same way 1234567890 with two commas is 1234.56789, shown as
// 1,235. A 0 forces a digit and a # shows one only if it is significant, which is why zero under
// "#" is empty text. Literals inside the digits keep their place, so 1234 under "00-00" splits
// into 12-34.
TEST(Invariant, CustomPatterns) {
  struct Case { std::string actual; const char* expected; };
  const Case cases[] = {
      {Invariant::ToString(1234, "0,.#K"), "1.2K"},   // comma before the point divides by 1000
      {Invariant::ToString(2000, "0,.#K"), "2K"},     // optional zero decimals vanish with the point
      {Invariant::ToString(-100, "0,.#K"), "-0.1K"},
      {Invariant::ToString(1250, "0,.#K"), "1.3K"},
      {Invariant::ToString(1500000, "0,,.##M"), "1.5M"},
      {Invariant::ToString(1234567, "#,##0"), "1,234,567"},
      {Invariant::ToString(0, "#,##0"), "0"},
      {Invariant::ToString(12, "#,##0"), "12"},
      {Invariant::ToString(1234567890, "#,##0,,"), "1,235"},
      {Invariant::ToString(1.5f, ".0#"), "1.5"},
      {Invariant::ToString(0.5f, ".0#"), ".5"},
      {Invariant::ToString(0.0f, ".0#"), ".0"},
      {Invariant::ToString(2.0f, ".0#"), "2.0"},
      {Invariant::ToString(0.256f, ".0#"), ".26"},
      {Invariant::ToString(5, "00"), "05"},
      {Invariant::ToString(123, "00"), "123"},
      {Invariant::ToString(2.5f, "0"), "3"},
      {Invariant::ToString(1234, "00-00"), "12-34"},
      {Invariant::ToString(5, "'x'0"), "x5"},
      {Invariant::ToString(5, "\\#0"), "#5"},
      {Invariant::ToString(0, "#"), ""},
      {Invariant::ToString(0.5, "0%"), "50%"},
      {Invariant::ToString(3.14159, "0.00"), "3.14"},
      {Invariant::ToString(3.0, "0.##"), "3"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, c.actual);
}

// The number arrives as decimal text and is scaled by the same patterns. Five trailing commas
// divide by 10^15, so 1234000000000000000 becomes 1,234; four divide by 10^12, so 1234000000000
// becomes 1.234.
TEST(Invariant, BigIntegersAsText) {
  EXPECT_EQ("1", Invariant::FormatIntegerText("1000000000000000", "#,##0,,,,,"));
  EXPECT_EQ("1,234", Invariant::FormatIntegerText("1234000000000000000", "#,##0,,,,,"));
  EXPECT_EQ("1.234T", Invariant::FormatIntegerText("1234000000000", "0,,,,.###T"));
  // D4 counts digits without the sign, hence four digits after the minus.
  EXPECT_EQ("-0007", Invariant::FormatIntegerText("-7", "D4"));
  EXPECT_EQ("0", Invariant::FormatIntegerText("000", "0"));
  // A fraction or a lone sign is not a whole number and yields no text at all.
  EXPECT_FALSE(Invariant::FormatIntegerText("1.5", "0"));
  EXPECT_FALSE(Invariant::FormatIntegerText("-", "0"));
}

// Each placeholder is an index with an optional width after a comma and an optional format after a
// colon; the format follows the same rules as ToString.
TEST(Invariant, CompositeFormat) {
  EXPECT_EQ("rare_004_coll01", Invariant::Format("{0}_{1:D3}_coll{2:00}", "rare", 4, 1));
  EXPECT_EQ("01:15", Invariant::Format("{0:00}:{1:00}", 1, 15));
  EXPECT_EQ("1d 1h 1m 1s", Invariant::Format("{0:D1}d {1:D1}h {2:D1}m {3:D1}s", 1, 1, 1, 1));
  EXPECT_EQ("X1", Invariant::Format("X{0}", 1.0f));
  // Doubled braces stand for one literal brace, so the outer pairs print as braces and the inner
  // {0} is still replaced.
  EXPECT_EQ("{5}", Invariant::Format("{{{0}}}", 5));
  // A positive width pads on the left and a negative one on the right.
  EXPECT_EQ("   ab|7  |", Invariant::Format("{0,5}|{1,-3}|", std::string("ab"), 7));
  EXPECT_EQ("True False c", Invariant::Format("{0} {1} {2}", true, false, 'c'));
  EXPECT_EQ("0.3333333 0.333333333333333", Invariant::Format("{0} {1}", 1.0f / 3.0f, 1.0 / 3.0));
  // Bad placeholders come out as written; nothing throws or crashes.
  EXPECT_EQ("a {1} b", Invariant::Format("a {1} b", 5));
  EXPECT_EQ("x {y} z", Invariant::Format("x {y} z", 5));
  EXPECT_EQ("open {0", Invariant::Format("open {0", 5));
}

// Surrounding spaces and one leading sign are accepted, but the rest must be digits that fit the
// type. The limits are tested from both sides: 2147483648 is one above the int maximum and
// 18446744073709551616 one above the unsigned 64-bit maximum, and both are refused rather than
// wrapped.
TEST(Invariant, ParsingWholeNumbers) {
  EXPECT_EQ(42, Invariant::ParseInt(" 42 "));
  EXPECT_EQ(7, Invariant::ParseInt("+7"));
  EXPECT_EQ(INT32_MIN, Invariant::ParseInt("-2147483648"));
  EXPECT_EQ(INT64_MAX, Invariant::ParseInt64("9223372036854775807"));
  EXPECT_EQ(UINT64_MAX, Invariant::ParseUInt64("18446744073709551615"));
  for (const char* bad : {"", " ", "-", "2147483648", "4.2", "12a", "1,000", "0x10", "--1", "1 2"}) {
    EXPECT_FALSE(Invariant::ParseInt(bad)) << bad;
  }
  EXPECT_FALSE(Invariant::ParseUInt64("18446744073709551616"));
  EXPECT_FALSE(Invariant::ParseUInt64("-1"));

  EXPECT_EQ(255u, Invariant::ParseHex("ff"));
  EXPECT_EQ(0xFFFFFFFFu, Invariant::ParseHex("FFFFFFFF"));
  EXPECT_EQ(255u, Invariant::ParseHex("000000000FF"));  // leading zeros are not significant
  // "100000000" has nine significant hex digits, one more than 32 bits can hold. A prefix or sign
  // is refused too.
  for (const char* bad : {"", "100000000", "0x10", "fg", "-1"}) EXPECT_FALSE(Invariant::ParseHex(bad)) << bad;

  EXPECT_EQ(true, Invariant::ParseBool(" true"));
  // EXPECT_FALSE would ask whether a value is present, so the parsed false is compared by value
  // here; "1" below gives no value.
  EXPECT_EQ(false, Invariant::ParseBool("False"));
  EXPECT_FALSE(Invariant::ParseBool("1"));
}

// Commas are accepted as group separators after a first digit, but not at the start. The two ends
// of the range differ: 1e-400 is too small and reads as zero, while 1e400 is too large and is
// refused. Infinity has to be spelled out.
TEST(Invariant, ParsingRealNumbers) {
  struct Case { const char* text; double value; };
  const Case cases[] = {
      {"1,234.5", 1234.5}, {"-1e3", -1000.0}, {".5", 0.5}, {"5.", 5.0}, {" 2.25 ", 2.25},
      {"+0.125", 0.125}, {"1e-400", 0.0}, {"3", 3.0},
  };
  for (const Case& c : cases) EXPECT_EQ(c.value, Invariant::ParseDouble(c.text)) << c.text;
  EXPECT_EQ(std::numeric_limits<double>::infinity(), Invariant::ParseDouble("Infinity"));
  EXPECT_EQ(-std::numeric_limits<double>::infinity(), Invariant::ParseDouble("-infinity"));
  // NaN is unequal to itself, so the value is taken out and tested with isnan.
  EXPECT_TRUE(std::isnan(*Invariant::ParseDouble("NaN")));
  for (const char* bad : {"", ".", "1.2.3", "abc", "1e", "1e400", ",5", "1,5e", "1 000", "0,5x"}) {
    EXPECT_FALSE(Invariant::ParseDouble(bad)) << bad;
  }
  EXPECT_EQ(0.1f, Invariant::ParseFloat("0.1"));
  // 3.5e38 is a fine double but lies above the largest float, about 3.4e38.
  EXPECT_FALSE(Invariant::ParseFloat("3.5e38"));
}
