/*
 * Builds rich-text markup by joining tag pieces around the text, which is inserted unchanged. The
 * overloads taking a Color go through HexRgb, which turns each channel into two hex digits.
 */
#include "framework/utils/text_utils.h"

#include <algorithm>
#include <cstdio>

#include "framework/internal/rounding.h"

namespace {

int Channel(float value) {
    // Clamping first keeps the result in 0..255, so it fits two hex digits: 1.5 gives 255, and 0.5
    // scales to 127.5 and rounds to 128.
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    return static_cast<int>(Tolm::internal::RoundHalfToEven(static_cast<double>(clamped * 255.0f)));
}

// The views may point at temporaries such as a to_string result; these live until the caller's
// full expression ends, after the copy is made.
std::string Join(std::initializer_list<std::string_view> parts) {
    std::string text;
    for (std::string_view part : parts) text.append(part);
    return text;
}

}  // namespace

std::string TextUtils::HexRgb(const platform::Color& color) {
    // Six digits and the terminator need seven bytes.
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", Channel(color.r), Channel(color.g), Channel(color.b));
    return buffer;
}

std::string TextUtils::TextWith(std::string_view text, int size) {
    return Join({"<size=", std::to_string(size), ">", text, "</size>"});
}

std::string TextUtils::TextWith(std::string_view text, std::string_view color) {
    return Join({"<color=", color, ">", text, "</color>"});
}

std::string TextUtils::TextWith(std::string_view text, std::string_view color, int size) {
    return Join({"<size=", std::to_string(size), "><color=", color, ">", text, "</color></size>"});
}

std::string TextUtils::TextWith(std::string_view text, const platform::Color& color) {
    return Join({"<color=#", HexRgb(color), ">", text, "</color>"});
}

std::string TextUtils::TextWith(std::string_view text, const platform::Color& color, int size) {
    return Join({"<size=", std::to_string(size), "><color=#", HexRgb(color), ">", text, "</color></size>"});
}
