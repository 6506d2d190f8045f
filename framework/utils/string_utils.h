// Tolm::Utils::StringUtils: text splitting, spreadsheet-cell numbers, short forms of large
// numbers and cutting long texts.
//
// None of these raise for bad text: the spreadsheet readers log a warning and give -999,
// GetNumbersFromString gives an empty array for a piece it cannot read. Numbers are read and
// written in the invariant culture ('.' as decimal point, no group separators).
//
//   int stars = StringUtils::ConvertExcelToInt(cell);          // "1,234" -> 1234, "abc" -> -999
//   label = StringUtils::ShortenString(card.Description, 100);  // first 100 characters + "..."
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/internal/text_form.h"

namespace Tolm::Utils {

class StringUtils {
public:
    // The value spreadsheet readers give back for a cell that holds no number.
    static constexpr int32_t kExcelFailure = -999;

    // `strValue` cut at every occurrence of the whole text `splitValue`; empty pieces stay.
    // An empty `splitValue` cuts nothing (one piece, the whole text).
    static std::vector<std::string> Split(std::string_view strValue, std::string_view splitValue);

    // `strValue` cut at every ","; empty pieces stay.
    static std::vector<std::string> SplitParams(std::string_view strValue);

    // One array per ","-separated piece: the piece's decimal digits (all else removed) read as
    // one 32-bit integer, or an empty array when they do not read (no digits, beyond 32 bits);
    // such a piece writes "Cannot convert '<digits>' to integer." to the standard output.
    static std::vector<std::vector<int32_t>> GetNumbersFromString(std::string_view input);

    // `length` characters, each picked from `characters` at an index drawn from the engine's
    // random source. An empty alphabet with a positive length, or a negative length, throws
    // std::out_of_range (a caller's mistake).
    static std::string RandomString(std::string_view characters, int length);

    // A spreadsheet cell as a whole number: every character other than a digit, "." or "-" is
    // removed, the rest read as a 32-bit float and rounded to the nearest integer, ties to even
    // (2.5 -> 2, 3.5 -> 4). Text that does not read, or a number beyond 32 bits, logs the
    // warning "Unable to convert '<stripped>' to a number." and gives -999.
    static int32_t ConvertExcelToInt(std::string_view input);
    template <class T>
    static int32_t ConvertExcelToInt(const T& input) {
        return ConvertExcelToInt(std::string_view(internal::TextForm(input)));
    }

    // The same stripping and reading; the float itself, or -999 with the same warning.
    static float ConvertExcelToFloat(std::string_view input);
    template <class T>
    static float ConvertExcelToFloat(const T& input) {
        return ConvertExcelToFloat(std::string_view(internal::TextForm(input)));
    }

    // Short form with integer division: >= 1e9 "<n>B", >= 1e6 "<n>M", >= 1e5 "<n>K", else the
    // plain digits (99999 stays "99999"; negative numbers keep their sign).
    static std::string ConvertNamesLargeNumbers(int64_t number);

    // The first `length` characters of `input` followed by "..." when it has more than
    // `length` characters; otherwise `input` unchanged. Characters are Unicode code points
    // (a text that is not valid UTF-8 is counted in bytes).
    static std::string ShortenString(std::string_view input, int length);
};

}  // namespace Tolm::Utils
