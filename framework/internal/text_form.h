// The "text form" of a value, as the framework's logger and spreadsheet readers use it.
//
// Texts pass through unchanged (a null C string is empty), booleans read "True"/"False",
// whole numbers are their decimal digits, floating-point numbers their shortest text that
// reads back to the same value ("0.1", "1e+20"), an empty optional or nullptr is empty.
// A type with a `ToString()` member uses it; any other type that can be streamed is streamed.
#pragma once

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

inline std::string FloatingTextForm(double value, bool single) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value))
                               : std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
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
