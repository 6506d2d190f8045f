/*
 * Parses and formats numbers as text and does small byte-level edits on strings. The strict
 * parsers pass an optional result through Required, which throws when it is empty, while toInt
 * falls back to 0. toBigInt and convertStringDotToInt first expand short forms with
 * objExtend::clearDot, which in turn calls clearWhiteSpace here, so the two classes depend on each
 * other.
 */
#include "framework/quarn_engine/ultis/string_utils.h"

#include <optional>
#include <stdexcept>

#include "framework/quarn_engine/ultis/obj_extend.h"

namespace QuarnEngine::Ultis {
namespace {

// Unwraps a parse result or throws with `text` quoted. Callers that go through clearDot pass the
// expanded digits, so the message shows those and not the original input.
template <class T>
T Required(std::optional<T> value, std::string_view text, const char* kind) {
    if (!value) throw std::invalid_argument("\"" + std::string(text) + "\" is not " + kind);
    return *value;
}

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx; counting only the
// others counts code points.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

// Only the space character is dropped; tabs and line breaks stay.
std::string StringUtils::clearWhiteSpace(std::string_view s) {
    std::string result;
    result.reserve(s.size());
    for (char c : s) {
        if (c != ' ') result += c;
    }
    return result;
}

double StringUtils::toDouble(std::string_view v) { return Required(platform::Invariant::ParseDouble(v), v, "a number"); }
float StringUtils::toFloat(std::string_view v) { return Required(platform::Invariant::ParseFloat(v), v, "a number"); }
int64_t StringUtils::toLong(std::string_view v) {
    return Required(platform::Invariant::ParseInt64(v), v, "a 64-bit whole number");
}
uint64_t StringUtils::toULong(std::string_view v) {
    return Required(platform::Invariant::ParseUInt64(v), v, "an unsigned 64-bit whole number");
}
int32_t StringUtils::convertToInt(std::string_view v) {
    return Required(platform::Invariant::ParseInt(v), v, "a 32-bit whole number");
}
int64_t StringUtils::convertToLong(std::string_view v) { return toLong(v); }
// A rejected text and a real "0" both give 0; convertToInt tells them apart by throwing.
int32_t StringUtils::toInt(std::string_view v) { return platform::Invariant::ParseInt(v).value_or(0); }

BigInteger StringUtils::toBigInt(std::string_view v) {
    const std::string digits = objExtend::clearDot(v);
    return Required(BigInteger::Parse(digits), digits, "a whole number");
}

// Dots are not decimals unless a suffix follows: "1.500" and "1.5K" both give 1500.
int32_t StringUtils::convertStringDotToInt(std::string_view v) {
    const std::string digits = objExtend::clearDot(v);
    return Required(platform::Invariant::ParseInt(digits), digits, "a 32-bit whole number");
}

std::string StringUtils::convertMoneyAndAddDot(int64_t i) {
    // "N0" writes no decimals, so the commas are all group separators: 1234567 goes from
    // "1,234,567" to "1.234.567".
    std::string grouped = platform::Invariant::ToString(i, "N0");
    for (char& c : grouped) {
        if (c == ',') c = '.';
    }
    return grouped;
}

std::string StringUtils::convertMoneyAndAddText(int64_t i) {
    // Negative amounts of any size also take this branch and are not shortened.
    if (i < 10000) return convertMoneyAndAddDot(i);
    int64_t value = i;
    int64_t before = i;
    int divisions = 0;
    do {
        before = value;
        value /= 1000;
        ++divisions;
    } while (before > 999999);
    static constexpr const char* kLetters[] = {"K", "M", "B"};
    // Amounts from 1000000000000 up need a fourth division, for which there is no letter, so they
    // are written as plain digits.
    if (divisions > 3) return platform::Invariant::ToString(i);
    std::string text = platform::Invariant::ToString(value);
    const int64_t rest = before % 1000;
    // Two decimals, cut and not rounded: 12345 gives "12.34K". "D2" keeps the leading zero, so
    // 12050 gives "12.05K", and a rest below 10 is left out, so 12005 gives "12K".
    if (rest >= 10) text += "." + platform::Invariant::ToString(rest / 10, "D2");
    return text + kLetters[divisions - 1];
}

std::string StringUtils::insertWhiteSpaceEvery(std::string_view s, int pCount) {
    // Also keeps the division in the reserve below from dividing by zero.
    if (pCount < 1) return std::string(s);
    std::string result;
    result.reserve(s.size() + s.size() / static_cast<std::size_t>(pCount));
    int inGroup = 0;
    for (std::size_t at = 0; at < s.size(); ++at) {
        if (!IsContinuationByte(s[at])) {
            // The space is written only when another character follows a full group, so none
            // trails: "1234" by 2 gives "12 34". Testing at first bytes only keeps multi-byte
            // characters whole.
            if (inGroup == pCount) {
                result += ' ';
                inGroup = 0;
            }
            ++inGroup;
        }
        result += s[at];
    }
    return result;
}

bool StringUtils::startWithNumberic(std::string_view s) {
    // front() on an empty view is undefined, so this check must come first.
    if (s.empty()) throw std::invalid_argument("startWithNumberic: the text is empty");
    return s.front() >= '0' && s.front() <= '9';
}

std::string StringUtils::ReplaceTag(std::string_view input, std::string_view tag, std::string_view replacement) {
    // An empty tag would match at the same position forever.
    if (tag.empty()) throw std::invalid_argument("ReplaceTag: the tag is empty");
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = input.find(tag); at != std::string_view::npos; at = input.find(tag, from)) {
        result.append(input.substr(from, at - from)).append(replacement);
        // Continuing after the match in the input means the replacement is never searched: "aaa"
        // with "aa" replaced by "b" gives "ba".
        from = at + tag.size();
    }
    return result.append(input.substr(from));
}

}  // namespace QuarnEngine::Ultis
