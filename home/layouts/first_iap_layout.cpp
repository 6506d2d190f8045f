/*
 * Builds the widget trees of a three-day reward dialog, its two inner popups and a small promo
 * button. Each builder creates the objects, places them by fixed offsets and stores pointers to
 * them in a component, which can then drive them. The dialog takes its reward list first, because
 * each day cell draws its icon and amount from it. Later siblings draw over earlier ones, so
 * creation order matters. The dialog and its popups are handed over inactive, the promo button
 * active.
 */
#include "home/layouts/first_iap_layout.h"

#include <cctype>
#include <string>

#include "battle/tournament/item_card_infor_ui.h"
#include "framework/ui/card_view.h"
#include "framework/ui/ui_factory.h"
#include "home/layouts/popup_frame.h"
#include "platform/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"

namespace HomeLayouts {
namespace {

using namespace Tolm::Ui;
using platform::ui::RectTransform;

constexpr float kWindowWidth = 500, kWindowHeight = 600;
// Three cells and two gaps take 3 * 140 + 2 * 16 = 452, which leaves 24 on each side of the 500
// wide window.
constexpr float kCellWidth = 140, kCellHeight = 236, kCellGap = 16;

// Builds the sprite name from the rarity, so a rarity named "Legendary" gives
// "icon_pack_legendary". A kind without a rarity gets the plain pack icon.
std::string PackIcon(RewardType kind) {
    const auto rarity = RewardKinds::PackRarity(kind);
    if (!rarity) return "icon_pack";
    std::string name = Tolm::Ui::CardView::RarityName(static_cast<int>(*rarity));
    // The cast to unsigned char matters: tolower is undefined for negative char values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "icon_pack_" + name;
}

// The picture and amount a reward shows in its cell.
std::string RewardIcon(const IFristReward& reward) {
    switch (reward.GetRewardType()) {
        case RewardType::Gem: return "icon_gem";
        case RewardType::CardPackSamsara: return "icon_card_legendary";
        default: return PackIcon(reward.GetRewardType());
    }
}
// Gems show a bare number such as "300", other rewards a count such as "x1".
std::string RewardAmount(const IFristReward& reward) {
    if (reward.GetRewardType() == RewardType::Gem) return std::to_string(reward.GetQuantities());
    return "x" + std::to_string(reward.GetQuantities());
}

// Stacks the looks of a day in one cell: panel, glow, reward, lock and collected layer. The reward
// is read here and not kept; a null one gives a gift icon and an empty amount.
FirstIAPPackItem* DayCell(platform::Transform* parent, int day, const IFristReward* reward, Vector2 topLeft) {
    RectTransform* rect = Rect(parent, "Day " + std::to_string(day), {kCellWidth, kCellHeight});
    PlaceAt(rect, topLeft);
    StyleBoxGraphic* panel = Panel(rect, "dark", "Panel");
    Stretch(RectOf(panel));
    auto* cell = rect->gameObject().AddComponent<FirstIAPPackItem>();
    // The glow of a claimable cell, under everything else.
    StyleBoxGraphic* glow = Box(rect, "button", "success", "Glow");
    // The negative inset makes the glow stick out 4 units around the cell, so its rim shows
    // although it lies behind the panel.
    Stretch(RectOf(glow), -4);
    glow->raycastTarget = false;
    RectOf(glow)->SetAsFirstSibling();
    cell->_activeObjects.emplace_back(&glow->gameObject());
    cell->_dayNum = Label(rect, "Day " + std::to_string(day), "button_small", TextAnchor::MiddleCenter, "DayLabel");
    PlaceAt(RectOf(cell->_dayNum.Get()), {4, 8}, {kCellWidth - 8, 32});
    platform::ui::Image* icon = Icon(rect, reward ? RewardIcon(*reward) : "icon_gift", 72, "Icon");
    // Centred at (140 - 72) / 2 = 34. The icon ends at 52 + 72 = 124, 8 above the amount line at
    // 132.
    PlaceAt(RectOf(icon), {(kCellWidth - 72) / 2, 52});
    icon->raycastTarget = false;
    cell->_num = Label(rect, reward ? RewardAmount(*reward) : "", "number", TextAnchor::MiddleCenter, "Amount");
    PlaceAt(RectOf(cell->_num.Get()), {4, 132}, {kCellWidth - 8, 36});
    BadgeView claim = MakeBadge(rect, "Claim!", "success", "ClaimTag");
    // The badge's width comes from its text, so it is centred by its measured size: a width of 80
    // would start at 30.
    PlaceAt(claim.rect, {(kCellWidth - claim.rect->Size().x) / 2, 180});
    cell->_activeObjects.emplace_back(&claim.rect->gameObject());
    // Created with no size and then stretched over the cell; the dim and the padlock are its
    // children, so switching this one object switches both.
    RectTransform* lock = Rect(rect, "Lock", {0, 0});
    Stretch(lock);
    StyleBoxGraphic* dim = Panel(lock, "overlay", "Dim");
    Stretch(RectOf(dim));
    // The dim covers the whole cell, so it must not take the tap meant for the button.
    dim->raycastTarget = false;
    platform::ui::Image* padlock = Icon(lock, "icon_lock", 48, "Padlock");
    PlaceAt(RectOf(padlock), {(kCellWidth - 48) / 2, 176});
    padlock->raycastTarget = false;
    cell->_lockObject = &lock->gameObject();
    // Created after the lock, so it lies on top when both are shown.
    RectTransform* done = Rect(rect, "Collected", {0, 0});
    Stretch(done);
    StyleBoxGraphic* doneDim = Panel(done, "overlay", "Dim");
    Stretch(RectOf(doneDim));
    doneDim->raycastTarget = false;
    platform::ui::Image* check = Icon(done, "icon_check", 56, "Check");
    PlaceAt(RectOf(check), {(kCellWidth - 56) / 2, 172});
    check->raycastTarget = false;
    cell->_colelect = &done->gameObject();
    // Starts off, while the glow, claim tag and lock are left on; the component holds pointers to
    // them all.
    done->gameObject().SetActive(false);
    // The whole cell takes the tap.
    auto* hit = rect->gameObject().AddComponent<platform::ui::Button>();
    hit->targetGraphic = panel;
    cell->_clickBtn = hit;
    return cell;
}

ChooseFirstCardPopup* BuildCardChoice(platform::Transform* parent) {
    PopupFrame frame = MakePopup(parent, "ChooseFirstCardPopup", {kWindowWidth, 520}, "Choose your card");
    auto* popup = frame.host->gameObject().AddComponent<ChooseFirstCardPopup>();
    popup->canvasGroup = frame.host->gameObject().AddComponent<platform::ui::CanvasGroup>();
    popup->_closeBtn = frame.close.button;
    const float cardW = Constant("card_width"), cardH = Constant("card_height");
    // Centres three cards with gaps of 12: a card width of 140 would give (500 - 420 - 24) / 2 =
    // 28.
    const float x0 = (kWindowWidth - 3 * cardW - 2 * 12) / 2;
    for (int i = 0; i < 3; ++i) {
        RectTransform* slot = Rect(frame.window, "Choice " + std::to_string(i + 1), {cardW, cardH});
        PlaceAt(slot, {x0 + i * (cardW + 12), 100});
        auto* item = slot->gameObject().AddComponent<ChooseFirstIAPCardItem>();
        StyleBoxGraphic* mark = Box(slot, "button", "primary", "ChoiceMark");
        // The mark reaches 6 past the card on each side. With gaps of 12, the marks of two
        // neighbours just meet; a larger overhang would overlap.
        Stretch(RectOf(mark), -6);
        mark->raycastTarget = false;
        item->_choose = &mark->gameObject();
        // No card is marked as chosen at first.
        mark->gameObject().SetActive(false);
        // The card is made with empty content; the ItemCardInforUI added below holds the pointer
        // through which it can be filled.
        CardView* card = MakeCard(slot, {}, "Card");
        Stretch(RectOf(card));
        auto* info = slot->gameObject().AddComponent<ItemCardInforUI>();
        info->_cardView = card;
        item->_cardInforUI = info;
        auto* hit = slot->gameObject().AddComponent<platform::ui::Button>();
        hit->targetGraphic = card->frame.Get();
        item->_click = hit;
        // Linked both ways: the item knows its popup and the popup lists its items in left to
        // right order.
        item->_popup = popup;
        popup->_cardItems.emplace_back(item);
    }
    popup->_text = Label(frame.window, "Tap a card to keep it", "body_muted", TextAnchor::MiddleCenter, "Note");
    PlaceAt(RectOf(popup->_text.Get()), {0, 100 + cardH + 16}, {kWindowWidth, 36});
    ButtonView claim = MakeButton(frame.window, "Claim", "success", "ClaimButton");
    // Leaves 24 below the button. The 520 repeats the window height passed to MakePopup, so the
    // two must change together.
    PlaceAt(claim.rect, {(kWindowWidth - 220) / 2, 520 - 24 - Constant("button_height")}, {220, Constant("button_height")});
    popup->_claimBtn = claim.button;
    frame.host->gameObject().SetActive(false);
    return popup;
}

FirstIAPReardInfo* BuildRewardInfo(platform::Transform* parent) {
    PopupFrame frame = MakePopup(parent, "FirstIAPReardInfo", {440, 420}, "PACK");
    auto* info = frame.host->gameObject().AddComponent<FirstIAPReardInfo>();
    info->canvasGroup = frame.host->gameObject().AddComponent<platform::ui::CanvasGroup>();
    info->content = frame.window;
    info->_title = frame.title;
    info->_close = frame.close.button;
    // The entries carry no label, so their position tells them apart: 0 is the gem, 1 the
    // legendary pack. Keep this order.
    info->_thumbnaiSprite = {platform::ui::SpriteLibrary::Get("icon_gem"), platform::ui::SpriteLibrary::Get("icon_pack_legendary")};
    info->_thumbnails = Icon(frame.window, "icon_pack_legendary", 96, "Thumbnail");
    PlaceAt(RectOf(info->_thumbnails.Get()), {(440 - 96) / 2, 96});
    info->_des = Label(frame.window, "", "body", TextAnchor::MiddleCenter, "Description");
    PlaceAt(RectOf(info->_des.Get()), {24, 200}, {440 - 48, 100});
    ButtonView shop = MakeButton(frame.window, "Go to Shop", "primary", "ShopButton");
    // 440 and 420 repeat the popup's size; the button starts at (440 - 240) / 2 = 100.
    PlaceAt(shop.rect, {(440 - 240) / 2, 420 - 24 - Constant("button_height_small")}, {240, Constant("button_height_small")});
    info->_shop = shop.button;
    frame.host->gameObject().SetActive(false);
    return info;
}

}  // namespace

FirstIAPDialog* BuildFirstIAPDialog(platform::Transform* parent) {
    PopupFrame frame = MakePopup(parent, "FirstIAPDialog", {kWindowWidth, kWindowHeight}, "First Purchase Bonus");
    auto* dialog = frame.host->gameObject().AddComponent<FirstIAPDialog>();
    dialog->canvasGroup = frame.host->gameObject().AddComponent<platform::ui::CanvasGroup>();
    dialog->content = frame.window;
    dialog->_closeBtn = frame.close.button;
    // Set before the cells are built, because the loop below reads its rewards. The dialog's
    // config keeps owning them.
    dialog->_config = FirstIAPConfig::Default();

    Text* note = Label(frame.window, "One reward a day: the first right away", "body_muted", TextAnchor::MiddleCenter, "Note");
    PlaceAt(RectOf(note), {0, 96}, {kWindowWidth, 36});

    // The progress bar under the three days.
    const float rowWidth = 3 * kCellWidth + 2 * kCellGap, x0 = (kWindowWidth - rowWidth) / 2, cellsY = 196;
    ProgressBarView bar = MakeProgressBar(frame.window, 0, "gold", "Progress");
    // Runs from the centre of the first cell to that of the last: it starts at 24 + 70 = 94, is
    // 452 - 140 = 312 wide and ends at 406. The second cell's centre, 250, falls on the halfway
    // point.
    PlaceAt(bar.rect, {x0 + kCellWidth / 2, 156}, {rowWidth - kCellWidth, Constant("bar_height")});
    auto* slider = bar.rect->gameObject().AddComponent<platform::ui::Slider>();
    slider->fillRect = bar.fill;
    bar.fill->gameObject().SetActive(true);  // the slider sizes it from now on
    // The slider is for display; the player cannot drag it.
    slider->SetInteractable(false);
    slider->SetRange(0, 1);
    dialog->_progressSlider = slider;
    for (int day = 1; day <= 3; ++day) {
        const std::size_t i = static_cast<std::size_t>(day - 1);
        // A config with fewer than three rewards yields null here, so the dialog still gets three
        // cells.
        const IFristReward* reward = i < dialog->_config.rewards.size() ? dialog->_config.rewards[i].get() : nullptr;
        // The cells start at x = 24, 180 and 336.
        dialog->PackItems.emplace_back(DayCell(frame.window, day, reward, {x0 + static_cast<float>(i) * (kCellWidth + kCellGap), cellsY}));
    }

    const float buttonY = kWindowHeight - 40 - Constant("button_height");
    ButtonView buy = MakeButton(frame.window, "Buy Now", "primary", "BuyButton");
    PlaceAt(buy.rect, {(kWindowWidth - 280) / 2, buttonY}, {280, Constant("button_height")});
    dialog->_buyIapBtn = buy.button;
    ButtonView claim = MakeButton(frame.window, "Claim", "success", "ClaimButton");
    // Same place and size as the buy button, so the two must not be shown together; claim is
    // switched off below.
    PlaceAt(claim.rect, {(kWindowWidth - 280) / 2, buttonY}, {280, Constant("button_height")});
    dialog->_claimBtn = claim.button;
    dialog->_btnClaimText = claim.label;
    // A child of the claim button, so it disappears with it and can also be switched alone.
    platform::ui::Image* sparkle = Icon(claim.rect, "icon_sparkles", 36, "Highlight");
    PlaceAt(RectOf(sparkle), {20, (Constant("button_height") - 36) / 2});
    sparkle->raycastTarget = false;
    dialog->_btnClaimSprite = &sparkle->gameObject();
    claim.rect->gameObject().SetActive(false);

    // Both popups hang on the host rather than the window and are created after it, so they draw
    // over the dialog's content.
    dialog->_chooseCardPopup = BuildCardChoice(frame.host);
    dialog->_rewardInfoPopup = BuildRewardInfo(frame.host);
    frame.host->gameObject().SetActive(false);
    return dialog;
}

// The component sits on the holder while _visual is the button beneath it, so the visible part can
// be switched off with the component's own object still active.
FirstIAPPromoBtn* BuildFirstIAPPromoButton(platform::Transform* parent, platform::Vector2 offset, platform::Vector2 size) {
    RectTransform* holder = Rect(parent, "FirstIAPPromoBtn", size);
    PlaceAt(holder, offset);
    auto* promo = holder->gameObject().AddComponent<FirstIAPPromoBtn>();
    ButtonView button = MakeButton(holder, "", "secondary", "Button");
    Stretch(button.rect);
    // The button's own label is empty; the icon and the caption below take its place.
    button.label->gameObject().SetActive(false);
    // Half the height leaves room for the caption: at 96 high the icon spans 6 to 54 and the
    // caption starts at 64. Below a height of 76 they would overlap.
    const float iconSize = size.y * 0.5f;
    platform::ui::Image* icon = Icon(button.rect, "icon_offer", iconSize, "Icon");
    PlaceAt(RectOf(icon), {(size.x - iconSize) / 2, 6});
    icon->raycastTarget = false;
    // The stage has a narrow corner for it: the smaller caption style.
    Text* caption = Label(button.rect, "Deal", "caption", TextAnchor::MiddleCenter, "Caption");
    PlaceAt(RectOf(caption), {2, size.y - 32}, {size.x - 4, 28});
    caption->raycastTarget = false;
    BadgeView dot = MakeBadge(button.rect, "!", "gold", "Badge");
    // The negative offset lifts the badge 10 units above the button's top edge, near the right
    // corner.
    PlaceAt(dot.rect, {size.x - 26, -10});
    // Hidden at first; _objNotify is the handle for showing it.
    dot.rect->gameObject().SetActive(false);
    promo->_button = button.button;
    promo->_visual = &button.rect->gameObject();
    promo->_objNotify = &dot.rect->gameObject();
    return promo;
}

}  // namespace HomeLayouts
