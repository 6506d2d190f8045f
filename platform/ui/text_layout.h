#pragma once
// Text layout: places the characters of a (rich) text in a rectangle, one quad per character.
//
// Every character of the text as the player reads it (markup removed) gets one LaidOutCharacter,
// in order, spaces and line breaks included; effects address characters by that index and move
// their quads. Lines wrap at spaces (a word longer than a line is cut between characters) and at
// "\n". Invalid UTF-8 is read as U+FFFD rather than dropped. All sizes are canvas units; y is up.
//
//     TextLayoutSettings s;
//     s.fontSize = 32; s.alignment = TextAnchor::MiddleCenter; s.areaSize = {400, 100};
//     TextLayout layout = LayoutText("Hello <b>world</b>", s, CurrentFontMetrics());

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color32.h"
#include "platform/math/vector2.h"
#include "platform/ui/font_metrics.h"

namespace platform::ui {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextLayoutSettings {
    float fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    // Best fit: the largest whole size from minSize to maxSize at which the text fits the area
    // (sizes given by markup scale along); minSize when none fits.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    Color32 color{255, 255, 255, 255};
    // The rectangle, in the label's local space.
    Vector2 areaMin;
    Vector2 areaSize{100, 30};
};

struct LaidOutCharacter {
    char32_t codepoint = 0;
    // Quad corners in the label's local space.
    Vector2 bottomLeft;
    Vector2 topRight;
    float size = 0;
    FontStyle style = FontStyle::Normal;
    Color32 color;             // the markup colour, else the settings' colour
    bool hasOwnColor = false;  // a markup colour applies
    // False for white space and control characters, and for lines cut off by a truncating area.
    // A transparent colour still counts as visible: it keeps its place and simply draws nothing.
    bool visible = false;
    int line = 0;
};

struct TextLayout {
    std::vector<LaidOutCharacter> characters;
    float fontSizeUsed = 0;  // the best-fit size, else the font size
    int lineCount = 0;       // lines shown
    Vector2 textSize;        // widest shown line and height of the shown lines
};

TextLayout LayoutText(std::string_view text, const TextLayoutSettings& settings, const FontMetrics& metrics);

// Size the text wants: width of its widest line without wrapping, height when wrapped at
// `wrapWidth` (no wrapping for a wrapWidth of 0 or less). Best fit is not applied.
Vector2 PreferredTextSize(std::string_view text, const TextLayoutSettings& settings,
                          const FontMetrics& metrics, float wrapWidth);

// Width of one line of plain UTF-8 text.
float MeasureTextWidth(std::string_view utf8, float size, FontStyle style, const FontMetrics& metrics);
// The longest start of `utf8` that fits `maxWidth` together with `ellipsis` (the text itself when
// it fits whole); cuts between characters, never inside one.
std::string CutTextToWidth(std::string_view utf8, float maxWidth, float size, FontStyle style,
                           const FontMetrics& metrics, std::string_view ellipsis = "\xE2\x80\xA6");
// The code points of UTF-8 text, invalid sequences read as U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace platform::ui
