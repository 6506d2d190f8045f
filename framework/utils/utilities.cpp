#include "framework/utils/utilities.h"

#include <algorithm>
#include <charconv>

#include <utf8.h>

#include "framework/custom_debug.h"
#include "platform/digest.h"
#include "platform/input/input.h"

namespace Tolm::Utils {
namespace {

// The white space a decimal number may carry around it: tab to carriage return, and space.
bool IsNumberWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// One byte per character, '?' for every character outside ASCII (two for a character beyond the
// 16-bit range, which counts as two units there) and for every byte that is not valid UTF-8.
std::string ToAsciiBytes(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    auto it = text.begin();
    while (it != text.end()) {
        const auto start = it;
        try {
            const uint32_t codePoint = utf8::next(it, text.end());
            if (codePoint < 0x80) {
                bytes.push_back(static_cast<char>(codePoint));
            } else {
                bytes.append(codePoint > 0xFFFF ? "??" : "?");
            }
        } catch (const utf8::exception&) {
            bytes.push_back('?');
            it = start + 1;
        }
    }
    return bytes;
}

}  // namespace

int32_t Utilities::ConvertID(std::string_view id) {
    size_t begin = 0;
    size_t end = id.size();
    while (begin < end && IsNumberWhiteSpace(id[begin])) ++begin;
    while (end > begin && IsNumberWhiteSpace(id[end - 1])) --end;
    std::string_view number = id.substr(begin, end - begin);
    // from_chars takes a minus but no plus sign.
    if (!number.empty() && number.front() == '+') {
        number.remove_prefix(1);
        if (!number.empty() && (number.front() == '-' || number.front() == '+')) return 1;
    }
    int32_t value = 0;
    const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (number.empty() || error != std::errc() || stop != number.data() + number.size()) return 1;
    return value;
}

platform::Vector2 Utilities::MousePosition() {
    if (platform::Input::TouchCount() > 0) return platform::Input::GetTouch(0).position;
    return platform::Vector2(0.0f, 0.0f);
}

bool Utilities::MouseDown() {
    if (platform::Input::GetMouseButtonDown(0)) return true;
    return platform::Input::TouchCount() > 0 && platform::Input::GetTouch(0).phase == platform::TouchPhase::Began;
}

bool Utilities::MouseUp() {
    if (platform::Input::GetMouseButtonUp(0)) return true;
    return platform::Input::TouchCount() > 0 && platform::Input::GetTouch(0).phase == platform::TouchPhase::Ended;
}

bool Utilities::MouseNone() {
    if (platform::Input::GetMouseButton(0)) return false;
    return platform::Input::TouchCount() == 0;
}

char Utilities::CharToLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

int32_t Utilities::GCD(int32_t a, int32_t b) {
    for (int32_t candidate = std::min(a, b); candidate >= 2; --candidate) {
        if (a % candidate == 0 && b % candidate == 0) return candidate;
    }
    return 1;
}

std::string Utilities::CalculateMD5Hash(std::string_view text) {
    const auto digest = platform::Digest::Md5(ToAsciiBytes(text));
    const std::string hex = digest ? platform::Digest::ToHex(*digest, /*upperCase=*/false) : std::string();
    CustomDebug::Log("CalculateMD5Hash", hex);
    return hex;
}

}  // namespace Tolm::Utils
