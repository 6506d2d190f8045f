// QuarnEngine::Ultis::StringUtils: number parsing and money texts of the engine library.
//
//   StringUtils::toInt("12x");                       // 0 (no error)
//   StringUtils::convertToInt("12x");                // throws std::invalid_argument
//   StringUtils::convertMoneyAndAddDot(12345678);    // "12.345.678"
//   StringUtils::convertMoneyAndAddText(12345);      // "12.34K"
//
// Numbers are read and written in the invariant culture (platform::Invariant) whatever the
// device's locale. Lengths count characters (code points), not bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/quarn_engine/ultis/big_integer.h"
#include "platform/invariant.h"

namespace QuarnEngine::Ultis {

class StringUtils {
public:
    // The culture name the library once declared; nothing reads it.
    static constexpr std::string_view elGR = "el-GR";

    // `s` without its U+0020 spaces; tabs and line breaks stay.
    static std::string clearWhiteSpace(std::string_view s);

    // The decimal digits of `v`.
    static std::string toString(const BigInteger& v) { return v.ToString(); }

    // Parsed values; a text that is not such a number (or does not fit) throws
    // std::invalid_argument.
    static double toDouble(std::string_view v);
    static float toFloat(std::string_view v);
    static int64_t toLong(std::string_view v);
    static uint64_t toULong(std::string_view v);
    static int32_t convertToInt(std::string_view v);
    static int64_t convertToLong(std::string_view v);
    // The parsed whole number, or 0 when `v` is not one.
    static int32_t toInt(std::string_view v);
    // objExtend::clearDot(v) parsed ("1.5K" gives 1500); throws std::invalid_argument.
    static BigInteger toBigInt(std::string_view v);
    // objExtend::clearDot(v) as a 32-bit int; throws std::invalid_argument when it is none or
    // does not fit.
    static int32_t convertStringDotToInt(std::string_view v);

    // The digits of `i` in groups of three separated by "." ("-1.000" for -1000).
    static std::string convertMoneyAndAddDot(int64_t i);
    static std::string addDotMoney(int64_t i) { return convertMoneyAndAddDot(i); }
    // Below 10000 the grouped digits; else thousands as K, M or B with two truncated decimals
    // (omitted when below .01): 12345 gives "12.34K", 10005 "10K"; from 10^12 the plain digits.
    static std::string convertMoneyAndAddText(int64_t i);

    // A space after every `pCount` characters, none after the last group; `s` unchanged when
    // pCount < 1.
    static std::string insertWhiteSpaceEvery(std::string_view s, int pCount);
    // Whether `s` holds a U+0020 space.
    static bool isHaveWhiteSpace(std::string_view s) { return s.find(' ') != std::string_view::npos; }
    // Whether the first character is a digit 0-9; an empty text throws std::invalid_argument.
    static bool startWithNumberic(std::string_view s);

    // Composite formatting: {0}, {1}, ... filled with `objects` in order.
    static std::string FormartString(std::string_view format, const std::vector<platform::Invariant::Arg>& objects) {
        return platform::Invariant::FormatList(format, objects);
    }
    static std::string FormartString1(std::string_view format, int index) {
        return platform::Invariant::Format(format, index);
    }
    // Every occurrence of `tag` replaced; an empty `tag` throws std::invalid_argument.
    static std::string ReplaceTag(std::string_view input, std::string_view tag, std::string_view replacement);
};

}  // namespace QuarnEngine::Ultis
