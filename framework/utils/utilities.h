// Tolm::Utils::Utilities: card-id conversion and a few small helpers.
//
// ConvertID is how every card's text id becomes its number; it never raises and gives 1 for
// a text that is not a decimal integer, so an unparsable id and the id 1 look alike (callers
// rely on that fallback).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/math/vector2.h"

namespace Tolm::Utils {

class Utilities {
public:
    // The text parsed as a decimal 32-bit integer (surrounding white space and one leading
    // sign allowed); 1 when it does not parse or does not fit.
    static int32_t ConvertID(std::string_view id);

    // Screen position of the first touch while a touch is down, otherwise (0, 0).
    static platform::Vector2 MousePosition();
    // The primary pointer button went down this frame, or the first touch has just begun.
    static bool MouseDown();
    // The primary pointer button went up this frame, or the first touch has just ended.
    static bool MouseUp();
    // False while the primary button is held; otherwise true when no touch is down.
    static bool MouseNone();

    // 'A'..'Z' become 'a'..'z'; every other character is returned unchanged.
    static char CharToLower(char c);

    // Counts down from the smaller number to 2 and returns the first common divisor; 1 when
    // there is none or the smaller number is below 2 (GCD(0, 6) is 1).
    static int32_t GCD(int32_t a, int32_t b);

    // MD5 of the text's ASCII bytes (each non-ASCII character counts as '?') as 32 lower-case
    // hex digits; also written to CustomDebug with the title "CalculateMD5Hash". Empty when
    // the digest library fails.
    static std::string CalculateMD5Hash(std::string_view text);
};

}  // namespace Tolm::Utils
