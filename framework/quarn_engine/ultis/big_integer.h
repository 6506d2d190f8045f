// QuarnEngine::Ultis::BigInteger: a whole number of any length, kept as its decimal digits.
// The text utilities only parse and print such numbers (short-number forms past 64 bits), so
// no arithmetic is offered.
//
//   std::optional<BigInteger> n = BigInteger::Parse("-000123");   // "-123"
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace QuarnEngine::Ultis {

class BigInteger {
public:
    BigInteger() = default;  // zero

    // An optional leading "-" or "+" followed by at least one digit 0-9, nothing else;
    // nullopt otherwise.
    static std::optional<BigInteger> Parse(std::string_view text);

    // Decimal digits without leading zeros, "-" before a negative value ("0" for zero).
    const std::string& ToString() const { return text_; }

    friend bool operator==(const BigInteger&, const BigInteger&) = default;

private:
    std::string text_ = "0";
};

}  // namespace QuarnEngine::Ultis
