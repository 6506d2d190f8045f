// The album (ShowCardDialog) and the shelf screen (ShelfsDialog).
//
// Album: the title bar with the collection and its arrows; the rarity tabs; a vertical scroll view
// of six sections (a header "Epic  3/12" over rows of three cells); the bottom bar (back, card
// store); the unlock panel and the card detail as popups over a dim layer; the cell, row, tile and
// empty-card templates kept hidden.
// Shelf screen: no backdrop (the room shows through); a home button; the card store, free pack
// and album buttons with the album's tutorial hand; the bottom bar.
#include <string>

#include "cards/album/button_tab.h"
#include "cards/album/card_detail.h"
#include "cards/album/empty_card.h"
#include "cards/album/group_card.h"
#include "cards/album/item_card_infor.h"
#include "cards/album/album_card_infor_ui.h"
#include "cards/layouts/card_layouts.h"
#include "cards/layouts/layout_parts.h"
#include "cards/album/row_pref.h"
#include "cards/album/tab_ctrl.h"
#include "cards/album/watch_ads_panel.h"
#include "framework/ui/card_view.h"
#include "platform/anim/particle_system.h"
#include "platform/engine.h"
#include "platform/templates.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_rect.h"

namespace CardLayouts {

using namespace Parts;

namespace {

// A cell is 252 high: the tile takes 4 to 220 from the top (a 4 gap, then 216), which leaves 32 at
// the bottom for the number.
constexpr float kCellWidth = 150, kCellHeight = 216, kRowHeight = 252, kSectionHeader = 56;

// The card view, the tile component and the button all share one game object, so placing or hiding
// that object acts on the whole tile. The button uses the card's frame as its target graphic.
AlbumCardInforUI* BuildTile(Transform* parent) {
    CardView* view = MakeCard(parent, {"", 0, 1, 0, 0, ""}, "Tile");
    auto* tile = view->gameObject().AddComponent<AlbumCardInforUI>();
    tile->view = view;
    tile->button = view->gameObject().AddComponent<platform::ui::Button>();
    tile->button->targetGraphic = view->frame.Get();
    return tile;
}

EmptyCard* BuildEmptyCard(Transform* parent) {
    RectTransform* root = Rect(parent, "EmptyCard", {Constant("card_width"), Constant("card_height")});
    auto* empty = root->gameObject().AddComponent<EmptyCard>();
    StyleBoxGraphic* back = Box(root, "card_frame", {}, "Back");
    Stretch(RectOf(back));
    StyleBoxGraphic* well = Box(root, "card_portrait", {}, "Well");
    Between(RectOf(well), {0.08f, 0.08f}, {0.92f, 0.92f});
    well->raycastTarget = false;
    empty->clickBtn = root->gameObject().AddComponent<platform::ui::Button>();
    empty->clickBtn->targetGraphic = back;
    Text* plus = Label(root, "+", "huge", TextAnchor::MiddleCenter, "Plus");
    Stretch(RectOf(plus));
    plus->raycastTarget = false;
    empty->PlusObject = &plus->gameObject();
    // The status covers the same area as the plus. It starts as empty text, so only the plus is
    // seen; once text is set, the two overlap unless PlusObject is hidden.
    empty->statusTxt = Label(root, "", "heading", TextAnchor::MiddleCenter, "Status");
    Stretch(RectOf(empty->statusTxt.Get()));
    empty->statusTxt->raycastTarget = false;
    return empty;
}

// Makes a row as wide as its parent, with its pivot on the top edge so that it hangs down from its
// position. The three cells get only their number here; tiles and empty cards are built separately
// and placed by PlaceInCell.
RowPref* BuildRow(Transform* parent) {
    RectTransform* root = Rect(parent, "Row", {0, kRowHeight});
    root->SetAnchors({0, 1}, {1, 1});
    root->SetPivot({0.5f, 1});
    root->SetSizeDelta({0, kRowHeight});
    auto* row = root->gameObject().AddComponent<RowPref>();
    for (int c = 0; c < 3; ++c) {
        RectTransform* cellRect = Rect(root, "Cell" + std::to_string(c), {kCellWidth, kRowHeight});
        // Columns 0, 1 and 2 sit at x = -164, 0 and 164: the 150 cell width plus a gap of 14,
        // counted from the middle cell.
        AnchorAt(cellRect, {0.5f, 1}, {(static_cast<float>(c) - 1) * (kCellWidth + 14), -kRowHeight / 2},
                 {kCellWidth, kRowHeight});
        auto* cell = cellRect->gameObject().AddComponent<ItemCardInfor>();
        cell->txtIndexCard = Label(cellRect, "01", "caption", TextAnchor::MiddleCenter, "Number");
        // The label is 26 high and centred 16 above the cell's bottom, so it spans 3 to 29 and
        // stays inside the 32 left under the tile.
        AnchorAt(RectOf(cell->txtIndexCard.Get()), {0.5f, 0}, {0, 16}, {kCellWidth, 26});
        row->itemCard[static_cast<std::size_t>(c)] = cell;
        // listText points at the same label as the cell's txtIndexCard, so a change through either
        // one shows in both.
        row->listText[static_cast<std::size_t>(c)] = cell->txtIndexCard;
    }
    return row;
}

// The cells' tile and empty card sit in the upper part of the cell, over its number.
void PlaceInCell(RectTransform* rect) { AnchorAt(rect, {0.5f, 1}, {0, -kCellHeight / 2 - 4}, {kCellWidth, kCellHeight}); }

// Builds a card with its glow and two icons, on a root already sized by `scale`. It does not set
// desText, so a caller that wants a description must add that label itself, as the card info popup
// does.
CardDetail* BuildDetail(Transform* parent, bool isWatchAds, float scale) {
    RectTransform* root = Rect(parent, "CardDetail", {Constant("card_width") * scale, Constant("card_height") * scale});
    auto* detail = root->gameObject().AddComponent<CardDetail>();
    detail->isWatchAds = isWatchAds;
    CardView* view = MakeCard(root, {"", 0, 1, 0, 0, ""}, "Card");
    // Only the card is scaled. The root's size already includes the factor, so scaling the root as
    // well would apply it twice and would enlarge the 40-unit icons too.
    view->transform().SetLocalScale({scale, scale, 1});
    detail->view = view;
    StyleBoxGraphic* glow = Box(root, "badge", "gold", "Glow");
    // The glow reaches 3% past the left and right edges and 2% past the top and bottom, so a rim
    // of it shows around the card.
    Between(RectOf(glow), {-0.03f, -0.02f}, {1.03f, 1.02f});
    glow->raycastTarget = false;
    // The glow is made after the card, so without this move it would be drawn over the card
    // instead of behind it.
    glow->transform().SetAsFirstSibling();
    detail->glow = &glow->gameObject();
    detail->iconClass = Icon(root, "", 40, "ClassIcon");
    // The icons are centred 24 outside the upper corners. Being 40 wide, each leaves a gap of 4 to
    // the card's edge.
    AnchorAt(RectOf(detail->iconClass.Get()), {0, 1}, {-24, 0}, {40, 40});
    detail->iconRarity = Icon(root, "", 40, "RarityIcon");
    AnchorAt(RectOf(detail->iconRarity.Get()), {1, 1}, {24, 0}, {40, 40});
    return detail;
}

// A dim layer over the screen with a popup panel of `size`; returns the panel.
RectTransform* Popup(RectTransform* root, const std::string& name, Vector2 size, platform::GameObject** layer) {
    // This root holds both the dim and the panel, so switching it off hides the whole popup. The
    // caller fills the returned panel and shows or hides through `layer`, which is written without
    // a check and so must not be null.
    RectTransform* dimRoot = Rect(root, name, {0, 0});
    Stretch(dimRoot);
    StyleBoxGraphic* dim = Panel(dimRoot, "overlay", "Dim");
    Stretch(RectOf(dim));
    StyleBoxGraphic* panel = Panel(dimRoot, "popup", "Panel");
    AnchorAt(RectOf(panel), {0.5f, 0.5f}, {0, 0}, size);
    *layer = &dimRoot->gameObject();
    return RectOf(panel);
}

// Builds the unlock popup. The component sits on the layer rather than the panel, so it becomes
// active and inactive together with the dim. The lower part holds two alternatives in the same
// place: the ad and gem buttons, or the shop button.
WatchAdsPanel* BuildWatchAdsPanel(RectTransform* root) {
    platform::GameObject* layer = nullptr;
    RectTransform* panel = Popup(root, "WatchAdsPanel", {480, 640}, &layer);
    auto* unlock = layer->AddComponent<WatchAdsPanel>();
    unlock->nameText = Label(panel, "", "title", TextAnchor::MiddleCenter, "Name");
    AnchorAt(RectOf(unlock->nameText.Get()), {0.5f, 1}, {0, -40}, {400, 52});
    ButtonView close = SizedButton(panel, "\u2716", "icon", "Close", {52, 52});
    AnchorAt(close.rect, {1, 1}, {-36, -36}, {52, 52});
    unlock->_btnClose = close.button;
    unlock->_itemCardInforUI = BuildDetail(panel, true, 1.0f);
    // AnchorAt sets the size again, so it must agree with the scale of 1.0 given to BuildDetail;
    // otherwise the glow and icons would no longer fit the card.
    AnchorAt(RectOf(unlock->_itemCardInforUI.Get()), {0.5f, 1}, {0, -190}, {Constant("card_width"), Constant("card_height")});
    unlock->txtDesscription = Label(panel, "Do you want to own this card?", "body", TextAnchor::MiddleCenter, "Description");
    AnchorAt(RectOf(unlock->txtDesscription.Get()), {0.5f, 1}, {0, -330}, {440, 36});

    RectTransform* unlockGroup = Rect(panel, "UnlockGroup", {440, 220});
    AnchorAt(unlockGroup, {0.5f, 0}, {0, 140}, {440, 220});
    RectTransform* ads = Rect(unlockGroup, "AdsGroup", {440, 100});
    AnchorAt(ads, {0.5f, 1}, {0, -50}, {440, 100});
    unlock->statusAdsTxt = Label(ads, "0/1", "heading", TextAnchor::MiddleCenter, "AdsWatched");
    // In the 440-wide group the counter spans 5 to 115 and the button 170 to 430, so they do not
    // touch.
    AnchorAt(RectOf(unlock->statusAdsTxt.Get()), {0, 0.5f}, {60, 0}, {110, 44});
    ButtonView watch = SizedButton(ads, "Watch Ad", "success", "WatchAd", {260, Constant("button_height")});
    AnchorAt(watch.rect, {1, 0.5f}, {-140, 0}, {260, Constant("button_height")});
    unlock->_btnGetAds = watch.button;
    unlock->_adsGroup = &ads->gameObject();
    ButtonView gems = SizedButton(unlockGroup, "", "secondary", "UnlockWithGems", {300, Constant("button_height")});
    AnchorAt(gems.rect, {0.5f, 0}, {0, 44}, {300, Constant("button_height")});
    // The button's own label is replaced by an icon and a price. The icon spans 30 to 66 of the
    // 300 width, and the price begins at 28%, which is 84.
    gems.label->gameObject().SetActive(false);
    platform::ui::Image* gemIcon = Icon(gems.rect, "icon_gem", 36, "Gem");
    AnchorAt(RectOf(gemIcon), {0, 0.5f}, {48, 0}, {36, 36});
    gemIcon->raycastTarget = false;
    unlock->_txtGemRequire = Label(gems.rect, "150", "button", TextAnchor::MiddleCenter, "Price");
    Between(RectOf(unlock->_txtGemRequire.Get()), {0.28f, 0}, {0.95f, 1});
    unlock->_txtGemRequire->raycastTarget = false;
    unlock->_btnGetGem = gems.button;
    // Entry 1 is the group of unlock choices and entry 0 the shop button. Both are centred 140
    // above the panel's bottom, so showing one calls for hiding the other; the popup starts with
    // the choices.
    unlock->objGoToShop[1] = &unlockGroup->gameObject();

    ButtonView shop = SizedButton(panel, "Go to Shop", "primary", "GoToShop", {300, Constant("button_height")});
    AnchorAt(shop.rect, {0.5f, 0}, {0, 140}, {300, Constant("button_height")});
    unlock->_btnGoToShop = shop.button;
    unlock->objGoToShop[0] = &shop.rect->gameObject();
    shop.rect->gameObject().SetActive(false);
    layer->SetActive(false);
    return unlock;
}

}  // namespace

// Builds the whole album under one root and hands its parts to the ShowCardDialog component.
// Popups are created after the list and bars so that they lie over them. The screen is returned
// inactive, and the caller has to switch it on.
ShowCardDialog* BuildShowCardDialog(platform::Transform* parent) {
    RectTransform* root = ScreenRoot(parent, "ShowCardDialog", true);
    auto* album = root->gameObject().AddComponent<ShowCardDialog>();
    album->_txtCollection = TitleBar(root, "Collection 01");
    // TitleBar returns only the label, so the bar itself is reached through the label's parent in
    // order to hold the arrows.
    RectTransform* bar = RectOf(album->_txtCollection.Get())->ParentRect();
    ButtonView prev = SizedButton(bar, "\u25C0", "icon", "Prev", {52, 52});
    // The extra 26 is half the button's width, which puts its outer edge exactly on the screen
    // margin. The other edge buttons add half their own width in the same way.
    AnchorAt(prev.rect, {0, 0.5f}, {Constant("screen_margin") + 26, 0}, {52, 52});
    ButtonView next = SizedButton(bar, "\u25B6", "icon", "Next", {52, 52});
    AnchorAt(next.rect, {1, 0.5f}, {-Constant("screen_margin") - 26, 0}, {52, 52});
    album->prevBtn = prev.button;
    album->nextBtn = next.button;

    // The tabs, one per rarity.
    RectTransform* tabs = Rect(root, "Tabs", {0, 56});
    tabs->SetAnchors({0, 1}, {1, 1});
    tabs->SetPivot({0.5f, 1});
    // With the anchors spread over the full width, -16 makes the strip 16 narrower than the
    // screen, 8 on each side.
    tabs->SetSizeDelta({-16, 56});
    tabs->SetAnchoredPosition({0, -(kHudBand + 68)});
    auto* tabCtrl = tabs->gameObject().AddComponent<TabCtrl>();
    // The order is the rarity number: the same index picks the tab here, its entry in buttonTabs
    // and the section in cardGroup, so the three must be changed together.
    static const char* const kTabNames[] = {"Com.", "Rare", "Uniq.", "Epic", "Leg.", "Ult."};
    for (int r = 0; r < 6; ++r) {
        TabView tab = MakeTab(tabs, kTabNames[r], r == 0, std::string("Tab ") + CardView::RarityName(r));
        // Each tab takes a sixth of the strip; tab 2 runs from 2/6 to 3/6. The offsets that follow
        // trim 2 from each side, leaving 4 between neighbours.
        Between(tab.view.rect, {static_cast<float>(r) / 6.0f, 0}, {static_cast<float>(r + 1) / 6.0f, 1});
        tab.view.rect->SetOffsetMin({2, 0});
        tab.view.rect->SetOffsetMax({-2, 0});
        ApplyTextStyle(tab.view.label, "small");
        auto* button = tab.view.rect->gameObject().AddComponent<ButtonTab>();
        button->image = tab.view.box;
        button->button = tab.view.button;
        tabCtrl->buttonTabs.emplace_back(button);
    }
    album->tabCtrl = tabCtrl;

    // The list.
    RectTransform* view = Rect(root, "List", {0, 0});
    view->SetAnchors({0, 0}, {1, 1});
    view->SetOffsetMin({0, kBottomBar});
    // The tabs end at kHudBand + 124 (68 down, 56 high), so starting the list at 130 leaves a gap
    // of 6.
    view->SetOffsetMax({0, -(kHudBand + 130)});
    auto* scroll = view->gameObject().AddComponent<platform::ui::ScrollRect>();
    scroll->horizontal = false;
    RectTransform* content = Rect(view, "Content", {0, 1000});
    content->SetAnchors({0, 1}, {1, 1});
    // With the pivot on the top edge, a change of height moves only the bottom, and the start of
    // the list stays where it is. The sections and their rows use the same pivot for that reason.
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->content = content;
    album->scroll = scroll;
    album->content = content;
    album->Viewport = view;
    // The tabs get the same content rect that the scroll view moves, so a move made through either
    // is a move of the one list.
    tabCtrl->content = content;
    for (int r = 0; r < 6; ++r) {
        // The sections are not stacked here: all six start at the top of the content with a height
        // of 300, so they overlap until their positions are set.
        RectTransform* section = Rect(content, std::string("Section ") + CardView::RarityName(r), {0, 300});
        section->SetAnchors({0, 1}, {1, 1});
        section->SetPivot({0.5f, 1});
        section->SetSizeDelta({0, 300});
        auto* group = section->gameObject().AddComponent<GroupCard>();
        StyleBoxGraphic* header = Panel(section, "light", "Header");
        // The header spans 8 to 56 from the section's top (centre at 32, height 48), ending
        // exactly where the rows begin at kSectionHeader.
        AnchorAt(RectOf(header), {0.5f, 1}, {0, -kSectionHeader / 2 - 4}, {kWidth - 24, 48});
        Text* name = Label(RectOf(header), CardView::RarityName(r), "heading", TextAnchor::MiddleLeft, "Name");
        Between(RectOf(name), {0.04f, 0}, {0.6f, 1});
        // The count is right-aligned up to 80% of the header and the total left-aligned from 80%,
        // so "3" and "/12" read as one "3/12" whatever their lengths.
        group->countCard = Label(RectOf(header), "0", "number", TextAnchor::MiddleRight, "Count");
        Between(RectOf(group->countCard.Get()), {0.6f, 0}, {0.8f, 1});
        group->totalCard = Label(RectOf(header), "/0", "body_muted", TextAnchor::MiddleLeft, "Total");
        Between(RectOf(group->totalCard.Get()), {0.8f, 0}, {0.97f, 1});
        RectTransform* rows = Rect(section, "Rows", {0, 200});
        rows->SetAnchors({0, 1}, {1, 1});
        rows->SetPivot({0.5f, 1});
        rows->SetSizeDelta({0, 200});
        rows->SetAnchoredPosition({0, -kSectionHeader});
        Rect(rows, "End", {0, 0});  // the content's last child, not a row
        group->content = rows;
        album->cardGroup[static_cast<std::size_t>(r)] = group;
    }

    RectTransform* bottom = BottomBar(root);
    ButtonView back = SizedButton(bottom, "Back", "ghost", "BackButton", {160, Constant("button_height_small")});
    AnchorAt(back.rect, {0, 0.5f}, {Constant("screen_margin") + 80, 0}, {160, Constant("button_height_small")});
    album->_btnBack = back.button;
    ButtonView store = SizedButton(bottom, "Card Store", "primary", "CardStoreButton", {200, Constant("button_height_small")});
    AnchorAt(store.rect, {1, 0.5f}, {-Constant("screen_margin") - 100, 0}, {200, Constant("button_height_small")});
    album->_btnCardStore = store.button;

    // Popups.
    album->watchAdsPanel = BuildWatchAdsPanel(root);
    platform::GameObject* infoLayer = nullptr;
    RectTransform* info = Popup(root, "CardInfo", {440, 560}, &infoLayer);
    album->cardInfoDetail = BuildDetail(info, false, 1.5f);
    // The factor 1.5 must match the scale passed to BuildDetail above, since this sets the root's
    // size again while the card keeps its own scale.
    AnchorAt(RectOf(album->cardInfoDetail.Get()), {0.5f, 0.5f}, {0, 30}, {Constant("card_width") * 1.5f, Constant("card_height") * 1.5f});
    album->cardInfoDetail->desText = Label(info, "", "caption", TextAnchor::MiddleCenter, "Description");
    AnchorAt(RectOf(album->cardInfoDetail->desText.Get()), {0.5f, 0}, {0, 46}, {400, 56});
    ButtonView infoClose = SizedButton(info, "\u2716", "icon", "Close", {52, 52});
    AnchorAt(infoClose.rect, {1, 1}, {-36, -36}, {52, 52});
    album->cardInfoClose = infoClose.button;
    // The layer is stored, not the panel, so hiding it removes the dim as well.
    album->cardInfoPanel = infoLayer;
    infoLayer->SetActive(false);

    RectTransform* fx = Rect(root, "UnlockEffect", {10, 10});
    auto* burst = fx->gameObject().AddComponent<platform::ParticleSystem>();
    // With no automatic start, no loop and no steady emission, the effect stays silent until
    // played and then gives a single burst of 16 particles.
    burst->playOnAwake = false;
    burst->loop = false;
    burst->burstCount = 16;
    burst->emissionRate = 0;
    album->fxUnlock = burst;

    // Templates, kept hidden.
    RectTransform* templates = Rect(root, "Templates", {0, 0});
    // The templates come from the same functions as the builders below, so a change to BuildRow,
    // BuildTile or BuildEmptyCard reaches both. One inactive parent hides all three.
    album->rowPref = BuildRow(templates);
    album->AlbumCardInforUI_ = BuildTile(templates);
    PlaceInCell(RectOf(album->AlbumCardInforUI_.Get()));
    album->cardEmpty = BuildEmptyCard(templates);
    PlaceInCell(RectOf(album->cardEmpty.Get()));
    templates->gameObject().SetActive(false);
    // The builders capture nothing, so they stay valid after this function returns, and they ask
    // for the current engine each time they run. The scope lasts until the lambda returns and so
    // covers the whole build.
    album->rowBuilder = [](platform::Transform* parent) {
        platform::Engine::ConstructionScope scope(platform::Engine::Current());
        return BuildRow(parent);
    };
    album->tileBuilder = [](platform::Transform* parent) {
        platform::Engine::ConstructionScope scope(platform::Engine::Current());
        AlbumCardInforUI* tile = BuildTile(parent);
        // BuildTile does not place its tile, so each new one needs this step to sit above the
        // cell's number; the empty card below needs it too.
        PlaceInCell(RectOf(tile));
        return tile;
    };
    album->emptyBuilder = [](platform::Transform* parent) {
        platform::Engine::ConstructionScope scope(platform::Engine::Current());
        EmptyCard* empty = BuildEmptyCard(parent);
        PlaceInCell(RectOf(empty));
        return empty;
    };
    root->gameObject().SetActive(false);
    return album;
}

// Builds the shelf screen: three buttons on one line above the bottom bar, then back and home in
// the bar. Like the album, it is returned inactive.
ShelfsDialog* BuildShelfsDialog(platform::Transform* parent) {
    RectTransform* root = ScreenRoot(parent, "ShelfsDialog", false);
    auto* shelf = root->gameObject().AddComponent<ShelfsDialog>();

    const float y = kBottomBar + 60;
    ButtonView gold = SizedButton(root, "Card Store", "primary", "CardStoreButton", {160, Constant("button_height")});
    // The three buttons are 160 wide and centred 172 apart, which leaves 12 between them; the row
    // spans 504 around the screen's middle.
    AnchorAt(gold.rect, {0.5f, 0}, {-172, y}, {160, Constant("button_height")});
    shelf->buyPackWithGoldButton = gold.button;
    ButtonView ads = SizedButton(root, "Free Pack", "success", "FreePackButton", {160, Constant("button_height")});
    AnchorAt(ads.rect, {0.5f, 0}, {0, y}, {160, Constant("button_height")});
    shelf->buyPackWithAdsButton = ads.button;
    ButtonView album = SizedButton(root, "My Cards", "secondary", "AlbumButton", {160, Constant("button_height")});
    AnchorAt(album.rect, {0.5f, 0}, {172, y}, {160, Constant("button_height")});
    shelf->buyOpenlistCardCollection = album.button;
    platform::ui::Image* hand = Icon(album.rect, "icon_hand", 52, "TutorialHand");
    // The hand is a child of the album button and so moves with it. Its centre is 26 above the
    // button's top edge, half its height, so it stands on that edge. It takes no rays, leaving
    // presses to the button.
    AnchorAt(RectOf(hand), {0.5f, 1}, {30, 26}, {52, 52});
    hand->raycastTarget = false;
    shelf->handTut = &hand->gameObject();
    platform::ui::Image* notif = Icon(album.rect, "icon_sparkles", 28, "Notice");
    AnchorAt(RectOf(notif), {1, 1}, {-4, -4}, {28, 28});
    notif->raycastTarget = false;
    // Neither the hand nor this notice is switched off here, so both appear with the screen unless
    // other code hides them.
    shelf->iconNotif = &notif->gameObject();

    RectTransform* bottom = BottomBar(root);
    ButtonView back = SizedButton(bottom, "Back", "ghost", "BackButton", {160, Constant("button_height_small")});
    AnchorAt(back.rect, {0, 0.5f}, {Constant("screen_margin") + 80, 0}, {160, Constant("button_height_small")});
    shelf->_btnBack = back.button;
    ButtonView home = SizedButton(bottom, "", "icon", "HomeButton", {60, 60});
    AnchorAt(home.rect, {1, 0.5f}, {-Constant("screen_margin") - 30, 0}, {60, 60});
    home.label->gameObject().SetActive(false);
    platform::ui::Image* homeIcon = Icon(home.rect, "icon_home", 40, "Icon");
    homeIcon->raycastTarget = false;
    shelf->homeButton = home.button;
    root->gameObject().SetActive(false);
    return shelf;
}

// Registers functions, not finished screens: a dialog is built when its function is called. Each
// lambda calls its builder without a parent, so the builders' declarations must keep a default for
// it.
void RegisterDialogs(platform::Templates& templates) {
    templates.Register("Dialog/IngameCardBoxDialog", [] { return &BuildIngameCardBoxDialog()->gameObject(); });
    templates.Register("Dialog/CardStoreDialog", [] { return &BuildCardStoreDialog()->gameObject(); });
    templates.Register("Dialog/ShowCardDialog", [] { return &BuildShowCardDialog()->gameObject(); });
    templates.Register("Dialog/ShelfsDialog", [] { return &BuildShelfsDialog()->gameObject(); });
}

}  // namespace CardLayouts
