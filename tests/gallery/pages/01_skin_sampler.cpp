// Every widget kind of the factory in each of its states and main variations.

#include "framework/ui/ui_factory.h"
#include "gallery/gallery_page.h"
#include "platform/ui/theme.h"

namespace {

using namespace Tolm::Ui;
using platform::ui::StyleState;

// Lays the page out from top to bottom with y as a cursor: each section places its widgets at y,
// then moves y past its own height and a gap. A section that changes height must change its
// advance too, or the sections after it overlap.
void Build(gallery::PageContext& page) {
    Background(page.root);
    const float margin = Constant("screen_margin"), gap = Constant("spacing");
    const float width = 540 - 2 * margin;
    float y = margin;

    // Captures y by reference, so each call also moves the cursor below the heading it has placed.
    auto heading = [&](const char* text) {
        Text* label = Label(page.root, text, "heading", TextAnchor::MiddleLeft);
        PlaceAt(RectOf(label), {margin, y}, {width, 40});
        y += 40 + Constant("spacing_s");
    };
    Text* title = Label(page.root, "Skin sampler", "title", TextAnchor::MiddleLeft);
    PlaceAt(RectOf(title), {margin, y}, {width, 56});
    BadgeView version = MakeBadge(page.root, "v1", "info");
    // Aligned to the right margin by the badge's own width, so it has to be made before its
    // position can be computed.
    PlaceAt(version.rect, {540 - margin - version.rect->Size().x, y + 10});
    y += 56;
    Text* caption = Label(page.root, "Every widget kind and state, from the theme", "caption",
                          TextAnchor::MiddleLeft);
    PlaceAt(RectOf(caption), {margin, y}, {width, 28});
    y += 28 + gap;

    // Buttons: variations, then the states of the primary button.
    heading("Buttons");
    // Three columns share the width with two gaps between them; the tabs and the panel variations
    // further down reuse this size.
    const float third = (width - 2 * gap) / 3;
    const char* variations[] = {"primary", "secondary", "danger", "success", "ghost"};
    const char* labels[] = {"Play", "Upgrade", "Sell", "Claim", "Later"};
    for (int i = 0; i < 6; ++i) {
        // Five variations and a sixth, disabled button fill two rows of three. Index 4 lands in
        // column 1 of row 1, as 4 % 3 = 1 and 4 / 3 = 1.
        ButtonView b = i < 5 ? MakeButton(page.root, labels[i], variations[i]) : MakeButton(page.root, "Locked");
        if (i == 5) b.button->SetInteractable(false);
        PlaceAt(b.rect, {margin + (i % 3) * (third + gap), y + (i / 3) * (Constant("button_height") + gap)},
                {third, Constant("button_height")});
    }
    y += 2 * (Constant("button_height") + gap);
    const float quarter = (width - 3 * gap) / 4;
    const StyleState states[] = {StyleState::Normal, StyleState::Hover, StyleState::Pressed, StyleState::Focus};
    const char* stateNames[] = {"Normal", "Hover", "Pressed", "Focus"};
    for (int i = 0; i < 4; ++i) {
        ButtonView b = MakeButton(page.root, stateNames[i], "primary");
        // Pins the look to one state, since no pointer or focus acts on the button while the
        // picture is drawn.
        b.box->overrideState = states[i];
        PlaceAt(b.rect, {margin + i * (quarter + gap), y}, {quarter, Constant("button_height_small")});
    }
    y += Constant("button_height_small") + gap + Constant("spacing_s");

    // Tabs.
    heading("Tabs");
    const char* tabs[] = {"Cards", "Deck", "Shop"};
    for (int i = 0; i < 3; ++i) {
        TabView tab = MakeTab(page.root, tabs[i], i == 0);
        PlaceAt(tab.view.rect, {margin + i * (third + gap), y}, {third, Constant("tab_height")});
    }
    y += Constant("tab_height") + gap + Constant("spacing_s");

    // A panel holding bars, badges and labels.
    StyleBoxGraphic* panel = Panel(page.root, {}, "Panel");
    // Widgets inside the panel are its children and use its coordinates, so they get a cursor of
    // their own, py, which starts at the inner padding while y stays at the panel's top.
    const float panelTop = y, inner = Constant("spacing_l");
    // The height is fixed, not measured. The last row ends at inner + 128 + 36 + gap + 32, so the
    // contents fit only while inner + gap is at most 54.
    PlaceAt(RectOf(panel), {margin, panelTop}, {width, 250});
    float py = inner;
    Text* barsTitle = Label(RectOf(panel), "Progress", "body", TextAnchor::MiddleLeft);
    PlaceAt(RectOf(barsTitle), {inner, py}, {200, 30});
    ProgressBarView xp = MakeProgressBar(RectOf(panel), 0.72f, "xp");
    // Written by hand to agree with the bar's 0.72; changing one means changing the other.
    xp.label->SetText("Level 7  720 / 1000");
    PlaceAt(xp.rect, {inner, py + 36}, {width - 2 * inner, Constant("bar_height") + 6});
    ProgressBarView gold = MakeProgressBar(RectOf(panel), 0.4f, "gold");
    // Two bars share the row with padding before, between and after them, hence three times inner
    // taken off before halving. The second starts at twice inner plus one bar.
    PlaceAt(gold.rect, {inner, py + 80}, {(width - 3 * inner) / 2, Constant("bar_height")});
    ProgressBarView hp = MakeProgressBar(RectOf(panel), 0.9f);
    PlaceAt(hp.rect, {inner * 2 + (width - 3 * inner) / 2, py + 80}, {(width - 3 * inner) / 2, Constant("bar_height")});
    py += 128;
    Text* badgesTitle = Label(RectOf(panel), "Badges", "body", TextAnchor::MiddleLeft);
    PlaceAt(RectOf(badgesTitle), {inner, py}, {120, 36});
    float bx = inner + 120;
    const char* badgeTexts[] = {"3", "NEW", "99+", "x2", "OFF"};
    const char* badgeStyles[] = {"", "success", "accent", "gold", "muted"};
    for (int i = 0; i < 5; ++i) {
        BadgeView badge = MakeBadge(RectOf(panel), badgeTexts[i], badgeStyles[i]);
        PlaceAt(badge.rect, {bx, py});
        // Badges differ in width with their text, so each one starts where the measured width of
        // the last ends, plus a gap.
        bx += badge.rect->Size().x + gap;
    }
    py += 36 + gap;
    Text* gold1 = Label(RectOf(panel), "\u25CF 12,500 gold", "gold", TextAnchor::MiddleLeft);
    PlaceAt(RectOf(gold1), {inner, py}, {230, 32});
    Text* gem1 = Label(RectOf(panel), "\u25C6 340 gems", "gem", TextAnchor::MiddleLeft);
    PlaceAt(RectOf(gem1), {inner + 240, py}, {200, 32});
    // Repeats the panel's fixed height of 250 to bring the page cursor below it.
    y += 250 + gap;

    // Panel variations and an icon frame.
    const char* panels[] = {"dark", "light", "popup"};
    for (int i = 0; i < 3; ++i) {
        StyleBoxGraphic* box = Panel(page.root, panels[i]);
        PlaceAt(RectOf(box), {margin + i * (third + gap), y}, {third, 64});
        Text* name = Label(RectOf(box), panels[i], "caption");
        Stretch(RectOf(name));
    }
    y += 64 + gap + Constant("spacing_s");

    // Icons: round icon buttons and a framed currency icon with its amount.
    const float round = Constant("button_height_small") + 8;
    const char* icons[] = {"icon_settings", "icon_shop", "icon_gift", "icon_close"};
    for (int i = 0; i < 4; ++i) {
        ButtonView b = MakeButton(page.root, "", "icon", std::string("Button_") + icons[i]);
        PlaceAt(b.rect, {margin + i * (round + gap), y}, {round, round});
        // Shrinks the icon by the button's content margin on both sides, so it stays inside the
        // round frame.
        Icon(b.rect, icons[i], round - 2 * b.box->CurrentBox().contentMargin);
    }
    StyleBoxGraphic* purse = Box(page.root, "icon_frame", {}, "Purse");
    // The purse takes what the four buttons and their gaps leave of the row. Ending at the right
    // margin, it starts exactly one gap after the last button.
    const float purseWidth = width - 4 * (round + gap);
    PlaceAt(RectOf(purse), {540 - margin - purseWidth, y}, {purseWidth, round});
    platform::ui::Image* coin = Icon(RectOf(purse), "icon_gold", round - 16);
    // The offset counts from the purse's middle: with a width of 300 and a round of 60 it is -120,
    // which centres the coin in the square at the left end.
    RectOf(coin)->SetAnchoredPosition({-purseWidth / 2 + round / 2, 0});
    Text* amount = Label(RectOf(purse), "8,240", "gold", TextAnchor::MiddleRight);
    // Starts after the coin's square and stops one spacing short of the right edge, where the
    // amount is aligned.
    PlaceAt(RectOf(amount), {round, 0}, {purseWidth - round - Constant("spacing"), round});
}

}  // namespace

GALLERY_PAGE("01-skin-sampler", Build);
