// The "text form" of a value, as the framework's logger and spreadsheet readers use it.
//
// Texts pass through unchanged (a null C string is empty), booleans read "True"/"False",
// whole numbers are their decimal digits, floating-point numbers the general number format
// (below), an empty optional or nullptr is empty.
// A type with a `ToString()` member uses it; any other type that can be streamed is streamed.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tolm::internal {

template <class T>
concept HasToStringMember = requires(const T& v) {
    { v.ToString() } -> std::convertible_to<std::string>;
};

template <class T>
concept Streamable = requires(std::ostream& os, const T& v) { os << v; };

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
std::string TextForm(const T& value);

// The general number format: the shortest digits that read back to the same value, written
// plainly unless the decimal exponent is below -4 or reaches the larger of the digit count and
// the type's precision (15 for double, 7 for float); then as "1.5E-05" or "1E+15". So 100000.0
// reads "100000" and 0.0001 "0.0001", never "1e+05" or "1e-04": the text of a number is read
// again where it matters (a spreadsheet cell keeps only its digits, "." and "-").
inline std::string FloatingTextForm(double value, bool single) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result =
        single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value), std::chars_format::scientific)
               : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    // "[-]d[.ddd]e(+|-)XX"
    std::string_view scientific(buffer, static_cast<size_t>(result.ptr - buffer));
    const bool negative = scientific.front() == '-';
    if (negative) scientific.remove_prefix(1);
    const size_t ePos = scientific.find('e');
    std::string digits(scientific.substr(0, ePos));
    if (digits.size() > 1) digits.erase(1, 1);  // drop the point
    std::string_view exponentText = scientific.substr(ePos + 1);
    if (exponentText.front() == '+') exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    std::string out = negative ? "-" : "";
    if (digits == "0") return out + "0";
    const int maxDigits = std::max(static_cast<int>(digits.size()), single ? 7 : 15);
    if (exponent < -4 || exponent >= maxDigits) {
        out += digits[0];
        if (digits.size() > 1) out.append(".").append(digits, 1);
        std::string magnitude = std::to_string(exponent < 0 ? -exponent : exponent);
        if (magnitude.size() < 2) magnitude.insert(0, "0");
        return out + (exponent < 0 ? "E-" : "E+") + magnitude;
    }
    if (exponent < 0) return out + "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    const size_t whole = static_cast<size_t>(exponent) + 1;
    if (digits.size() <= whole) return out + digits + std::string(whole - digits.size(), '0');
    return out + digits.substr(0, whole) + "." + digits.substr(whole);
}

template <class T>
std::string TextForm(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, std::nullptr_t>) {
        return {};
    } else if constexpr (std::is_same_v<U, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<U, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        return value ? std::string(value) : std::string();
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_integral_v<U>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<U>) {
        return FloatingTextForm(static_cast<double>(value), std::is_same_v<U, float>);
    } else if constexpr (std::is_enum_v<U>) {
        return std::to_string(static_cast<std::underlying_type_t<U>>(value));
    } else if constexpr (IsOptional<U>::value) {
        return value ? TextForm(*value) : std::string();
    } else if constexpr (HasToStringMember<U>) {
        return std::string(value.ToString());
    } else {
        static_assert(Streamable<U>, "TextForm needs a text, a number, ToString() or operator<<");
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

}  // namespace Tolm::internal
