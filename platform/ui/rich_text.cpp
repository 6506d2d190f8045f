/*
 * Turns label markup into styled runs or plain text, and colour text into a Color32. Both markup
 * functions drive the same walker, WalkMarkup, with different callbacks, so they agree on what
 * counts as a tag. The walker passes each bracketed candidate to ReadTag, which uses
 * ParseColorText for colour values. Style state lives in the walker's locals, so nothing carries
 * over from one call to the next.
 */
#include "platform/ui/rich_text.h"

#include <charconv>
#include <utility>

#include "platform/math/color.h"

namespace platform::ui {
namespace {

// Takes the digits after the '#'. A second '#' is refused here, so "##FF0000" does not read,
// whatever TryParseHex would make of it.
std::optional<Color32> ParseHex(std::string_view digits) {
    Color color;
    if (digits.empty() || digits.front() == '#' || !Color::TryParseHex(digits, color)) return std::nullopt;
    return Color32(color);
}

struct NamedColor {
    std::string_view name;
    Color32 color;
};

// Names must be lower case: ParseColorText folds only its input before comparing, so an entry with
// a capital would never match.
constexpr NamedColor kNamedColors[] = {
    {"aqua", {0, 255, 255, 255}},    {"black", {0, 0, 0, 255}},           {"blue", {0, 0, 255, 255}},
    {"brown", {165, 42, 42, 255}},   {"cyan", {0, 255, 255, 255}},        {"darkblue", {0, 0, 160, 255}},
    {"fuchsia", {255, 0, 255, 255}}, {"green", {0, 128, 0, 255}},         {"grey", {128, 128, 128, 255}},
    {"gray", {128, 128, 128, 255}},  {"lightblue", {173, 216, 230, 255}}, {"lime", {0, 255, 0, 255}},
    {"magenta", {255, 0, 255, 255}}, {"maroon", {128, 0, 0, 255}},        {"navy", {0, 0, 128, 255}},
    {"olive", {128, 128, 0, 255}},   {"orange", {255, 165, 0, 255}},      {"purple", {128, 0, 128, 255}},
    {"red", {255, 0, 0, 255}},       {"silver", {192, 192, 192, 255}},    {"teal", {0, 128, 128, 255}},
    {"white", {255, 255, 255, 255}}, {"yellow", {255, 255, 0, 255}},
};

enum class TagKind { Bold, Italic, Size, Color };

// One recognised tag: its kind, whether it closes, and for opening tags its value.
struct Tag {
    TagKind kind;
    bool closing = false;
    std::optional<Color32> color = std::nullopt;
    float size = 0;
};

// Takes the text between the angle brackets and returns nothing when it is not a valid tag. Names
// match exactly, so "<B>" and "<b >" are not tags.
std::optional<Tag> ReadTag(std::string_view body) {
    bool closing = !body.empty() && body.front() == '/';
    if (closing) body.remove_prefix(1);
    std::string_view name = body, value;
    if (size_t eq = body.find('='); eq != std::string_view::npos) {
        name = body.substr(0, eq);
        value = body.substr(eq + 1);
        // Two characters are needed, or a lone quote would count as its own partner. The value
        // 'red' in quotes becomes plain red.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
    }
    bool hasValue = body.find('=') != std::string_view::npos;
    if (closing && hasValue) return std::nullopt;

    if (name == "b" || name == "i") {
        if (hasValue) return std::nullopt;
        return Tag{name == "b" ? TagKind::Bold : TagKind::Italic, closing, std::nullopt, 0};
    }
    if (name == "size") {
        if (closing) return Tag{TagKind::Size, true, std::nullopt, 0};
        float size = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        // The number must fill the whole value, so "12px" is refused, as is an empty value. The
        // form !(size > 0) turns away NaN along with zero and negatives.
        if (ec != std::errc() || end != value.data() + value.size() || !(size > 0)) return std::nullopt;
        return Tag{TagKind::Size, false, std::nullopt, size};
    }
    if (name == "color") {
        if (closing) return Tag{TagKind::Color, true, std::nullopt, 0};
        std::optional<Color32> color = ParseColorText(value);
        if (!color) return std::nullopt;
        return Tag{TagKind::Color, false, color, 0};
    }
    return std::nullopt;
}

// Walks markup, handing out text pieces with the style in force.
template <class OnText>
void WalkMarkup(std::string_view markup, OnText&& onText) {
    // Colours and sizes are stacks, so closing one brings back the one around it: in
    // "<color=red>a<color=blue>b</color>c", c is red again. Bold and italic need only a depth.
    // Each kind is tracked apart, so different kinds may overlap: in "<b><i>x</b>y", y is still
    // italic.
    std::vector<Color32> colors;
    std::vector<float> sizes;
    int bold = 0, italic = 0;
    auto style = [&] {
        RichTextStyle s;
        if (!colors.empty()) s.color = colors.back();
        if (!sizes.empty()) s.size = sizes.back();
        s.bold = bold > 0;
        s.italic = italic > 0;
        return s;
    };

    size_t textStart = 0;
    size_t pos = 0;
    while (pos < markup.size()) {
        if (markup[pos] != '<') {
            ++pos;
            continue;
        }
        size_t close = markup.find('>', pos + 1);
        // With no '>' left, no further tag can complete; the rest goes out after the loop.
        if (close == std::string_view::npos) break;
        // A "<" inside the candidate starts a new candidate: "a <<b>" keeps "a <" as text.
        size_t inner = markup.find('<', pos + 1);
        if (inner != std::string_view::npos && inner < close) {
            pos = inner;
            continue;
        }
        std::optional<Tag> tag = ReadTag(markup.substr(pos + 1, close - pos - 1));
        // textStart stays put, so the refused candidate goes out as part of the surrounding text.
        if (!tag) {
            pos = close + 1;
            continue;
        }
        // Pending text must go out before the switch changes the style it was written under. Tags
        // that touch have nothing between them and give no empty piece.
        if (pos > textStart) onText(markup.substr(textStart, pos - textStart), style());
        switch (tag->kind) {
            case TagKind::Bold:
                // Held at zero so a stray closing tag cannot cancel a later opening one: otherwise
                // "</b><b>x" would count -1, then 0, and x would not be bold.
                bold = tag->closing ? std::max(bold - 1, 0) : bold + 1;
                break;
            case TagKind::Italic:
                italic = tag->closing ? std::max(italic - 1, 0) : italic + 1;
                break;
            case TagKind::Size:
                if (!tag->closing)
                    sizes.push_back(tag->size);
                else if (!sizes.empty())
                    sizes.pop_back();
                break;
            case TagKind::Color:
                if (!tag->closing)
                    colors.push_back(*tag->color);
                else if (!colors.empty())
                    colors.pop_back();
                break;
        }
        pos = close + 1;
        textStart = pos;
    }
    if (textStart < markup.size()) onText(markup.substr(textStart), style());
}

}  // namespace

std::optional<Color32> ParseColorText(std::string_view text) {
    // A leading '#' settles the form: if the hex does not read, the names are not tried.
    if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1));
    for (const NamedColor& named : kNamedColors) {
        // Equal lengths also keep named.name[i] in range below.
        if (named.name.size() != text.size()) continue;
        bool same = true;
        for (size_t i = 0; i < text.size() && same; ++i) {
            char c = text[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            same = c == named.name[i];
        }
        if (same) return named.color;
    }
    return std::nullopt;
}

std::vector<RichTextRun> ParseRichText(std::string_view markup) {
    std::vector<RichTextRun> runs;
    WalkMarkup(markup, [&](std::string_view text, const RichTextStyle& style) {
        // Tags can split text without changing its style, so equal neighbours are joined:
        // "a<b></b>c" gives one run, "ac".
        if (!runs.empty() && runs.back().style == style) {
            runs.back().text.append(text);
        } else {
            runs.push_back({std::string(text), style});
        }
    });
    return runs;
}

std::string StripRichText(std::string_view markup) {
    std::string plain;
    WalkMarkup(markup, [&](std::string_view text, const RichTextStyle&) { plain.append(text); });
    return plain;
}

}  // namespace platform::ui
