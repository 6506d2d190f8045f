// Text layout and the Text label: wrapping, alignment, best fit, markup, and per-character quads.

#include <gtest/gtest.h>

#include "platform/ui/font_metrics.h"
#include "platform/ui/mesh_modifier.h"
#include "platform/ui/text.h"
#include "platform/ui/text_layout.h"
#include "ui_fixture.h"

namespace platform::ui {
namespace {

// Every character 10 wide at size 10 (spaces too), lines 10 high: easy to reason about.
class GridMetrics final : public FontMetrics {
public:
    float Advance(char32_t c, float size, FontStyle) const override { return c == U'\n' ? 0 : size; }
    float Ascent(float size) const override { return size * 0.8f; }
    float Descent(float size) const override { return size * 0.2f; }
};

TextLayoutSettings Area(float w, float h, TextAnchor anchor = TextAnchor::UpperLeft) {
    TextLayoutSettings s;
    s.fontSize = 10;
    s.alignment = anchor;
    s.areaMin = {0, 0};
    s.areaSize = {w, h};
    return s;
}

TEST(UiTextLayoutTest, WrapsAtSpacesAndCutsLongWords) {
    GridMetrics m;
    TextLayout l = LayoutText("aaa bbb cccccccc", Area(70, 100), m);
    // "aaa bbb" fits 70 exactly; the eight-letter word takes a line of seven and one of one.
    ASSERT_EQ(l.characters.size(), 16u);
    EXPECT_EQ(l.lineCount, 3);
    EXPECT_EQ(l.characters[6].line, 0);
    EXPECT_EQ(l.characters[8].line, 1);
    EXPECT_EQ(l.characters[15].line, 2);
    // Upper-left: first line's top at the area's top.
    EXPECT_EQ(l.characters[0].topRight, Vector2(10, 100));
    EXPECT_EQ(l.characters[0].bottomLeft, Vector2(0, 90));
}

TEST(UiTextLayoutTest, AlignsLinesAndBlock) {
    GridMetrics m;
    struct Case {
        TextAnchor anchor;
        Vector2 firstCharBottomLeft;
    } cases[] = {
        {TextAnchor::UpperLeft, {0, 90}},
        {TextAnchor::MiddleCenter, {35, 45}},  // "abc" 30 wide in 100; one line 10 high in 100
        {TextAnchor::LowerRight, {70, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        TextLayout l = LayoutText("abc", Area(100, 100, c.anchor), m);
        EXPECT_EQ(l.characters[0].bottomLeft, c.firstCharBottomLeft);
    }
}

TEST(UiTextLayoutTest, MarkupSizesColoursAndTransparentTextKeepsItsPlace) {
    GridMetrics m;
    TextLayout plain = LayoutText("Hello", Area(200, 50), m);
    TextLayout reveal = LayoutText("He<color=#00000000>llo</color>", Area(200, 50), m);
    ASSERT_EQ(reveal.characters.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(reveal.characters[i].bottomLeft, plain.characters[i].bottomLeft);
    EXPECT_TRUE(reveal.characters[3].hasOwnColor);
    EXPECT_EQ(reveal.characters[3].color.a, 0);

    TextLayout sized = LayoutText("a<size=20>b</size><b>c</b>", Area(200, 50), m);
    EXPECT_EQ(sized.characters[1].size, 20);
    EXPECT_EQ(sized.characters[1].topRight.x - sized.characters[1].bottomLeft.x, 20);
    EXPECT_TRUE(IsBold(sized.characters[2].style));
    EXPECT_EQ(sized.characters[2].bottomLeft.x, 30);
}

TEST(UiTextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    GridMetrics m;
    TextLayoutSettings s = Area(100, 20);
    s.bestFit = true;
    s.minSize = 4;
    s.maxSize = 40;
    // Ten characters in 100 x 20: size 10 fits one line; 11 would need two lines of 11 = 22 > 20.
    TextLayout l = LayoutText("abcdefghij", s, m);
    EXPECT_EQ(l.fontSizeUsed, 10);
    EXPECT_EQ(l.lineCount, 1);
    // Nothing fits: the smallest size, cut to the lines that fit.
    s.areaSize = {10, 5};
    EXPECT_EQ(LayoutText("abcdefghij", s, m).fontSizeUsed, 4);
}

TEST(UiTextLayoutTest, TruncationHidesLinesThatDoNotFitAndUtf8IsSafe) {
    GridMetrics m;
    TextLayout l = LayoutText("one\ntwo\nthree", Area(100, 25), m);
    EXPECT_EQ(l.lineCount, 2);
    EXPECT_TRUE(l.characters[4].visible);   // "t" of two
    EXPECT_FALSE(l.characters[8].visible);  // "t" of three: cut off
    EXPECT_FALSE(l.characters[3].visible);  // the line break itself

    TextLayout u = LayoutText("h\xC3\xA9\xFF!", Area(100, 25), m);  // an invalid byte in the middle
    ASSERT_EQ(u.characters.size(), 4u);
    EXPECT_EQ(u.characters[1].codepoint, U'\u00E9');
    EXPECT_EQ(u.characters[2].codepoint, U'\uFFFD');

    EXPECT_EQ(CutTextToWidth("abcdefgh", 50, 10, FontStyle::Normal, m, "."), "abcd.");
    EXPECT_EQ(CutTextToWidth("abc", 50, 10, FontStyle::Normal, m, "."), "abc");
    EXPECT_EQ(CutTextToWidth("\xC3\xA9\xC3\xA9\xC3\xA9", 25, 10, FontStyle::Normal, m, ""),
              "\xC3\xA9\xC3\xA9");
}

// Lifts every vertex by 5: a curve effect in miniature.
class Lift : public Component, public IMeshModifier {
public:
    void ModifyMesh(std::vector<UiVertex>& stream) override {
        for (UiVertex& v : stream) v.position.y += 5;
    }
};

class UiTextTest : public testing::UiFixture {};

TEST_F(UiTextTest, MeshHasFourCornersPerCharacterAndModifiersReshapeIt) {
    RectTransform* rt = Rect("Label", nullptr, {0, 0}, {400, 100});
    auto* text = rt->gameObject().AddComponent<Text>();
    text->SetText("<b>Hi</b> there");
    text->ForceMeshUpdate();
    ASSERT_EQ(text->Characters().size(), 8u);  // markup is not a character
    ASSERT_EQ(text->MeshVertices().size(), 32u);
    Vector3 before = text->MeshVertices()[0];

    rt->gameObject().AddComponent<Lift>();
    text->ForceMeshUpdate();
    EXPECT_FLOAT_EQ(text->MeshVertices()[0].y, before.y + 5);

    // An effect moves a character; the move stands until the text changes.
    text->MeshVertices()[4].x += 3;
    EXPECT_FLOAT_EQ(text->MeshVertices()[4].x, text->Characters()[1].bottomLeft.x + 3);
    text->SetText("changed");
    EXPECT_EQ(text->Characters().size(), 7u);
    EXPECT_EQ(text->MeshVertices().size(), 28u);
}

TEST_F(UiTextTest, LabelLaysOutAgainWhenItsRectangleChanges) {
    RectTransform* rt = Rect("Label", nullptr, {0, 0}, {1000, 100});
    auto* text = rt->gameObject().AddComponent<Text>();
    text->SetFontSize(20);
    text->SetText("several words that wrap");
    EXPECT_EQ(text->GetLayout().lineCount, 1);
    rt->SetSizeDelta({100, 200});
    EXPECT_GT(text->GetLayout().lineCount, 1);
}

}  // namespace
}  // namespace platform::ui
