/*
 * Builds a card's objects once, then writes values into them. MakeCard lays the parts out in bands
 * by fractions of the card's size, keeps references to the changing widgets in the CardView
 * component and ends with Set, so first and later values take the same path. Set skips widgets
 * whose reference is empty, which lets a card with fewer parts use it too. The labels shrink to
 * their boxes through FittedLabel, and StatPill adds a tighter rule for numbers.
 */
#include "framework/ui/card_view.h"

#include <algorithm>
#include <array>

#include "framework/ui/ui_factory.h"
#include "platform/clone_map.h"
#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/style_box_graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/theme.h"

namespace Tolm::Ui {

namespace {

// The least size of a stat pill's text: still read at 540x960.
constexpr int kStatLeastSize = 10;

// Indexed by rarity, so the order is part of the data's meaning. A name too many would not
// compile, but one too few would leave a null pointer at the end.
constexpr std::array<const char*, CardView::kRarities> kRarityNames = {"Common", "Rare", "Unique",
                                                                       "Epic",   "Legendary", "Ultimate"};

// Places `rect` between two anchor points of its parent (fractions of the parent's size).
RectTransform* Place(RectTransform* rect, Vector2 min, Vector2 max) {
    // With zero position and zero size delta the rect covers exactly the span between its anchors
    // and follows the parent's size: x from 0.05 to 0.95 in a parent 200 wide gives 180.
    rect->SetAnchors(min, max);
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});
    return rect;
}

Text* FittedLabel(Transform* parent, std::string_view style, Vector2 min, Vector2 max, std::string name) {
    Text* label = Label(parent, "", style, TextAnchor::MiddleCenter, std::move(name));
    Place(RectOf(label), min, max);
    label->horizontalOverflow = platform::ui::HorizontalWrapMode::Wrap;
    label->verticalOverflow = platform::ui::VerticalWrapMode::Overflow;
    label->resizeTextForBestFit = true;
    // Label has already applied the style, so FontSize is the style's size and best fit can only
    // shrink the text from there.
    label->resizeTextMaxSize = label->FontSize();
    // Integer arithmetic with a floor of 8: size 24 gives 72 / 5 = 14, while size 12 gives 7 and
    // so 8.
    label->resizeTextMinSize = std::max(8, label->FontSize() * 3 / 5);
    return label;
}

// The first UTF-8 character of `text`.
std::string FirstCharacter(const std::string& text) {
    // The lead byte is taken unseen, then continuation bytes (10xxxxxx) are added: a two-byte
    // letter ends at 2. Empty text skips the loop and substr returns an empty string.
    std::size_t end = 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return text.substr(0, end);
}

}  // namespace

Text* StatPill(Transform* parent, std::string_view variation, Vector2 min, Vector2 max, std::string name) {
    // The name is copied here because the label's name is still built from it below: "Atk" gives
    // "AtkValue".
    StyleBoxGraphic* pill = Box(parent, "stat", variation, name);
    pill->raycastTarget = false;
    Place(RectOf(pill), min, max);
    Text* label = FittedLabel(RectOf(pill), "card_stat", {0, 0.05f}, {1, 0.95f}, name + "Value");
    // The symbol and the number keep the box's margin from its rounded ends, which would cover
    // them: three digits on a deck builder tile shrink to the least size (10) to fit.
    const float margin = platform::ui::Theme::Current().GetStyle("stat", platform::ui::StyleState::Normal, variation).contentMargin;
    RectOf(label)->SetSizeDelta({-2 * margin, 0});
    // This can only lower the limit FittedLabel set: 14 becomes 10, but 8 stays 8.
    label->resizeTextMinSize = std::min(label->resizeTextMinSize, kStatLeastSize);
    // A number never breaks over lines: a long one shrinks, down to the least size, on one line.
    label->horizontalOverflow = platform::ui::HorizontalWrapMode::Overflow;
    label->raycastTarget = false;  // pills also lie over 3D cards, which take presses themselves
    pill->label = label;
    return label;
}

// Out-of-range values take the nearest name: -1 gives "Common" and 9 gives "Ultimate".
const char* CardView::RarityName(int rarity) {
    return kRarityNames[static_cast<std::size_t>(std::clamp(rarity, 0, kRarities - 1))];
}

std::string CardView::StarText(int stars) {
    std::string text;
    // Clamped to the row's range: 7 stars show five glyphs and -1 shows none.
    for (int i = 0; i < std::clamp(stars, 0, kMaxStars); ++i) text += "\u2605";
    return text;
}

// Data() later returns the values as passed in; the clamping below affects only what is shown.
void CardView::Set(const CardViewData& data) {
    data_ = data;
    // The same clamp as in RarityName, so the frame's colours and the rarity text agree for an
    // out-of-range value.
    const int rarity = std::clamp(data.rarity, 0, kRarities - 1);
    if (frame) frame->SetStyle("card_frame", "rarity_" + std::to_string(rarity));
    if (portrait) {
        portrait->SetSprite(data.portrait);
        // Read back after SetSprite, since the sprite it leaves on the image decides whether there
        // is a picture: none, or a placeholder, brings up the monogram.
        const bool pictured = portrait->GetSprite() && !portrait->GetSprite()->IsPlaceholder();
        portrait->SetEnabled(pictured);
        if (monogram) {
            monogram->SetText(pictured || data.name.empty() ? std::string() : FirstCharacter(data.name));
            monogram->gameObject().SetActive(!pictured);
        }
    }
    if (nameLabel) nameLabel->SetText(data.name);
    if (starsLabel) starsLabel->SetText(StarText(data.stars));
    if (rarityLabel) {
        std::string upper = RarityName(rarity);
        // The lambda takes unsigned char because toupper is undefined for negative char values.
        // Working byte by byte is enough for the ASCII names.
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        rarityLabel->SetText(upper);
    }
    // Final values are shown as plain decimal numbers.
    if (atkLabel) atkLabel->SetText("\u2694 " + std::to_string(data.atk));
    if (hpLabel) hpLabel->SetText("\u2665 " + std::to_string(data.hp));
}

// A widget reference added to the class needs a line here as well, or a cloned card would keep the
// unmapped reference and Set would write through it.
void CardView::RemapReferences(const platform::CloneMap& map) {
    map.Remap(frame);
    map.Remap(portrait);
    map.Remap(monogram);
    map.Remap(nameLabel);
    map.Remap(starsLabel);
    map.Remap(rarityLabel);
    map.Remap(atkLabel);
    map.Remap(hpLabel);
}

CardView* MakeCard(Transform* parent, const CardViewData& data, std::string name) {
    RectTransform* root = Rect(parent, std::move(name), {Constant("card_width"), Constant("card_height")});
    auto* frame = root->gameObject().AddComponent<StyleBoxGraphic>();
    frame->SetStyle("card_frame");
    auto* card = root->gameObject().AddComponent<CardView>();
    card->frame = frame;

    // Anchor y runs from the bottom up, so the bands are built from the top of the card down: this
    // one ends at 0.905 and the portrait well below it starts at 0.90.
    card->rarityLabel = FittedLabel(root, "card_rarity", {0.08f, 0.905f}, {0.92f, 0.985f}, "Rarity");

    StyleBoxGraphic* well = Box(root, "card_portrait", {}, "PortraitWell");
    well->raycastTarget = false;
    Place(RectOf(well), {0.07f, 0.425f}, {0.93f, 0.90f});
    RectTransform* picture = Rect(RectOf(well), "Portrait", {0, 0});
    // The inset of 4 on each side keeps the picture off the well's edge.
    Stretch(picture, 4);
    auto* image = picture->gameObject().AddComponent<platform::ui::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    card->portrait = image;
    // A sibling of the portrait over the same well; Set enables the one and deactivates the other.
    card->monogram = Label(RectOf(well), "", "huge", TextAnchor::MiddleCenter, "Monogram");
    Stretch(RectOf(card->monogram.Get()));

    card->starsLabel = FittedLabel(root, "card_star", {0.05f, 0.31f}, {0.95f, 0.425f}, "Stars");

    StyleBoxGraphic* plate = Box(root, "card_plate", {}, "NamePlate");
    plate->raycastTarget = false;
    Place(RectOf(plate), {0.05f, 0.17f}, {0.95f, 0.305f});
    card->nameLabel = FittedLabel(RectOf(plate), "card_name", {0.03f, 0}, {0.97f, 1}, "Name");

    card->atkLabel = StatPill(root, "atk", {0.02f, 0.025f}, {0.495f, 0.155f}, "Atk");
    card->hpLabel = StatPill(root, "hp", {0.505f, 0.025f}, {0.98f, 0.155f}, "Hp");

    // Must come last: Set passes over references not yet filled in, so an earlier call would leave
    // those parts blank.
    card->Set(data);
    return card;
}

}  // namespace Tolm::Ui
