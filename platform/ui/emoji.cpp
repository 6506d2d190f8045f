#include "platform/ui/emoji.h"

#include <utf8.h>

#include <string>

namespace platform::ui {

bool IsEmojiModifier(char32_t c) {
    return c == 0xFE0E || c == 0xFE0F || c == 0x200D || c == 0x20E3 || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           (c >= 0xE0020 && c <= 0xE007F);
}

bool IsEmojiCodepoint(char32_t c) {
    if (IsEmojiModifier(c)) return false;
    // The pictograph planes: symbols, transport, faces, animals, food, objects.
    if (c >= 0x1F000 && c <= 0x1FAFF) return true;
    // Miscellaneous symbols and dingbats (sun, snowman, zap, scissors, hearts, ...).
    if (c >= 0x2600 && c <= 0x27BF) return true;
    // Watches, hourglasses, media buttons and alarm clocks.
    if (c >= 0x231A && c <= 0x23FF) return true;
    // Arrows and shapes with an emoji form: the left, up and down arrows, large squares, star, circle.
    if ((c >= 0x2B05 && c <= 0x2B07) || c == 0x2B1B || c == 0x2B1C || c == 0x2B50 || c == 0x2B55) return true;
    return c == 0x2139 || c == 0x203C || c == 0x2049 || c == 0x3030 || c == 0x303D || c == 0x3297 ||
           c == 0x3299;
}

std::optional<char32_t> SingleEmoji(std::string_view utf8) {
    if (!utf8::is_valid(utf8.begin(), utf8.end())) return std::nullopt;
    std::u32string text;
    utf8::utf8to32(utf8.begin(), utf8.end(), std::back_inserter(text));
    if (text.size() == 2 && text[1] == 0xFE0F) text.pop_back();
    if (text.size() != 1 || !IsEmojiCodepoint(text[0])) return std::nullopt;
    return text[0];
}

}  // namespace platform::ui
