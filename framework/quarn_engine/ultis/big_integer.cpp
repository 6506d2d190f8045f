/*
 * Checks decimal text and stores it in one canonical form, so the defaulted == on the text
 * compares values: "+007" and "7" both become "7".
 */
#include "framework/quarn_engine/ultis/big_integer.h"

namespace QuarnEngine::Ultis {

std::optional<BigInteger> BigInteger::Parse(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Also refuses a lone sign, already stripped here.
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
    }
    const std::size_t first = text.find_first_not_of('0');
    BigInteger value;
    if (first == std::string_view::npos) return value;  // zero has no sign
    value.text_ = (negative ? "-" : "") + std::string(text.substr(first));
    return value;
}

}  // namespace QuarnEngine::Ultis
