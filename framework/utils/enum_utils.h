// Tolm::Utils::EnumUtils: typed access to the declared values and names of an enumeration.
//
// C++ keeps no names of enumerators, so an enumeration used here declares them once:
//
//   enum class EMiniGame { CardEvolution = 0, MatchPair = 1, SortPuzzle = 2 };
//   template <> struct Tolm::Utils::EnumNames<EMiniGame> {
//       static constexpr std::pair<EMiniGame, std::string_view> entries[] = {
//           {EMiniGame::CardEvolution, "CardEvolution"}, {EMiniGame::MatchPair, "MatchPair"},
//           {EMiniGame::SortPuzzle, "SortPuzzle"}};
//   };
//   EnumUtils::GetName(EMiniGame::MatchPair);            // "MatchPair"
//   EnumUtils::Parse<EMiniGame>("sortpuzzle", true);     // SortPuzzle
//
// Parsing takes a declared name (white space around it allowed) or a whole number written in
// digits, declared or not. RandomAt and Random draw from one shared generator seeded from the
// clock on first use.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/seeded_random.h"

namespace Tolm::Utils {

// Specialise with `static constexpr std::pair<E, std::string_view> entries[] = {...};` listing
// every declared value with its name, in declaration order.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::entries; };

class EnumUtils {
public:
    // The declared name of `value`; none for an undeclared number.
    template <NamedEnum T>
    static std::optional<std::string> GetName(T value) {
        for (const auto& [entry, name] : EnumNames<T>::entries) {
            if (entry == value) return std::string(name);
        }
        return std::nullopt;
    }

    // A random element: every element gets a key from the shared generator, the elements are
    // ordered by key (ties keep their order) and the first is taken; T{} for an empty array.
    template <class T>
    static T RandomAt(const std::vector<T>& collection) {
        if (collection.empty()) return T{};
        platform::SeededRandom& random = SharedRandom();
        size_t best = 0;
        int bestKey = 0;
        for (size_t i = 0; i < collection.size(); ++i) {
            const int key = random.Next();
            if (i == 0 || key < bestKey) {
                best = i;
                bestKey = key;
            }
        }
        return collection[best];
    }

    // RandomAt over every declared value.
    template <NamedEnum T>
    static T Random() {
        return RandomAt(GetValues<T>());
    }

    // Number of declared values.
    template <NamedEnum T>
    static int GetLength() {
        return static_cast<int>(std::size(EnumNames<T>::entries));
    }

    // A name (case as given) or a number in digits; anything else throws std::invalid_argument.
    template <NamedEnum T>
    static T Parse(std::string_view value, bool ignoreCase = false) {
        T result{};
        if (!TryParse(value, ignoreCase, result)) {
            throw std::invalid_argument("EnumUtils::Parse: '" + std::string(value) + "' names no value");
        }
        return result;
    }

    // TryParse(value, ignoreCase = true, result).
    template <NamedEnum T>
    static bool TryParse(std::string_view value, T& result) {
        return TryParse(value, true, result);
    }

    // Parses as Parse does; on any failure false, with T{} in `result`.
    template <NamedEnum T>
    static bool TryParse(std::string_view value, bool ignoreCase, T& result) {
        result = T{};
        const std::string_view text = Trim(value);
        if (text.empty()) return false;
        if (IsNumberStart(text.front())) {
            using U = std::underlying_type_t<T>;
            std::string_view digits = text;
            if (digits.front() == '+') digits.remove_prefix(1);
            U number{};
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
            if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return false;
            result = static_cast<T>(number);
            return true;
        }
        for (const auto& [entry, name] : EnumNames<T>::entries) {
            if (ignoreCase ? EqualsIgnoreCase(name, text) : name == text) {
                result = entry;
                return true;
            }
        }
        return false;
    }

    // Whether TryParse (case ignored) succeeds.
    template <NamedEnum T>
    static bool IsEnum(std::string_view value) {
        T ignored{};
        return TryParse(value, ignored);
    }

    // Every declared value, sorted by number.
    template <NamedEnum T>
    static std::vector<T> GetValues() {
        std::vector<T> values;
        for (const auto& [entry, name] : EnumNames<T>::entries) values.push_back(entry);
        std::stable_sort(values.begin(), values.end(), [](T a, T b) {
            using U = std::underlying_type_t<T>;
            return static_cast<U>(a) < static_cast<U>(b);
        });
        return values;
    }

    // The value of T with that number, declared or not.
    template <class T>
        requires std::is_enum_v<T>
    static T ToObject(int value) {
        return static_cast<T>(value);
    }

private:
    // Created from the current engine's clock on first use; never replaced.
    static platform::SeededRandom& SharedRandom();

    static bool IsNumberStart(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+'; }
    static std::string_view Trim(std::string_view text) {
        const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        while (!text.empty() && space(text.front())) text.remove_prefix(1);
        while (!text.empty() && space(text.back())) text.remove_suffix(1);
        return text;
    }
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
            if (lower(a[i]) != lower(b[i])) return false;
        }
        return true;
    }
};

}  // namespace Tolm::Utils
