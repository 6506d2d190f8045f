#pragma once
// Rich-text markup of UI labels: <b>, <i>, <size=n> and <color=...> with their closing tags.
//
// ParseRichText splits a label's text into runs of one style each. Colours are "#RRGGBB",
// "#RRGGBBAA" or one of the usual colour names ("white", "red", ...). A tag that is not one
// of these, or whose value does not read, stays in the text as written, so a stray "<" never
// loses characters. A closing tag with nothing open is dropped. Tags left open run to the end.
// A fully transparent colour ("<color=#00000000>") hides its text, which still keeps its place
// in the layout; that is how a letter-by-letter reveal keeps the revealed letters still.
//
//   auto runs = platform::ui::ParseRichText("Win <color=#FF0000><b>100</b></color>!");
//   // runs: "Win " (plain), "100" (bold, red), "!" (plain)

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/color32.h"

namespace platform::ui {

// The style in force over one run. Unset colour and size mean the label's own.
struct RichTextStyle {
    std::optional<Color32> color;
    std::optional<float> size;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const RichTextStyle&, const RichTextStyle&) = default;
};

// A stretch of UTF-8 text in one style. Adjacent runs always differ in style.
struct RichTextRun {
    std::string text;
    RichTextStyle style;
    friend bool operator==(const RichTextRun&, const RichTextRun&) = default;
};

// The runs of `markup`; runs with no text are left out.
std::vector<RichTextRun> ParseRichText(std::string_view markup);
// The text without its markup, as the player reads it.
std::string StripRichText(std::string_view markup);
// A colour from "#RRGGBB", "#RRGGBBAA" (either case) or a colour name; nothing if it does not read.
std::optional<Color32> ParseColorText(std::string_view text);

}  // namespace platform::ui
