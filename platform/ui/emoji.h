#pragma once
// Emoji in text: which characters are drawn from the colour emoji font instead of the UI font,
// which take no room of their own, and how wide an emoji is in a line of text.
//
// A label draws one character at a time, so an emoji is one character here: sequences joined by
// U+200D, skin tones and flags are not composed (their parts draw side by side, the joiners and
// selectors take no room). Pictures named by data tables hold exactly one emoji (SingleEmoji).
//
//     if (IsEmojiCodepoint(c)) advance = kEmojiAdvanceEm * size;   // drawn in colour

#include <optional>
#include <string_view>

namespace platform::ui {

// Side of the square an emoji is drawn in, in ems of the label's font size.
inline constexpr float kEmojiEm = 1.0f;
// Horizontal advance of an emoji in a line, in ems.
inline constexpr float kEmojiAdvanceEm = 1.1f;
// Height of the emoji square's centre above the baseline, in ems (about the middle of capitals).
inline constexpr float kEmojiCentreEm = 0.34f;

// A pictograph that the emoji font is asked for first (animals, faces, objects, symbols and the
// dingbats with an emoji form). Whether the font really has it is the font's business.
bool IsEmojiCodepoint(char32_t c);
// Variation selectors, the zero-width joiner, skin-tone modifiers, the keycap mark and tag
// characters: parts of an emoji sequence that draw nothing by themselves.
bool IsEmojiModifier(char32_t c);
// The emoji of a text that holds exactly one (one emoji character, optionally followed by the
// emoji presentation selector U+FE0F); nothing for anything else, invalid UTF-8 included.
std::optional<char32_t> SingleEmoji(std::string_view utf8);

}  // namespace platform::ui
