#include "services/utils/sdk_number_utils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "platform/math/mathf.h"

namespace {

// A number as written: its significant digits, how many of them follow the decimal point, the
// written exponent and the sign. Value = digits x 10^(exponent - fractionDigits).
struct Decimal {
    bool negative = false;
    std::string digits;
    std::int64_t fractionDigits = 0;
    std::int64_t exponent = 0;
};

constexpr std::string_view kCurrencySign = "\xC2\xA4"; // the generic currency sign, U+00A4
constexpr std::int64_t kExponentCap = 100000;           // far beyond any representable value

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Parses the whole text or nothing.
std::optional<Decimal> ParseDecimal(std::string_view text) {
    std::size_t pos = 0;
    const std::size_t end = text.size();
    bool signSeen = false, parenUsed = false, parenOpen = false, currencySeen = false;
    Decimal number;

    auto takeCurrency = [&]() {
        if (!currencySeen && text.substr(pos, kCurrencySign.size()) == kCurrencySign) {
            currencySeen = true;
            pos += kCurrencySign.size();
            return true;
        }
        return false;
    };

    // White space, the currency sign and one sign (never together with parentheses) may stand
    // on either side of the number.
    auto takeCommon = [&]() {
        char c = text[pos];
        if (IsWhite(c)) {
            ++pos;
            return true;
        }
        if ((c == '+' || c == '-') && !signSeen && !parenUsed) {
            signSeen = true;
            number.negative = c == '-';
            ++pos;
            return true;
        }
        return takeCurrency();
    };

    // Leading part: the common ones or an opening parenthesis.
    while (pos < end) {
        if (takeCommon()) continue;
        if (text[pos] == '(' && !signSeen && !parenUsed) {
            parenUsed = true;
            parenOpen = true;
            number.negative = true;
            ++pos;
            continue;
        }
        break;
    }

    // Whole part with thousands separators (only once a digit has been seen), then a fraction.
    bool anyDigit = false;
    while (pos < end) {
        char c = text[pos];
        if (IsDigit(c)) {
            number.digits.push_back(c);
            anyDigit = true;
            ++pos;
        } else if (c == ',' && anyDigit) {
            ++pos;
        } else {
            break;
        }
    }
    if (pos < end && text[pos] == '.') {
        ++pos;
        while (pos < end && IsDigit(text[pos])) {
            number.digits.push_back(text[pos]);
            ++number.fractionDigits;
            anyDigit = true;
            ++pos;
        }
    }
    if (!anyDigit) return std::nullopt;

    // Exponent: only taken when digits follow, else the 'e' is left over and the parse fails.
    if (pos < end && (text[pos] == 'e' || text[pos] == 'E')) {
        std::size_t at = pos + 1;
        bool expNegative = false;
        if (at < end && (text[at] == '+' || text[at] == '-')) {
            expNegative = text[at] == '-';
            ++at;
        }
        if (at < end && IsDigit(text[at])) {
            std::int64_t value = 0;
            while (at < end && IsDigit(text[at])) {
                if (value < kExponentCap) value = value * 10 + (text[at] - '0');
                ++at;
            }
            number.exponent = expNegative ? -value : value;
            pos = at;
        }
    }

    // Trailing part: the common ones or the closing parenthesis.
    while (pos < end) {
        if (takeCommon()) continue;
        if (text[pos] == ')' && parenOpen) {
            parenOpen = false;
            ++pos;
            continue;
        }
        return std::nullopt;
    }
    if (parenOpen) return std::nullopt;
    return number;
}

// The whole value in [min, max] of a 64-bit range, or nothing (a fraction that is not zero or a
// value out of range does not convert).
std::optional<std::int64_t> ToInteger(const Decimal& number, std::int64_t min, std::int64_t max) {
    std::int64_t scale = number.exponent - number.fractionDigits;
    std::string whole = number.digits;
    if (scale < 0) {
        auto cut = static_cast<std::size_t>(-scale);
        if (cut > whole.size()) cut = whole.size();
        for (std::size_t i = whole.size() - cut; i < whole.size(); ++i) {
            if (whole[i] != '0') return std::nullopt;
        }
        whole.resize(whole.size() - cut);
    }
    std::size_t first = whole.find_first_not_of('0');
    if (first == std::string::npos) return 0; // zero, whatever the exponent
    whole.erase(0, first);
    if (scale > 0) {
        if (static_cast<std::int64_t>(whole.size()) + scale > 20) return std::nullopt;
        whole.append(static_cast<std::size_t>(scale), '0');
    }
    if (whole.size() > 19) return std::nullopt;
    // Accumulate as a negative number so the most negative value fits.
    std::int64_t value = 0;
    for (char c : whole) {
        int digit = c - '0';
        if (value < (std::numeric_limits<std::int64_t>::min() + digit) / 10) return std::nullopt;
        value = value * 10 - digit;
    }
    if (!number.negative) {
        if (value == std::numeric_limits<std::int64_t>::min()) return std::nullopt;
        value = -value;
    }
    if (value < min || value > max) return std::nullopt;
    return value;
}

// The nearest real of type T; too large gives an infinity, too small a zero (of the sign).
template <class T>
T ToReal(const Decimal& number) {
    std::string text = number.digits;
    std::int64_t scale = number.exponent - number.fractionDigits;
    text += 'e';
    text += std::to_string(scale);
    T value{};
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        std::size_t first = number.digits.find_first_not_of('0');
        if (first == std::string::npos) return T(0);
        auto magnitude = static_cast<std::int64_t>(number.digits.size() - first) + scale;
        value = magnitude > 0 ? std::numeric_limits<T>::infinity() : T(0);
    }
    return number.negative ? -value : value;
}

// The general format of a real: shortest round-trip digits; scientific when the decimal
// exponent is below -4 or reaches the larger of the digit count and `precision`.
template <class T>
std::string FormatReal(T value, int precision) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    std::array<char, 64> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                std::chars_format::scientific);
    std::string sci(buffer.data(), result.ptr);
    // sci is "[-]d[.ddd]e[+-]XX"
    bool negative = !sci.empty() && sci[0] == '-';
    if (negative) sci.erase(0, 1);
    std::size_t ePos = sci.find('e');
    std::string digits = sci.substr(0, ePos);
    int exponent = std::stoi(sci.substr(ePos + 1));
    if (digits.size() > 1) digits.erase(1, 1); // drop the point
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    if (digits == "0") return out + "0";
    // Plain while the decimal exponent stays within [-5, max(digits, precision)).
    int maxDigits = std::max(static_cast<int>(digits.size()), precision);
    if (exponent < -4 || exponent >= maxDigits) {
        out += digits[0];
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += exponent < 0 ? "E-" : "E+";
        std::string expText = std::to_string(exponent < 0 ? -exponent : exponent);
        if (expText.size() < 2) expText.insert(0, "0");
        return out + expText;
    }
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        return out + digits;
    }
    auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= wholeDigits) {
        out += digits;
        out.append(wholeDigits - digits.size(), '0');
        return out;
    }
    return out + digits.substr(0, wholeDigits) + "." + digits.substr(wholeDigits);
}

bool EqualsIgnoreCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != word[i]) return false;
    }
    return true;
}

bool MatchesAny(std::string_view text, std::initializer_list<std::string_view> words) {
    for (std::string_view word : words) {
        if (EqualsIgnoreCase(text, word)) return true;
    }
    return false;
}

} // namespace

std::int32_t SdkNumberUtils::ConvertStringToInt(std::string_view stringValue, std::int32_t defVal) {
    auto number = ParseDecimal(stringValue);
    if (!number) return defVal;
    auto value = ToInteger(*number, std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max());
    return value ? static_cast<std::int32_t>(*value) : defVal;
}

std::int64_t SdkNumberUtils::ConvertStringToLong(std::string_view stringValue, std::int64_t defVal) {
    auto number = ParseDecimal(stringValue);
    if (!number) return defVal;
    auto value = ToInteger(*number, std::numeric_limits<std::int64_t>::min(),
                           std::numeric_limits<std::int64_t>::max());
    return value ? *value : defVal;
}

float SdkNumberUtils::ConvertStringToFloat(std::string_view stringValue, float defVal) {
    auto number = ParseDecimal(stringValue);
    return number ? ToReal<float>(*number) : defVal;
}

double SdkNumberUtils::ConvertStringToDouble(std::string_view stringValue, double defVal) {
    auto number = ParseDecimal(stringValue);
    return number ? ToReal<double>(*number) : defVal;
}

bool SdkNumberUtils::ConvertStringToBool(std::string_view stringValue, bool defVal) {
    if (MatchesAny(stringValue, {"1", "true", "t", "yes", "y", "on"})) return true;
    if (stringValue.empty() || MatchesAny(stringValue, {"0", "false", "f", "no", "n", "off"})) {
        return false;
    }
    return defVal;
}

std::string SdkNumberUtils::ConvertNumberToString(std::int32_t value) { return std::to_string(value); }
std::string SdkNumberUtils::ConvertNumberToString(std::int64_t value) { return std::to_string(value); }
std::string SdkNumberUtils::ConvertNumberToString(float value) { return FormatReal(value, 7); }
std::string SdkNumberUtils::ConvertNumberToString(double value) { return FormatReal(value, 15); }

void SdkNumberUtils::GetTimeParamsFromSeconds(float timeSecs, int& days, int& hours, int& minutes,
                                              int& seconds) {
    // The parts are never negative, so flooring is truncation; FloorToInt saturates huge values.
    float rest = timeSecs < 0.0f ? 0.0f : timeSecs;
    days = platform::Mathf::FloorToInt(rest / 86400.0f);
    rest -= static_cast<float>(days) * 86400.0f;
    hours = platform::Mathf::FloorToInt(rest / 3600.0f);
    rest -= static_cast<float>(hours) * 3600.0f;
    minutes = platform::Mathf::FloorToInt(rest / 60.0f);
    rest -= static_cast<float>(minutes) * 60.0f;
    seconds = platform::Mathf::FloorToInt(rest);
}
