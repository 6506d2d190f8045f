/*
 * Builds the two gift box templates from code: the popup with its three boxes, and the floating
 * button with its highlight and caption. Each builder creates the widgets, places them by fixed
 * sizes, and stores the ones that change at run time in the behaviour's fields. Parts that belong
 * to a later moment, such as pictures, amounts, the pick mark and the claim buttons, are switched
 * off here and wait for the behaviour to show them. The host itself is switched off last.
 */
#include "home/gift_box/gift_box_layout.h"

#include <string>

#include "framework/ui/ui_factory.h"
#include "home/layouts/popup_frame.h"
#include "platform/game_object.h"

namespace GiftBoxLayouts {
namespace {

using namespace Tolm::Ui;

constexpr platform::Vector2 kWindow{500, 600};
constexpr float kBoxWidth = 136, kBoxHeight = 168;

BoxItem* BuildBox(platform::Transform* window, int index, float x, float y) {
    ButtonView view = MakeButton(window, "", "secondary", "Box" + std::to_string(index));
    // The button's own label is not used; the box shows its pictures and a separate amount text
    // instead.
    view.label->gameObject().SetActive(false);
    PlaceAt(view.rect, {x, y}, {kBoxWidth, kBoxHeight});
    auto* box = view.rect->gameObject().AddComponent<BoxItem>();
    box->clickBtn = view.button;
    platform::ui::Image* closed = Icon(view.rect, "icon_gift", 96, "Closed");
    // Centres the 96 unit picture: (136 - 96) / 2 = 20 across and (168 - 96) / 2 = 36 down.
    PlaceAt(RectOf(closed), {(kBoxWidth - 96) / 2, (kBoxHeight - 96) / 2});
    box->closedLook = &closed->gameObject();
    // The order is fixed: index 0 of the box's icons is gold and index 1 is gems.
    const char* pictures[2] = {"icon_gold", "icon_gem"};
    for (int i = 0; i < 2; ++i) {
        platform::ui::Image* icon = Icon(view.rect, pictures[i], 72, i == 0 ? "Gold" : "Gem");
        // Both pictures share one place, as a box shows one kind. They span 22 to 94, which leaves
        // room for the amount at 104 to 148.
        PlaceAt(RectOf(icon), {(kBoxWidth - 72) / 2, 22});
        icon->gameObject().SetActive(false);
        box->icons[static_cast<std::size_t>(i)] = &icon->gameObject();
    }
    box->numTxt = Label(view.rect, "", "heading", TextAnchor::MiddleCenter, "Amount");
    PlaceAt(RectOf(box->numTxt.Get()), {0, 104}, {kBoxWidth, 44});
    box->numTxt->gameObject().SetActive(false);
    BadgeView mark = MakeBadge(view.rect, "Your pick", "gold", "PickedMark");
    // The badge's width comes from its built size, so it stays centred if its text changes; -16
    // lets it stick out over the box's edge.
    PlaceAt(mark.rect, {(kBoxWidth - mark.rect->SizeDelta().x) / 2, -16});
    mark.rect->gameObject().SetActive(false);
    box->pickedMark = &mark.rect->gameObject();
    return box;
}

}  // namespace

GiftBoxPanel* BuildGiftBoxPanel(platform::Transform* parent) {
    HomeLayouts::PopupFrame frame = HomeLayouts::MakePopup(parent, "GiftBoxPanel", kWindow, "Gift Box");
    HomeLayouts::KeepClearOfMRec(frame);  // the panel shows its medium rectangle under it
    auto* panel = frame.host->gameObject().AddComponent<GiftBoxPanel>();
    panel->m_CloseBtn = frame.close.button;
    // A tap on the dimmed background closes the panel as the close button does.
    panel->m_BgBtn = frame.host->gameObject().ChildAt(0).AddComponent<platform::ui::Button>();

    Text* prompt = Label(frame.window, "Pick a box!", "heading", TextAnchor::MiddleCenter, "ChooseGift");
    PlaceAt(RectOf(prompt), {0, 96}, {kWindow.x, 44});
    panel->m_ChooseGiftTxt = &prompt->gameObject();
    // The space left over is split into four equal gaps: (500 - 3 * 136) / 4 = 23, which puts the
    // boxes at 23, 182 and 341, with 23 left after the last.
    const float gap = (kWindow.x - 3 * kBoxWidth) / 4;
    for (int i = 0; i < 3; ++i)
        panel->boxItems[static_cast<std::size_t>(i)] = BuildBox(frame.window, i, gap + i * (kBoxWidth + gap), 152);

    Text* nextCaption = Label(frame.window, "Next gift in", "caption", TextAnchor::MiddleRight, "NextGiftCaption");
    // The caption ends at 260 aligned right and the time starts at 270 aligned left, so the two
    // read as one line whatever the text's width.
    PlaceAt(RectOf(nextCaption), {40, 344}, {220, 34});
    panel->m_TimeTxt = Label(frame.window, "00:00:00", "gold", TextAnchor::MiddleLeft, "NextGift");
    PlaceAt(RectOf(panel->m_TimeTxt.Get()), {270, 344}, {180, 34});

    ButtonView claimAll = MakeButton(frame.window, "Claim all  \xF0\x9F\x93\xBA", "success", "ClaimAll");  // with a television
    PlaceAt(claimAll.rect, {70, 400}, {kWindow.x - 140, Constant("button_height")});
    panel->m_ClaimAllBtn = claimAll.button;
    ButtonView noThanks = MakeButton(frame.window, "No, thanks", "ghost", "NoThanks");
    // Placed from the same height constant as the button before it, so the gap of 20 holds if that
    // height changes.
    PlaceAt(noThanks.rect, {120, 400 + Constant("button_height") + 20}, {kWindow.x - 240, Constant("button_height")});
    panel->m_NoThankBtn = noThanks.button;
    // The panel's opening sequence shows these two after the boxes are open.
    claimAll.rect->gameObject().SetActive(false);
    noThanks.rect->gameObject().SetActive(false);

    frame.host->gameObject().SetActive(false);
    return panel;
}

GiftBoxBtnCtrl* BuildGiftBoxBtnCtrl(platform::Transform* parent) {
    // A host over the screen that takes no taps itself; the button sits on the right edge, above
    // the middle: lower, it covered the card box's fan of opened cards and the opening's hint.
    RectTransform* host = Rect(parent, "GiftBoxBtnCtrl", {0, 0});
    Stretch(host);
    auto* control = host->gameObject().AddComponent<GiftBoxBtnCtrl>();
    constexpr float kSize = 104;
    // The extra 34 units make room for the caption under the square button.
    RectTransform* spot = Rect(host, "FloatingGift", {kSize, kSize + 34});
    // Anchors and pivot both sit at the middle of the right edge, so the position is an offset
    // from there: 12 inward and 120 up.
    spot->SetAnchors({1, 0.5f}, {1, 0.5f});
    spot->SetPivot({1, 0.5f});
    spot->SetAnchoredPosition({-12, 120});
    StyleBoxGraphic* glow = Box(spot, "badge", "gold", "Highlight");
    PlaceAt(RectOf(glow), {-6, -6}, {kSize + 12, kSize + 12});
    // The highlight reaches 6 units past the button on each side; it must not take the taps meant
    // for the button.
    glow->raycastTarget = false;
    glow->gameObject().SetActive(false);
    control->fx = &glow->gameObject();
    ButtonView button = MakeButton(spot, "", "icon", "GiftButton");
    button.label->gameObject().SetActive(false);
    PlaceAt(button.rect, {0, 0}, {kSize, kSize});
    platform::ui::Image* gift = Icon(button.rect, "icon_gift", 64);
    PlaceAt(RectOf(gift), {(kSize - 64) / 2, (kSize - 64) / 2});
    control->m_BtnAdsReward = button.button;
    StyleBoxGraphic* captionBox = Box(spot, "badge", "gold", "CaptionBox");
    // It starts at 100 and so overlaps the button by 4 units, and ends at 136, inside the 138 of
    // its parent. It is 8 wider than the button on both sides.
    PlaceAt(RectOf(captionBox), {-8, kSize - 4}, {kSize + 16, 36});
    captionBox->raycastTarget = false;
    control->m_TimeFreeSpinTxt = Label(RectOf(captionBox), "Gift Box", "badge", TextAnchor::MiddleCenter, "Caption");
    Stretch(RectOf(control->m_TimeFreeSpinTxt.Get()));
    host->gameObject().SetActive(false);
    return control;
}

}  // namespace GiftBoxLayouts
