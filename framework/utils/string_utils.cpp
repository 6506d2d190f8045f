/*
 * Cuts texts into pieces, reads numbers out of loosely formatted text, and builds short or random
 * strings. The spreadsheet readers filter the cell down to number characters, parse what is left
 * in full, and turn a failure into a warning plus a fallback value. RandomString and ShortenString
 * first test for valid UTF-8 and then work in code points, or in bytes when the test fails.
 */
#include "framework/utils/string_utils.h"

#include <charconv>
#include <iostream>
#include <stdexcept>
#include <system_error>

#include <utf8.h>

#include "framework/internal/engine_services.h"
#include "framework/internal/rounding.h"
#include "platform/random.h"
#include "platform/log.h"

namespace Tolm::Utils {
namespace {

void WarnUnconvertibleCell(const std::string& stripped) {
    platform::Log::Warning("Unable to convert '" + stripped + "' to a number.");
}

// This filters without checking the form: "1,234" becomes "1234", but "1-2" stays "1-2" and is
// left for ReadFloat to refuse. Bytes of multi-byte UTF-8 characters match nothing and drop out.
std::string KeepNumberCharacters(std::string_view input) {
    std::string kept;
    kept.reserve(input.size());
    for (char c : input) {
        if ((c >= '0' && c <= '9') || c == '.' || c == '-') kept.push_back(c);
    }
    return kept;
}

// Reads the whole of `text` as a float; none when any of it is left over or out of range.
std::optional<float> ReadFloat(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that cannot continue the number, so success alone is
    // not enough: "1-2" reads 1 and leaves "-2" over. An empty text reports an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ReadSpreadsheetFloat(std::string_view input) {
    const std::string stripped = KeepNumberCharacters(input);
    std::optional<float> value = ReadFloat(stripped);
    if (!value) WarnUnconvertibleCell(stripped);
    return value;
}

}  // namespace

// A text with n separators gives n + 1 pieces, so the result is never empty: "a,,b" cut at ","
// gives "a", "", "b", and an empty text gives one empty piece.
std::vector<std::string> StringUtils::Split(std::string_view strValue, std::string_view splitValue) {
    std::vector<std::string> pieces;
    // An empty separator would be found at every position without moving `start` on, and the loop
    // would not end.
    if (splitValue.empty()) {
        pieces.emplace_back(strValue);
        return pieces;
    }
    size_t start = 0;
    while (true) {
        const size_t at = strValue.find(splitValue, start);
        if (at == std::string_view::npos) break;
        pieces.emplace_back(strValue.substr(start, at - start));
        // The search resumes behind the separator, so matches do not overlap: "aaa" cut at "aa"
        // gives "" and "a".
        start = at + splitValue.size();
    }
    pieces.emplace_back(strValue.substr(start));
    return pieces;
}

std::vector<std::string> StringUtils::SplitParams(std::string_view strValue) { return Split(strValue, ","); }

std::vector<std::vector<int32_t>> StringUtils::GetNumbersFromString(std::string_view input) {
    std::vector<std::vector<int32_t>> numbers;
    for (const std::string& piece : SplitParams(input)) {
        std::string digits;
        for (char c : piece) {
            // Signs and points go as well, so "-5" reads as 5 and "1.5" as 15.
            if (c >= '0' && c <= '9') digits.push_back(c);
        }
        int32_t value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
            std::cout << "Cannot convert '" << digits << "' to integer." << std::endl;
            // The empty array holds the piece's place, so index i in the result still belongs to
            // piece i.
            numbers.emplace_back();
        } else {
            numbers.push_back({value});
        }
    }
    return numbers;
}

std::string StringUtils::RandomString(std::string_view characters, int length) {
    if (length < 0) throw std::out_of_range("StringUtils::RandomString: length must not be negative");
    if (length == 0) return {};
    // Whole characters: a text that is valid UTF-8 is picked from by code point, any other by byte.
    std::vector<std::string_view> alphabet;
    if (utf8::is_valid(characters.begin(), characters.end())) {
        auto it = characters.begin();
        while (it != characters.end()) {
            const auto start = it;
            // The unchecked step is allowed only because is_valid has accepted the whole text. The
            // views in `alphabet` point into `characters` and are used only within this call.
            utf8::unchecked::next(it);
            alphabet.emplace_back(&*start, static_cast<size_t>(it - start));
        }
    } else {
        for (size_t i = 0; i < characters.size(); ++i) alphabet.push_back(characters.substr(i, 1));
    }
    // This comes after the return for length 0, so an empty alphabet throws only when characters
    // are wanted.
    if (alphabet.empty()) throw std::out_of_range("StringUtils::RandomString: the alphabet is empty");
    platform::Random& random = internal::EngineRandom();
    std::string text;
    for (int i = 0; i < length; ++i) {
        text.append(alphabet[static_cast<size_t>(random.Range(0, static_cast<int>(alphabet.size())))]);
    }
    return text;
}

// It calls ReadFloat directly rather than ReadSpreadsheetFloat, so a failed read and a failed
// rounding share one warning per cell. The value passes through a 32-bit float, which holds every
// whole number exactly only up to 16,777,216.
int32_t StringUtils::ConvertExcelToInt(std::string_view input) {
    const std::string stripped = KeepNumberCharacters(input);
    const std::optional<float> value = ReadFloat(stripped);
    // A number too large for 32 bits is as unusable as no number: same warning, same fallback.
    const std::optional<int32_t> rounded =
        value ? internal::RoundHalfToEvenInt32(static_cast<double>(*value)) : std::nullopt;
    if (!rounded) {
        WarnUnconvertibleCell(stripped);
        return kExcelFailure;
    }
    return *rounded;
}

float StringUtils::ConvertExcelToFloat(std::string_view input) {
    return ReadSpreadsheetFloat(input).value_or(static_cast<float>(kExcelFailure));
}

// Division cuts instead of rounding: 1,999,999 gives "1M" and 100,000 gives "100K". The largest
// unit must be tested first, since a billion also passes the smaller limits.
std::string StringUtils::ConvertNamesLargeNumbers(int64_t number) {
    if (number >= 1'000'000'000) return std::to_string(number / 1'000'000'000) + "B";
    if (number >= 1'000'000) return std::to_string(number / 1'000'000) + "M";
    if (number >= 100'000) return std::to_string(number / 1'000) + "K";
    return std::to_string(number);
}

std::string StringUtils::ShortenString(std::string_view input, int length) {
    if (length < 0) throw std::out_of_range("StringUtils::ShortenString: length must not be negative");
    const size_t limit = static_cast<size_t>(length);
    if (!utf8::is_valid(input.begin(), input.end())) {
        if (input.size() <= limit) return std::string(input);
        return std::string(input.substr(0, limit)) + "...";
    }
    auto it = input.begin();
    size_t count = 0;
    while (it != input.end() && count < limit) {
        utf8::unchecked::next(it);
        ++count;
    }
    // Reaching the end means the text had at most `length` characters, the exact fit included, so
    // nothing was cut. With length 2, "abc" gives "ab..." and "ab" stays as it is.
    if (it == input.end()) return std::string(input);
    return std::string(input.begin(), it) + "...";
}

}  // namespace Tolm::Utils
