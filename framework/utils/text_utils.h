// TextUtils: wraps a text in the text renderer's rich-text tags for size and colour.
//
//   TextUtils::TextWith("Hi", "red", 40);               // "<size=40><color=red>Hi</color></size>"
//   TextUtils::TextWith("Hi", platform::Color::red);    // "<color=#FF0000>Hi</color>"
//
// A colour is written as six upper-case hex digits: red, green, blue, each clamped to [0, 1],
// scaled to 0..255 and rounded (ties to even); alpha is not written. Size is always outermost.
#pragma once

#include <string>
#include <string_view>

#include "platform/math/color.h"

class TextUtils {
public:
    TextUtils() = default;

    static std::string TextWith(std::string_view text, int size);
    static std::string TextWith(std::string_view text, std::string_view color);
    static std::string TextWith(std::string_view text, std::string_view color, int size);
    static std::string TextWith(std::string_view text, const platform::Color& color);
    static std::string TextWith(std::string_view text, const platform::Color& color, int size);

    // The colour's "RRGGBB" digits as used above.
    static std::string HexRgb(const platform::Color& color);
};
