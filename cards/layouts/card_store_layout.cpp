// The card store: the title bar with the collection, the next-collection and close buttons; the
// shelf (a vertical scroll view of six rows, each a rarity header with its "n/10" counter over a
// horizontal strip of ten items, a lock over the rows not open yet); the bottom bar with the back
// button; the item templates (normal and special) kept hidden; the purchase's input blocker.
#include <string>

#include "cards/store/item_pack_shop_ui.h"
#include "cards/layouts/card_layouts.h"
#include "cards/layouts/layout_parts.h"
#include "cards/store/pack_card_ui.h"
#include "cards/store/shop_item_pack_ui.h"
#include "framework/ui/card_view.h"
#include "platform/anim/particle_system.h"
#include "platform/engine.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/scroll_rect.h"

namespace CardLayouts {

using namespace Parts;

namespace {

// The stride less the width is the 10-unit gap between neighbours, and ten strides give a strip
// content of 1250, far wider than the 540 screen.
constexpr float kItemWidth = 115, kItemHeight = 196, kItemStride = 125;
// Room for the header (4 to 52 below the row's top) and the strip (60 to 268 below it), with 7
// units to spare before the next row.
constexpr float kRowHeight = 275;  // 550 on the design

// With playOnAwake and loop off and the emission rate at zero, the burst of 8 is all that is left
// to show, and the effect stays quiet until something plays it.
platform::ParticleSystem* Effect(Transform* parent, const std::string& name) {
    RectTransform* rect = Rect(parent, name, {10, 10});
    auto* effect = rect->gameObject().AddComponent<platform::ParticleSystem>();
    effect->playOnAwake = false;
    effect->loop = false;
    effect->burstCount = 8;
    effect->emissionRate = 0;
    return effect;
}

// Both kinds share the frame, icon, number, bought plate, hand and two of the effects. The special
// one adds a glow and a lock notice, but iconCoin, priceText and buyStatus are filled only for a
// normal item, so code that uses them has to know which kind it holds.
ItemPackShopUI* BuildItem(Transform* parent, bool special) {
    RectTransform* root = Rect(parent, special ? "SpecialItem" : "Item", {kItemWidth, kItemHeight});
    auto* item = root->gameObject().AddComponent<ItemPackShopUI>();
    item->isSpecial = special;
    auto* bg = Rect(root, "Background", {0, 0})->gameObject().AddComponent<platform::ui::Image>();
    Stretch(RectOf(bg));
    // The background, frame, icon and texts are no raycast targets, so a tap on them goes through
    // to what lies below.
    bg->raycastTarget = false;
    item->_bgPack = bg;
    StyleBoxGraphic* frame = Box(root, "icon_frame", {}, "Frame");
    Stretch(RectOf(frame));
    frame->raycastTarget = false;

    platform::ui::Image* icon = Icon(root, "", 84, "PackIcon");
    // The centre hangs 64 below the top edge, so the 84-unit icon covers 22 to 106 of the item's
    // 196. The number, made after it, sits over its upper left corner.
    AnchorAt(RectOf(icon), {0.5f, 1}, {0, -64}, {84, 84});
    icon->raycastTarget = false;
    item->icon = icon;
    // This is the icon's own object, so switching the unbought look off hides the picture itself
    // and not a wrapper around it.
    item->unboughtLook = &icon->gameObject();
    item->numOrder = Label(root, special ? "FREE" : "01", "badge", TextAnchor::MiddleLeft, "Number");
    AnchorAt(RectOf(item->numOrder.Get()), {0, 1}, {34, -16}, {56, 24});
    item->numOrder->raycastTarget = false;

    RectTransform* bought = Rect(root, "Bought", {kItemWidth, 60});
    // The centre is 26 above the middle, so the plate spans 94 to 154 from the item's foot. The
    // buy button ends at 58, so the two never overlap. The size given here replaces the one passed
    // to Rect.
    AnchorAt(bought, {0.5f, 0.5f}, {0, 26}, {kItemWidth - 10, 60});
    StyleBoxGraphic* boughtPlate = Panel(bought, "overlay", "Plate");
    Stretch(RectOf(boughtPlate));
    Text* boughtText = Label(bought, "\u2713 Opened", "badge", TextAnchor::MiddleCenter, "Text");
    Stretch(RectOf(boughtText));
    item->boughtLook = &bought->gameObject();
    // A new item starts in its unbought look, with the icon showing and this plate hidden.
    bought->gameObject().SetActive(false);

    ButtonView buy = SizedButton(root, "", special ? "success" : "primary", "BuyButton", {kItemWidth - 10, 52});
    AnchorAt(buy.rect, {0.5f, 0}, {0, 32}, {kItemWidth - 10, 52});
    item->buyButton = buy.button;
    if (special) {
        buy.label->SetText("FREE");
        buy.button->SetInteractable(false);  // opens with the nine normal items of its row
    } else {
        // A normal item's button shows one of two groups instead of its own label: the coin with
        // the price, or the ad icon with its text.
        buy.label->gameObject().SetActive(false);
        RectTransform* price = Rect(buy.rect, "PriceLabel", {kItemWidth - 10, 52});
        platform::ui::Image* coin = Icon(price, "icon_gold", 26, "Coin");
        AnchorAt(RectOf(coin), {0, 0.5f}, {20, 0}, {26, 26});
        coin->raycastTarget = false;
        item->iconCoin = coin;
        item->priceText = Label(price, "100", "button_small", TextAnchor::MiddleCenter, "Price");
        // On the 105-unit button this spans 33.6 to 100.8, which starts just past the coin's right
        // edge at 33.
        Between(RectOf(item->priceText.Get()), {0.32f, 0}, {0.96f, 1});
        Tolm::Ui::FitOnOneLine(item->priceText.Get());  // four-digit prices
        item->priceText->raycastTarget = false;
        RectTransform* ad = Rect(buy.rect, "AdLabel", {kItemWidth - 10, 52});
        platform::ui::Image* adIcon = Icon(ad, "icon_ads", 28, "AdIcon");
        AnchorAt(RectOf(adIcon), {0, 0.5f}, {20, 0}, {28, 28});
        adIcon->raycastTarget = false;
        Text* adText = Label(ad, "Free", "button_small", TextAnchor::MiddleCenter, "Text");
        Between(RectOf(adText), {0.32f, 0}, {0.96f, 1});
        adText->raycastTarget = false;
        // The slot order is a contract with the code that switches them: 0 is the ad group, 1 the
        // price group. The price is the one showing at first.
        item->buyStatus[0] = &ad->gameObject();
        item->buyStatus[1] = &price->gameObject();
        ad->gameObject().SetActive(false);
    }

    platform::ui::Image* hand = Icon(root, "icon_hand", 48, "TutorialHand");
    // This puts the hand over the right half of the buy button, so it must not be a raycast target
    // or it would take the tap it asks for.
    AnchorAt(RectOf(hand), {0.7f, 0}, {10, 20}, {48, 48});
    hand->raycastTarget = false;
    item->animBuyPack = &hand->gameObject();
    hand->gameObject().SetActive(false);

    item->VfxGlass = Effect(root, "Shine");
    item->VfxFillCoin = Effect(root, "CoinFill");
    if (special) {
        item->VfxSpecial = Effect(root, "SpecialGlow");
        // The glow's whole object is off, so it has to be activated before the effect can be seen.
        item->VfxSpecial->gameObject().SetActive(false);
        // Stretched over the whole item and made after the buy button, so it lies above the button
        // and takes the taps while it is active.
        ButtonView lock = MakeButton(root, "", "ghost", "LockNotice");
        Stretch(lock.rect);
        lock.label->gameObject().SetActive(false);
        platform::ui::Image* padlock = Icon(lock.rect, "icon_lock", 44, "Lock");
        AnchorAt(RectOf(padlock), {0.5f, 0.5f}, {0, 10}, {44, 44});
        padlock->raycastTarget = false;
        item->buttonCheckSpecial = lock.button;
    }
    return item;
}

}  // namespace

// Parts are made from back to front, since later children lie over earlier ones: title bar, shelf,
// hidden templates, bottom bar, then the input blocker over them all. Keep that order when adding
// a part.
CardStoreDialog* BuildCardStoreDialog(platform::Transform* parent) {
    RectTransform* root = ScreenRoot(parent, "CardStoreDialog", true);
    auto* store = root->gameObject().AddComponent<CardStoreDialog>();
    store->_txtTitle = TitleBar(root, "COLLECTION 01");
    // TitleBar hands back only the label, so the bar is reached as the label's parent, and both
    // buttons are placed inside it.
    RectTransform* bar = RectOf(store->_txtTitle.Get())->ParentRect();
    ButtonView close = SizedButton(bar, "\u2716", "icon", "CloseButton", {52, 52});
    // Half the button's width, 26, is added because AnchorAt places centres. The button's left
    // edge then sits exactly on the screen margin.
    AnchorAt(close.rect, {0, 0.5f}, {Constant("screen_margin") + 26, 0}, {52, 52});
    store->_btnClose = close.button;
    ButtonView next = SizedButton(bar, "\u25B6", "icon", "NextCollection", {52, 52});
    AnchorAt(next.rect, {1, 0.5f}, {-Constant("screen_margin") - 26, 0}, {52, 52});
    store->_btnNext = next.button;

    // The shelf.
    RectTransform* view = Rect(root, "Shelf", {0, 0});
    view->SetAnchors({0, 0}, {1, 1});
    view->SetOffsetMin({0, kBottomBar});
    // The 64 is TitleBar's default height and must change with it. With the 96-unit bottom bar,
    // 960 - 148 - 96 leaves 716 units of shelf in view.
    view->SetOffsetMax({0, -(kHudBand + 64)});
    auto* shelf = view->gameObject().AddComponent<ShopItemPackUI>();
    auto* scroll = view->gameObject().AddComponent<platform::ui::ScrollRect>();
    scroll->horizontal = false;
    shelf->_scrollRect = scroll;
    RectTransform* content = Rect(view, "Content", {0, kRowHeight * 6});
    content->SetAnchors({0, 1}, {1, 1});
    // The pivot is at the top, so position 0 shows the first row and the 1650 units of content
    // grow downwards from there.
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    // The index r is also the rarity: it picks the name, the counter slot, the strip slot and the
    // lock's _rarityPack. The order of ECardRarity therefore decides the order of the rows.
    for (int r = 0; r < 6; ++r) {
        RectTransform* row = Rect(content, std::string("Row ") + Tolm::Ui::CardView::RarityName(r), {0, kRowHeight});
        row->SetAnchors({0, 1}, {1, 1});
        row->SetPivot({0.5f, 1});
        row->SetSizeDelta({0, kRowHeight});
        // Rows are placed by hand, without a layout group: row 2 starts 550 units below the
        // content's top.
        row->SetAnchoredPosition({0, -kRowHeight * static_cast<float>(r)});
        StyleBoxGraphic* header = Panel(row, "light", "Header");
        AnchorAt(RectOf(header), {0.5f, 1}, {0, -28}, {kWidth - 24, 48});
        Text* name = Label(RectOf(header), std::string(Tolm::Ui::CardView::RarityName(r)) + " Packs", "heading",
                           TextAnchor::MiddleLeft, "Name");
        Between(RectOf(name), {0.04f, 0}, {0.7f, 1});
        BadgeView counter = MakeBadge(RectOf(header), "0/10", "muted", "Counter");
        AnchorAt(counter.rect, {1, 0.5f}, {-48, 0}, {72, 32});
        shelf->numCard[static_cast<std::size_t>(r)] = counter.label;

        RectTransform* strip = Rect(row, "Strip", {0, kItemHeight + 12});
        strip->SetAnchors({0, 1}, {1, 1});
        strip->SetPivot({0.5f, 1});
        strip->SetSizeDelta({0, kItemHeight + 12});
        strip->SetAnchoredPosition({0, -60});
        // Cuts off the items that reach past the row's edges, as the ten of them are wider than
        // the screen.
        strip->gameObject().AddComponent<platform::ui::RectMask2D>();
        RectTransform* items = Rect(strip, "Items", {kItemStride * 10, kItemHeight});
        items->SetAnchors({0, 0.5f}, {0, 0.5f});
        // A left pivot puts the first item at the strip's left edge when the position is 0.
        items->SetPivot({0, 0.5f});
        items->SetAnchoredPosition({0, 0});
        auto* line = items->gameObject().AddComponent<platform::ui::HorizontalLayoutGroup>();
        line->spacing = kItemStride - kItemWidth;
        line->padding.left = 12;
        // With size control and expansion off, the group only places the items and each keeps its
        // own 115 x 196.
        line->childControlWidth = line->childControlHeight = false;
        line->childForceExpandWidth = line->childForceExpandHeight = false;
        line->childAlignment = TextAnchor::MiddleLeft;
        shelf->_contentItemPack[static_cast<std::size_t>(r)] = items;

        // The lock over a row not open yet.
        RectTransform* lockRoot = Rect(row, "Lock", {0, 0});
        Stretch(lockRoot);
        auto* lock = lockRoot->gameObject().AddComponent<PackCardUI>();
        lock->_rarityPack = static_cast<ECardRarity>(r);
        ButtonView cover = MakeButton(lockRoot, "", "ghost", "LockCover");
        Between(cover.rect, {0, 0}, {1, 1});
        cover.rect->SetOffsetMin({8, 8});
        // The cover stops 56 below the row's top, so the header, which ends at 52, stays readable
        // on a locked row.
        cover.rect->SetOffsetMax({-8, -56});
        cover.label->gameObject().SetActive(false);
        StyleBoxGraphic* dim = Panel(cover.rect, "overlay", "Dim");
        Stretch(RectOf(dim));
        dim->raycastTarget = false;
        platform::ui::Image* padlock = Icon(cover.rect, "icon_lock", 56, "Padlock");
        AnchorAt(RectOf(padlock), {0.5f, 0.5f}, {0, 22}, {56, 56});
        padlock->raycastTarget = false;
        Text* lockText = Label(cover.rect, "Open all the packs above first", "body", TextAnchor::MiddleCenter, "Text");
        AnchorAt(RectOf(lockText), {0.5f, 0.5f}, {0, -34}, {440, 36});
        lockText->raycastTarget = false;
        // Only the cover is handed over, not lockRoot, so hiding it leaves the object that carries
        // PackCardUI active.
        lock->_blockImageTutorial = &cover.rect->gameObject();
    }

    // The item templates, kept hidden.
    RectTransform* templates = Rect(root, "Templates", {0, 0});
    shelf->itemTemplate = BuildItem(templates, false);
    shelf->specialTemplate = BuildItem(templates, true);
    // Only the parent is switched off. The templates stay active themselves, so a copy placed
    // under an active parent shows at once.
    templates->gameObject().SetActive(false);
    // Makes items later with the same function as the templates, so the two cannot drift apart. It
    // captures nothing and stays valid after this builder returns, but it needs a current engine
    // when called, for its construction scope.
    shelf->itemBuilder = [](platform::Transform* parent, bool special) {
        platform::Engine::ConstructionScope scope(platform::Engine::Current());
        return BuildItem(parent, special);
    };

    RectTransform* bottom = BottomBar(root);
    ButtonView back = SizedButton(bottom, "Back", "ghost", "BackButton", {160, Constant("button_height_small")});
    AnchorAt(back.rect, {0, 0.5f}, {Constant("screen_margin") + 80, 0}, {160, Constant("button_height_small")});
    store->_btnBack = back.button;
    store->_bottomBar = &bottom->gameObject();

    store->_shopItemPackUI = shelf;
    RectTransform* block = Rect(root, "InputBlocker", {0, 0});
    Stretch(block);
    auto* blocker = block->gameObject().AddComponent<platform::ui::Image>();
    // Fully clear, so the store stays visible beneath while the blocker is active.
    blocker->SetColor({0, 0, 0, 0});
    store->_objBlock = &block->gameObject();
    block->gameObject().SetActive(false);
    root->gameObject().SetActive(false);
    return store;
}

}  // namespace CardLayouts
