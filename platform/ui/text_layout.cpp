/*
 * Turns a string into positioned quads in three steps: markup and UTF-8 become a flat list of
 * styled characters, each gets an advance from the font metrics, and the list is cut into lines.
 * Layout and preferred size both use that measuring pass, so they agree on where lines break. The
 * index of a character is the same in the styled list, the advances and the result, and each line
 * is a range of those indices. Placement then walks the lines downward from the top of the aligned
 * block.
 */
#include "platform/ui/text_layout.h"

#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/ui/rich_text.h"

namespace platform::ui {
namespace {

// One character before placement.
struct StyledChar {
    char32_t cp;
    float size;
    FontStyle style;
    Color32 color;
    bool ownColor;
};

// Lines tile the character list: each begins where the previous one ended, and a "\n" belongs to
// the line it ends.
struct Line {
    size_t begin = 0, end = 0;  // [begin, end) of the characters
    float width = 0;            // without trailing white space
    float maxSize = 0;
};

// These are also the characters a line may break after; a no-break space is not among them, so it
// holds its neighbours together.
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
// A zero-width space is hidden here but is not a break point, because line breaking asks IsSpace.
bool IsInvisible(char32_t c) { return c < 0x20 || IsSpace(c) || c == 0x200B; }

// `scale` applies to markup sizes as well as the base size: with a fontSize of 10 tried at 20 the
// scale is 2, and a markup size of 15 becomes 30.
std::vector<StyledChar> Style(std::string_view text, const TextLayoutSettings& s, float scale) {
    std::vector<StyledChar> out;
    auto append = [&](std::string_view piece, const RichTextStyle& rs) {
        float size = (rs.size ? *rs.size : s.fontSize) * scale;
        FontStyle style = MakeFontStyle(IsBold(s.fontStyle) || rs.bold, IsItalic(s.fontStyle) || rs.italic);
        Color32 color = rs.color ? *rs.color : s.color;
        for (char32_t cp : DecodeUtf8(piece)) {
            // Dropped before indices are given out, so "\r\n" is a single line break and takes one
            // index.
            if (cp == U'\r') continue;
            out.push_back({cp, size, style, color, rs.color.has_value()});
        }
    };
    if (s.richText) {
        for (const RichTextRun& run : ParseRichText(text)) append(run.text, run.style);
    } else {
        append(text, RichTextStyle{});
    }
    return out;
}

// Greedy line breaking; wrapWidth <= 0 never wraps.
std::vector<Line> BreakLines(const std::vector<StyledChar>& chars, const std::vector<float>& advances,
                             float wrapWidth, float baseSize) {
    std::vector<Line> lines;
    Line line;
    float pen = 0;
    size_t lastBreak = SIZE_MAX;  // index after the last space of the line
    auto finish = [&](size_t end) {
        line.end = end;
        // Width and size of the line without its trailing white space.
        float width = 0, w = 0, maxSize = 0;
        for (size_t i = line.begin; i < end; ++i) {
            w += advances[i];
            // `w` runs over everything but is copied only at a visible character, so inner spaces
            // count and trailing ones do not: with advances of 10, "a b" is 30 wide and "ab  " is
            // 20.
            if (!IsInvisible(chars[i].cp)) width = w;
            if (chars[i].cp != U'\n') maxSize = std::max(maxSize, chars[i].size);
        }
        line.width = width;
        // A line that holds nothing but its "\n", or nothing at all, has no size of its own; the
        // base size gives blank lines their height.
        line.maxSize = maxSize > 0 ? maxSize : baseSize;
        lines.push_back(line);
        line = Line{end, end, 0, 0};
        pen = 0;
        lastBreak = SIZE_MAX;
    };
    for (size_t i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i].cp;
        if (c == U'\n') {
            finish(i + 1);
            continue;
        }
        // Spaces never start a new line, they hang past the edge. The check on `line.begin` leaves
        // at least one character on each line, so one wider than the wrap width cannot produce
        // empty lines. With advances of 10 and a width of 50, "aaa bbb" overflows at the second
        // "b", is cut at index 4, and the first "b" moves down with a pen of 10.
        if (wrapWidth > 0 && !IsSpace(c) && pen + advances[i] > wrapWidth && i > line.begin) {
            size_t cut = lastBreak != SIZE_MAX ? lastBreak : i;
            size_t resume = cut;
            // Resets the pen and the last break, which is why the moved characters have to be
            // added up again below.
            finish(cut);
            // Re-measure what moved onto the new line.
            for (size_t j = resume; j < i; ++j) {
                pen += advances[j];
                if (IsSpace(chars[j].cp)) lastBreak = j + 1;
            }
        }
        pen += advances[i];
        if (IsSpace(c)) lastBreak = i + 1;
    }
    // Runs even when no characters are left, so there is always at least one line: empty text
    // gives one, and "a\n" gives two.
    finish(chars.size());
    return lines;
}

struct Measured {
    std::vector<StyledChar> chars;
    std::vector<float> advances;
    std::vector<Line> lines;
    std::vector<float> lineHeights;
    float height = 0;
    float width = 0;
};

Measured Measure(std::string_view text, const TextLayoutSettings& s, const FontMetrics& m, float size,
                 float wrapWidth) {
    Measured r;
    // A font size of 0 would divide by zero, so markup sizes then stay unscaled.
    float scale = s.fontSize > 0 ? size / s.fontSize : 1.f;
    r.chars = Style(text, s, scale);
    r.advances.reserve(r.chars.size());
    for (const StyledChar& c : r.chars) r.advances.push_back(m.Advance(c.cp, c.size, c.style));
    r.lines = BreakLines(r.chars, r.advances, wrapWidth, size);
    for (const Line& line : r.lines) {
        float h = m.LineHeight(line.maxSize) * s.lineSpacing;
        r.lineHeights.push_back(h);
        r.height += h;
        r.width = std::max(r.width, line.width);
    }
    return r;
}

// Zero means "never wrap" to BreakLines, so a wrapping area of no width passes a tiny positive
// width instead.
float WrapWidthFor(const TextLayoutSettings& s) {
    return s.horizontalOverflow == HorizontalWrapMode::Wrap ? std::max(s.areaSize.x, 1e-3f) : 0.f;
}

// The slack absorbs float rounding. Width is tested even when wrapping, since a single character
// can be wider than the area.
bool Fits(const Measured& r, const TextLayoutSettings& s) {
    const float slack = 1e-3f;
    return r.height <= s.areaSize.y + slack && r.width <= s.areaSize.x + slack;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view utf8) {
    std::string valid;
    valid.reserve(utf8.size());
    // utf8to32 throws on malformed input, so bad sequences are replaced before the conversion.
    utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(valid), 0xFFFD);
    std::u32string out;
    out.reserve(valid.size());
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(out));
    return out;
}

TextLayout LayoutText(std::string_view text, const TextLayoutSettings& s, const FontMetrics& m) {
    float wrap = WrapWidthFor(s);
    float size = s.fontSize;
    Measured r;
    if (s.bestFit) {
        // The limits are forced to 1 <= lo <= hi, and `best` starts at the lowest size in case no
        // probe fits. From 10 to 40 the first probe is 25; if it fits, the search goes on in 26 to
        // 40, else in 10 to 24.
        int lo = std::max(1, s.minSize), hi = std::max(lo, s.maxSize), best = lo;
        // Fitting shrinks as the size grows, so the largest fitting size can be searched for.
        while (lo <= hi) {
            int mid = lo + (hi - lo) / 2;
            if (Fits(Measure(text, s, m, static_cast<float>(mid), wrap), s)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = static_cast<float>(best);
    }
    // Measured again because the last size probed need not be the best one.
    r = Measure(text, s, m, size, wrap);

    // Lines shown: with truncation only those that fit whole, but never fewer than one.
    size_t shown = r.lines.size();
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        float h = 0;
        shown = 0;
        for (size_t i = 0; i < r.lines.size(); ++i) {
            if (i > 0 && h + r.lineHeights[i] > s.areaSize.y + 1e-3f) break;
            h += r.lineHeights[i];
            ++shown;
        }
    }
    float blockHeight = 0, blockWidth = 0;
    for (size_t i = 0; i < shown; ++i) {
        blockHeight += r.lineHeights[i];
        blockWidth = std::max(blockWidth, r.lines[i].width);
    }

    int anchor = static_cast<int>(s.alignment);
    // Relies on the order of TextAnchor, three columns per row: MiddleRight is 5, so column 2 and
    // row 1.
    int column = anchor % 3, row = anchor / 3;  // column: left/center/right, row: upper/middle/lower
    float areaTop = s.areaMin.y + s.areaSize.y;
    // For the middle row, an area 100 high with a block of 40 puts the top at 70, so the block
    // spans 30 to 70.
    float top = row == 0   ? areaTop
                : row == 1 ? s.areaMin.y + (s.areaSize.y + blockHeight) * 0.5f
                           : s.areaMin.y + blockHeight;

    TextLayout out;
    out.fontSizeUsed = size;
    out.lineCount = static_cast<int>(shown);
    out.textSize = {blockWidth, blockHeight};
    out.characters.resize(r.chars.size());
    float lineTop = top;
    for (size_t li = 0; li < r.lines.size(); ++li) {
        const Line& line = r.lines[li];
        // Characters of hidden lines still get an entry, so indices stay valid, but their quads
        // collapse to a point.
        bool lineShown = li < shown;
        // The largest size on the line sets the baseline, and smaller characters share it.
        float baseline = lineTop - m.Ascent(line.maxSize) * (lineShown ? 1.f : 0.f);
        float x = column == 0   ? s.areaMin.x
                  : column == 1 ? s.areaMin.x + (s.areaSize.x - line.width) * 0.5f
                                : s.areaMin.x + s.areaSize.x - line.width;
        for (size_t i = line.begin; i < line.end; ++i) {
            const StyledChar& c = r.chars[i];
            LaidOutCharacter& o = out.characters[i];
            o.codepoint = c.cp;
            o.size = c.size;
            o.style = c.style;
            o.color = c.color;
            o.hasOwnColor = c.ownColor;
            o.line = static_cast<int>(li);
            o.visible = lineShown && !IsInvisible(c.cp);
            float advance = lineShown ? r.advances[i] : 0.f;
            o.bottomLeft = {x, baseline - (lineShown ? m.Descent(c.size) : 0.f)};
            o.topRight = {x + advance, baseline + (lineShown ? m.Ascent(c.size) : 0.f)};
            x += advance;
        }
        if (lineShown) lineTop -= r.lineHeights[li];
    }
    return out;
}

Vector2 PreferredTextSize(std::string_view text, const TextLayoutSettings& s, const FontMetrics& m,
                          float wrapWidth) {
    Measured unwrapped = Measure(text, s, m, s.fontSize, 0);
    float height = unwrapped.height;
    // Only the height comes from the wrapped pass; the width returned stays the unwrapped one,
    // even when it exceeds `wrapWidth`.
    if (wrapWidth > 0 && unwrapped.width > wrapWidth)
        height = Measure(text, s, m, s.fontSize, wrapWidth).height;
    return {unwrapped.width, height};
}

float MeasureTextWidth(std::string_view utf8, float size, FontStyle style, const FontMetrics& m) {
    float w = 0;
    for (char32_t cp : DecodeUtf8(utf8)) w += m.Advance(cp, size, style);
    return w;
}

std::string CutTextToWidth(std::string_view utf8, float maxWidth, float size, FontStyle style,
                           const FontMetrics& m, std::string_view ellipsis) {
    std::u32string cps = DecodeUtf8(utf8);
    float total = 0;
    for (char32_t cp : cps) total += m.Advance(cp, size, style);
    std::string out;
    // Text that fits is still re-encoded from the code points, so malformed bytes come out as
    // U+FFFD either way.
    if (total <= maxWidth) {
        utf8::utf32to8(cps.begin(), cps.end(), std::back_inserter(out));
        return out;
    }
    // With a maxWidth of 50 and every advance 10, the ellipsis leaves 40, room for four
    // characters. When the ellipsis alone is too wide the budget is negative and it is left out.
    float budget = maxWidth - MeasureTextWidth(ellipsis, size, style, m);
    float w = 0;
    size_t keep = 0;
    while (keep < cps.size() && w + m.Advance(cps[keep], size, style) <= budget)
        w += m.Advance(cps[keep++], size, style);
    while (keep > 0 && IsSpace(cps[keep - 1])) --keep;
    utf8::utf32to8(cps.begin(), cps.begin() + static_cast<ptrdiff_t>(keep), std::back_inserter(out));
    if (budget >= 0) out.append(ellipsis);
    return out;
}

}  // namespace platform::ui
