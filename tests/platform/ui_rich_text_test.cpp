#include <gtest/gtest.h>

#include "platform/ui/rich_text.h"

namespace platform::ui {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kClear{0, 0, 0, 0};

RichTextStyle Style(std::optional<Color32> color = {}, std::optional<float> size = {}, bool bold = false,
                    bool italic = false) {
    return {color, size, bold, italic};
}

TEST(UiRichTextTest, ParsesNestedColourSizeBoldItalic) {
    auto runs = ParseRichText("Win <color=#FF0000><size=40><b>100</b></size></color> <i>now</i>!");
    std::vector<RichTextRun> want{
        {"Win ", Style()}, {"100", Style(kRed, 40.f, true)},
        {" ", Style()},    {"now", Style({}, {}, false, true)},
        {"!", Style()},
    };
    EXPECT_EQ(runs, want);
}

TEST(UiRichTextTest, ColourForms) {
    struct Case {
        const char* text;
        std::optional<Color32> want;
    } cases[] = {
        {"#FF0000", kRed},
        {"#ff000080", Color32{255, 0, 0, 128}},
        {"#00000000", kClear},
        {"white", Color32{255, 255, 255, 255}},
        {"Red", kRed},
        {"#FF00", std::nullopt},
        {"#GG0000", std::nullopt},
        {"nocolour", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseColorText(c.text), c.want);
    }
}

TEST(UiRichTextTest, TransparentTextKeepsItsCharacters) {
    // A reveal writes the unrevealed rest in a transparent colour: it must stay in the runs.
    auto runs = ParseRichText("He<color=#00000000>llo</color>");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].text, "llo");
    EXPECT_EQ(runs[1].style.color, kClear);
}

TEST(UiRichTextTest, MalformedMarkupIsKeptOrDropped) {
    struct Case {
        const char* markup;
        const char* plain;
    } cases[] = {
        {"a < b", "a < b"},                     // no closing bracket
        {"1 <3 <b>x</b>", "1 <3 x"},            // a "<" before a real tag
        {"<size=big>x</size>", "<size=big>x"},  // bad value: tag kept, stray closer dropped
        {"<color=#XYZ>x", "<color=#XYZ>x"},
        {"<u>x</u>", "<u>x</u>"},  // unknown tags are text
        {"x</color></b>", "x"},    // closers with nothing open are dropped
        {"<b>open to the end", "open to the end"},
        {"h\xC3\xA9llo <i>\xE2\x9C\x93</i>", "h\xC3\xA9llo \xE2\x9C\x93"},  // UTF-8 passes through
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(StripRichText(c.markup), c.plain);
    }
    auto runs = ParseRichText("<b>open");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].style.bold);
}

TEST(UiRichTextTest, ExtraClosersDoNotEndOuterStyles) {
    // Highlighting with unbalanced brackets writes extra "</color>" tags; they must not crash or
    // reopen anything, and an inner closer ends only the inner colour.
    auto runs = ParseRichText("<color=#FF0000>a<color=white>b</color>c</color></color>d");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].style.color, kRed);
    EXPECT_EQ(runs[1].style.color, (Color32{255, 255, 255, 255}));
    EXPECT_EQ(runs[2].style.color, kRed);
    EXPECT_EQ(runs[3].style, Style());
    EXPECT_EQ(runs[3].text, "d");
}

}  // namespace
}  // namespace platform::ui
