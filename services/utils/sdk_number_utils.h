#pragma once
// SdkNumberUtils: text-to-number conversions that never fail, and numbers as text, independent
// of any locale (a full stop as decimal point, a comma as thousands separator).
//
// Parsing is lenient: white space around the number, a leading or trailing sign, parentheses
// for a negative value, thousands separators in the whole part, a decimal point, an exponent
// and the generic currency sign are all accepted ("(42)" is -42, " 1,000 " is 1000, "1.5e3"
// is 1500). Text that does not parse, or an integer out of range or with a non-zero fraction,
// gives the caller's default. Booleans take the words 1/true/t/yes/y/on and 0/false/f/no/n/off
// (any case, nothing around them; the empty text is false).

#include <cstdint>
#include <string>
#include <string_view>

class SdkNumberUtils {
public:
    static std::int32_t ConvertStringToInt(std::string_view stringValue, std::int32_t defVal = 0);
    static std::int64_t ConvertStringToLong(std::string_view stringValue, std::int64_t defVal = 0);
    static float ConvertStringToFloat(std::string_view stringValue, float defVal = 0);
    static double ConvertStringToDouble(std::string_view stringValue, double defVal = 0);
    // True for a true word, false for a false word (the empty text included), else `defVal`.
    static bool ConvertStringToBool(std::string_view stringValue, bool defVal = false);

    // The general format: integers in decimal; reals in their shortest round-trip digits, plain
    // for moderate exponents and as "1.5E-05" / "1E+20" otherwise.
    static std::string ConvertNumberToString(std::int32_t value);
    static std::string ConvertNumberToString(std::int64_t value);
    static std::string ConvertNumberToString(float value);
    static std::string ConvertNumberToString(double value);

    // Splits a duration into whole days, hours, minutes and seconds (single precision, each part
    // truncated); a negative duration counts as 0.
    static void GetTimeParamsFromSeconds(float timeSecs, int& days, int& hours, int& minutes,
                                         int& seconds);
};
