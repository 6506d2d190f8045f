// The themed widget factory: buttons show their state through the theme (driven by real pointer
// input), sizes are tappable, and the card view shows rarity, stars and final values.

#include "framework/ui/ui_factory.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/renderer.h"
#include "platform/ui/theme.h"
#include "platform/ui_fixture.h"

namespace {

using namespace Tolm::Ui;
using platform::Color32;
using platform::render::Shape;
using platform::render::ShapeBatch;
using platform::ui::StyleState;
using platform::ui::Theme;

class UiFactoryTest : public platform::ui::testing::UiFixture {
protected:
    // Every shape of the frame as it stands.
    std::vector<Shape> Shapes() {
        // Builds a new draw list on each call, so the result reflects the widgets as they are now.
        // Commands other than shape batches are skipped.
        platform::render::DrawList list;
        platform::render::Renderer::Current().BuildFrame(list);
        std::vector<Shape> shapes;
        for (const auto& command : list.Commands())
            if (auto* batch = std::get_if<ShapeBatch>(&command))
                shapes.insert(shapes.end(), batch->shapes.begin(), batch->shapes.end());
        return shapes;
    }
    // Whether a shape with the fill of `kind`'s box in `state` is drawn.
    bool Shows(std::string_view kind, StyleState state, std::string_view variation = {}) {
        // A look is recognised by its two gradient colours, compared exactly, and by zero
        // softness, which leaves out soft-edged shapes. Two styles with equal gradients could not
        // be told apart this way.
        const auto& box = Theme::Current().GetStyle(kind, state, variation);
        const auto shapes = Shapes();
        return std::any_of(shapes.begin(), shapes.end(), [&](const Shape& s) {
            return s.top == box.gradientTop && s.bottom == box.gradientBottom && s.softness == 0;
        });
    }
};

TEST_F(UiFactoryTest, ButtonShowsPressedAndDisabledLooksFromTheTheme) {
    ButtonView view = MakeButton(root, "Play", "danger");
    view.rect->SetSizeDelta({300, 80});
    // Lets the new size take effect before the frame is inspected and the pointer is aimed.
    Step();
    EXPECT_TRUE(Shows("button", StyleState::Normal, "danger"));

    int clicks = 0;
    view.button->onClick.AddListener([&] { ++clicks; });
    Press(Screen({0, 0}));
    EXPECT_TRUE(Shows("button", StyleState::Pressed, "danger"));
    // This is the only button on show, so the normal look has to vanish once the pressed one
    // replaces it.
    EXPECT_FALSE(Shows("button", StyleState::Normal, "danger"));
    Release(Screen({0, 0}));
    EXPECT_EQ(clicks, 1);

    // Disabling must change both the box and the label, and must also stop clicks: the count stays
    // at 1 after the tap below.
    view.button->SetInteractable(false);
    Step();
    EXPECT_TRUE(Shows("button", StyleState::Disabled, "danger"));
    platform::render::DrawList list;
    platform::render::Renderer::Current().BuildFrame(list);
    const Color32 disabledText = Theme::Current().GetTextStyle("button_disabled").color;
    EXPECT_EQ(Color32(view.label->GetColor()), disabledText) << "the label greys with the button";
    Tap(Screen({0, 0}));
    EXPECT_EQ(clicks, 1) << "a disabled button does not click";
}

TEST_F(UiFactoryTest, ControlsAreLargeEnoughToTap) {
    EXPECT_GE(MakeButton(root, "Claim").rect->Size().y, 44.f);
    EXPECT_GE(MakeTab(root, "Cards", false).view.rect->Size().y, 44.f);
    BadgeView wide = MakeBadge(root, "999+");
    BadgeView round = MakeBadge(root, "3");
    EXPECT_GT(wide.rect->Size().x, round.rect->Size().x) << "a badge widens for longer texts";
    // A single digit gives a badge as wide as it is high, so it can be drawn as a circle.
    EXPECT_EQ(round.rect->Size().x, round.rect->Size().y);
}

TEST_F(UiFactoryTest, WidgetsStartInTheMiddleOfAPlacedParent) {
    StyleBoxGraphic* frame = Panel(root);
    // The frame's pivot is moved off its centre on purpose: a child placed relative to the pivot
    // instead of the middle would end up in the corner.
    PlaceAt(RectOf(frame), {20, 30}, {100, 80});  // pivot at its top-left
    platform::ui::Image* icon = Icon(RectOf(frame), "icon_gold", 40);
    EXPECT_EQ(RectOf(icon)->AnchoredPosition(), Vector2(0, 0));
    const auto corners = RectOf(frame)->GetWorldCorners();
    const auto inner = RectOf(icon)->GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite, so their average is the centre of each rectangle.
    EXPECT_FLOAT_EQ((inner[0].x + inner[2].x) / 2, (corners[0].x + corners[2].x) / 2);
    EXPECT_FLOAT_EQ((inner[0].y + inner[2].y) / 2, (corners[0].y + corners[2].y) / 2);
}

TEST_F(UiFactoryTest, TabAndProgressBarFollowTheirValues) {
    TabView tab = MakeTab(root, "Deck", false);
    EXPECT_EQ(tab.view.box->Variation(), "");
    tab.SetSelected(true);
    EXPECT_EQ(tab.view.box->Variation(), "selected");

    ProgressBarView bar = MakeProgressBar(root, 0.25f, "gold");
    EXPECT_FLOAT_EQ(bar.fill->AnchorMax().x, 0.25f);
    // Values above 1 are clamped, so 3 fills the bar exactly as 1 would.
    bar.SetValue(3);
    EXPECT_FLOAT_EQ(bar.fill->AnchorMax().x, 1.f);
    // At zero the fill object is switched off instead of being given zero width.
    bar.SetValue(0);
    EXPECT_FALSE(bar.fill->gameObject().ActiveSelf()) << "an empty bar draws no sliver";
}

TEST_F(UiFactoryTest, CardViewShowsRarityStarsAndFinalValues) {
    // The two "Odd" rows go out of range on both sides. Rarity is held to 0..5, so 9 shows as 5
    // and -1 as 0, and stars are held to 0..5, so 8 gives five and -2 gives none. Stats are not
    // clamped: -3 is printed as it is, and 56789 gets no digit separators.
    struct Case {
        CardViewData data;
        const char* variation;
        const char* rarity;
        const char* stars;
    } cases[] = {
        {{"Pebble Mole", 0, 1, 16, 30, ""}, "rarity_0", "COMMON", "\u2605"},
        {{"Storm Caller", 5, 5, 1234, 56789, ""}, "rarity_5", "ULTIMATE", "\u2605\u2605\u2605\u2605\u2605"},
        {{"Odd", 9, 8, -3, 0, ""}, "rarity_5", "ULTIMATE", "\u2605\u2605\u2605\u2605\u2605"},
        {{"Odd", -1, -2, 0, 0, ""}, "rarity_0", "COMMON", ""},
    };
    for (const Case& c : cases) {
        CardView* card = MakeCard(root, c.data);
        EXPECT_EQ(card->frame->Variation(), c.variation) << c.data.name;
        EXPECT_EQ(card->rarityLabel->GetText(), c.rarity);
        EXPECT_EQ(card->starsLabel->GetText(), c.stars);
        EXPECT_EQ(card->nameLabel->GetText(), c.data.name);
        // Final values as plain decimal numbers, after the stat glyph.
        EXPECT_EQ(card->atkLabel->GetText(), "\u2694 " + std::to_string(c.data.atk));
        EXPECT_EQ(card->hpLabel->GetText(), "\u2665 " + std::to_string(c.data.hp));
    }
    // A variation name is just text on the frame, so this confirms that the theme really defines
    // the highest one.
    EXPECT_TRUE(Theme::Current().HasStyle("card_frame", "rarity_5"));
}

TEST_F(UiFactoryTest, StatPillsHoldTheirSymbolAndThreeDigitsWithinTheirRoundedEnds) {
    // The deck builder's tile (92.5 x 137.5 on a 540-wide screen) and the card view's own size.
    for (const platform::Vector2 size : {platform::Vector2(92.5f, 137.5f), platform::Vector2(150, 216)}) {
        CardView* card = MakeCard(root, {"Blaze Tiger", 3, 3, 999, 999, ""});
        RectOf(card)->SetSizeDelta(size);
        // The label has to be laid out for the new card size before its glyph corners are read.
        Step();
        for (platform::ui::Text* label : {card->atkLabel.Get(), card->hpLabel.Get()}) {
            SCOPED_TRACE(label->GetText() + " on a card of width " + std::to_string(size.x));
            // The label's direct parent is the pill, in whose space everything below is measured.
            RectTransform& pill = *label->transform().Parent()->GetComponent<RectTransform>();
            const platform::Rect box = pill.GetRect();
            // Clear of the rounded ends: no glyph comes nearer an end than the box's margin, and
            // none leaves the box's height.
            const float inset = Theme::Current().GetStyle("stat", StyleState::Normal, "atk").contentMargin;
            int shown = 0;
            for (const auto& c : label->Characters()) {
                if (!c.visible) continue;
                ++shown;
                // Glyph corners are in the label's own space, so they go through world space into
                // the pill's, where they can be compared with its rectangle. Half a unit of
                // tolerance is allowed on every side.
                const platform::Vector3 bl = pill.InverseTransformPoint(label->transform().TransformPoint({c.bottomLeft.x, c.bottomLeft.y, 0}));
                const platform::Vector3 tr = pill.InverseTransformPoint(label->transform().TransformPoint({c.topRight.x, c.topRight.y, 0}));
                EXPECT_GE(bl.x, box.xMin() + inset - 0.5f) << "glyph " << static_cast<uint32_t>(c.codepoint);
                EXPECT_LE(tr.x, box.xMax() - inset + 0.5f) << "glyph " << static_cast<uint32_t>(c.codepoint);
                EXPECT_GE(bl.y, box.yMin() - 0.5f);
                EXPECT_LE(tr.y, box.yMax() + 0.5f);
            }
            // The text also has a space after the symbol, which is not a visible glyph, so five
            // characters give four. The count also catches digits that were dropped to make the
            // text fit.
            EXPECT_EQ(shown, 4) << "the symbol and three digits";
            // Fitting by shrinking is accepted only down to this size.
            EXPECT_GE(label->FontSizeUsed(), 10.f) << "still legible";
        }
        // Removed so that the card for the next size is inspected alone.
        platform::Destroy(&card->gameObject());
    }
}

TEST_F(UiFactoryTest, CardWithoutAPictureShowsItsInitialNotThePlaceholderName) {
    // The picture path leads to no real card art, and the name starts with a letter that takes two
    // bytes in UTF-8. Cutting the name after one byte would leave an invalid string as the
    // initial.
    CardView* card = MakeCard(root, {"\u00C9clair Imp", 2, 3, 10, 20, "CardIcons/None/No_Such_Card"});
    // The portrait component is disabled while the monogram's whole object is switched on, hence
    // the two different checks.
    EXPECT_FALSE(card->portrait->Enabled()) << "the placeholder (with its name) is not drawn";
    EXPECT_TRUE(card->monogram->gameObject().ActiveSelf());
    EXPECT_EQ(card->monogram->GetText(), "\u00C9") << "a whole UTF-8 character";
}

}  // namespace
