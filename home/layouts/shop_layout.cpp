/*
 * Builds the shop screen: a title bar under the HUD, a scrolling page, and a bottom bar with the
 * back button. The helpers each make one kind of section or tile, attach its behaviour and fill
 * that behaviour's fields. BuildShopDialog calls them in page order, because the layout group
 * stacks sections in the order they are created. It also hands the shop the page, headings and
 * offer sections it works with later. The registration at the end hands out the builders under
 * their dialog names.
 */
#include "home/layouts/shop_layout.h"

#include <cctype>
#include <string>

#include "cards/catalogue/e_card_rarity.h"
#include "framework/ui/card_view.h"
#include "framework/ui/ui_factory.h"
#include "framework/utils/enum_utils.h"
#include "home/combo/combo_layouts.h"
#include "home/layouts/first_iap_layout.h"
#include "home/shop/base_pack_shop.h"
#include "home/shop/buy_pack_card_button.h"
#include "home/shop/buy_purchase_pack_gem_button.h"
#include "home/shop/free_pack.h"
#include "home/shop/gem_pack.h"
#include "home/shop/starter_pack_shop.h"
#include "home/shop/subscription_pack_shop.h"
#include "home/shop/vip_pack_shop.h"
#include "platform/game_object.h"
#include "platform/templates.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_mask_2d.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/sprite.h"
#include "platform/ui/vertical_layout_group.h"

namespace HomeLayouts {
namespace {

using namespace Tolm::Ui;
using platform::ui::RectTransform;

constexpr float kWidth = 540, kHeight = 960;
constexpr float kHudBand = 84;  // the gold and gem counters sit above the shop
constexpr float kTitleHeight = 64, kBottomBar = 96;
constexpr float kPad = 12, kSectionWidth = kWidth - 2 * kPad;
// The section is 540 - 24 = 516 wide and a tile (516 - 24) / 3 = 164, so three tiles and two gaps
// fill the section exactly.
constexpr float kPackTileWidth = (kSectionWidth - 2 * kPad) / 3, kPackTileHeight = 220;
constexpr float kOfferTileHeight = 176;

// A section of the page: `height` high, the page's width less its margins.
RectTransform* Section(platform::Transform* page, const std::string& name, float height) {
    RectTransform* rect = Rect(page, name, {kSectionWidth, height});
    return rect;
}

// Returns the label, not the row around it. Callers that want the row, to hide it or scroll to it,
// go through the label's ParentRect().
Text* Heading(platform::Transform* page, const std::string& name, const std::string& text) {
    RectTransform* row = Section(page, name, 48);
    row->SetPivot({0.5f, 1});  // its anchored position is its top edge: the page scrolls to it
    Text* label = Label(row, text, "heading", TextAnchor::MiddleLeft, "Text");
    Stretch(RectOf(label), 4);
    return label;
}

// A picture over a value: one content cell of an offer tile.
ShopOfferCell* Cell(platform::Transform* parent, const std::string& icon, Vector2 topLeft, float width,
                    std::string_view textStyle = "number") {
    RectTransform* rect = Rect(parent, "Cell", {width, 92});
    PlaceAt(rect, topLeft);
    auto* cell = rect->gameObject().AddComponent<ShopOfferCell>();
    StyleBoxGraphic* plate = Panel(rect, "dark", "Plate");
    Stretch(RectOf(plate));
    plate->raycastTarget = false;
    cell->_icon = Icon(rect, icon, 44, "Icon");
    // Centres the 44-wide picture: in a cell of 100 it starts at 28.
    PlaceAt(RectOf(cell->_icon.Get()), {(width - 44) / 2, 6});
    cell->_icon->raycastTarget = false;
    cell->_value = Label(rect, "", textStyle, TextAnchor::MiddleCenter, "Value");
    PlaceAt(RectOf(cell->_value.Get()), {4, 54}, {width - 8, 32});
    FitOnOneLine(cell->_value.Get());  // "10000" in a narrow cell
    cell->_value->raycastTarget = false;
    return cell;
}

// A line of the subscription: a picture and a rich text.
ShopOfferCell* Line(platform::Transform* parent, const std::string& icon, float y) {
    // The 180 held back leaves the right side to the buy button: the line runs from 16 to 352 and
    // the button starts at 360.
    RectTransform* rect = Rect(parent, "Line", {kSectionWidth - 180, 40});
    PlaceAt(rect, {16, y});
    auto* cell = rect->gameObject().AddComponent<ShopOfferCell>();
    cell->_icon = Icon(rect, icon, 32, "Icon");
    PlaceAt(RectOf(cell->_icon.Get()), {0, 4});
    cell->_value = Label(rect, "", "caption", TextAnchor::MiddleLeft, "Value");
    // The text begins after the picture and fills the rest of the line: 42 + 294 = 336.
    PlaceAt(RectOf(cell->_value.Get()), {42, 0}, {kSectionWidth - 222, 40});
    return cell;
}

// An offer tile's frame: panel, title at the top left, the buy button at the right.
template <class Tile>
Tile* OfferSection(platform::Transform* page, const std::string& name, EPackId id, float height,
                   const std::string& badge = "") {
    RectTransform* rect = Section(page, name, height);
    // `Tile` can be any component with _ePackId, _txtTitle and _buyButton. Its own content, such
    // as _packItems, is added by the caller afterwards.
    auto* tile = rect->gameObject().AddComponent<Tile>();
    tile->_ePackId = id;
    StyleBoxGraphic* panel = Panel(rect, "light", "Panel");
    Stretch(RectOf(panel));
    // `name` serves both as the section's object name and as the title's first text.
    tile->_txtTitle = Label(rect, name, "heading", TextAnchor::MiddleLeft, "Title");
    PlaceAt(RectOf(tile->_txtTitle.Get()), {16, 8}, {kSectionWidth - 180, 44});
    // An empty `badge` means no tag at all, as for Remove Ads.
    if (!badge.empty()) {
        BadgeView tag = MakeBadge(rect, badge, "gold", "Tag");
        // The tag's width depends on its text, so it is made first and then placed to end 16 from
        // the right edge.
        PlaceAt(tag.rect, {kSectionWidth - 16 - tag.rect->Size().x, 14});
    }
    ButtonView buy = MakeButton(rect, "Buy", "primary", "BuyButton");
    // Measured up from the section's lower edge, so the button keeps its place in sections of
    // different heights: 116 down in one of 184, 60 down in one of 128.
    PlaceAt(buy.rect, {kSectionWidth - 156, height - 68}, {140, Constant("button_height_small")});
    tile->_buyButton = buy.button;
    return tile;
}

// Collects the pack pictures of all six rarities, each at the index of its rarity. The sprite name
// is the rarity's name in lower case after "icon_pack_", so "Epic" gives "icon_pack_epic".
// Renaming a rarity therefore also changes which sprite is looked up.
PackTileLook PackSprites() {
    PackTileLook look;
    for (int r = 0; r < 6; ++r) {
        std::string name = Tolm::Ui::CardView::RarityName(r);
        // std::tolower is undefined for negative values, which a plain char can hold, hence the
        // cast to unsigned char first.
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        look.sprites[static_cast<std::size_t>(r)] = platform::ui::SpriteLibrary::Get("icon_pack_" + name);
    }
    return look;
}

// The parts of a pack tile that its callers still have to wire or restyle. The pointers refer to
// objects in the tile's own tree.
struct PackTileView {
    RectTransform* rect = nullptr;
    platform::ui::Image* icon = nullptr;
    Text* quantity = nullptr;
    ButtonView buy;
};

// A card pack tile: the rarity's frame, its name, the pack picture, the count and a buy button.
PackTileView PackTile(platform::Transform* parent, const std::string& name, int rarity) {
    // Only the look is built here, with no behaviour attached: GemPackTile adds BuyPackCardButton
    // to it and FreeOrGemPack adds FreePack.
    PackTileView view;
    view.rect = Rect(parent, name, {kPackTileWidth, kPackTileHeight});
    StyleBoxGraphic* frame = Box(view.rect, "card_frame", "rarity_" + std::to_string(rarity), "Frame");
    Stretch(RectOf(frame));
    frame->raycastTarget = false;
    Text* title = Label(view.rect, Tolm::Ui::CardView::RarityName(rarity), "button_small", TextAnchor::MiddleCenter, "Rarity");
    PlaceAt(RectOf(title), {6, 8}, {kPackTileWidth - 12, 30});
    title->raycastTarget = false;
    view.icon = Icon(view.rect, "icon_pack", 84, "PackIcon");
    PlaceAt(RectOf(view.icon), {(kPackTileWidth - 84) / 2, 44});
    view.icon->raycastTarget = false;
    BadgeView count = MakeBadge(view.rect, "x1", "muted", "Quantity");
    // Placed by its width so that it ends 12 from the tile's right edge, over the lower part of
    // the picture.
    PlaceAt(count.rect, {kPackTileWidth - 12 - count.rect->Size().x, 108});
    view.quantity = count.label;
    view.buy = MakeButton(view.rect, "", "primary", "BuyButton");
    PlaceAt(view.buy.rect, {8, kPackTileHeight - 64}, {kPackTileWidth - 16, Constant("button_height_small")});
    return view;
}

// Makes a pack tile that is paid for in gems. The rarity's numeric value picks the name, the frame
// style and the sprite, so the enum has to run from 0 to 5 in the same order as
// CardView::RarityName.
BuyPackCardButton* GemPackTile(platform::Transform* parent, ECardRarity rarity) {
    const int r = static_cast<int>(rarity);
    PackTileView view = PackTile(parent, std::string("Pack ") + Tolm::Ui::CardView::RarityName(r), r);
    auto* tile = view.rect->gameObject().AddComponent<BuyPackCardButton>();
    tile->_ePackCardId = rarity;
    tile->look = PackSprites();
    tile->_imageIcon = view.icon;
    tile->_txtQuantity = view.quantity;
    tile->_buyButton = view.buy.button;
    // The button's own label gives way to a gem picture and a separate price text, which the tile
    // can change by itself.
    view.buy.label->gameObject().SetActive(false);
    platform::ui::Image* gem = Icon(view.buy.rect, "icon_gem", 26, "Gem");
    PlaceAt(RectOf(gem), {18, 13});
    gem->raycastTarget = false;
    tile->_txtPrice = Label(view.buy.rect, "0", "button_small", TextAnchor::MiddleCenter, "Price");
    // The price starts after the gem and is 164 - 16 - 56 = 92 wide, so it ends at 136 in a button
    // of 148.
    PlaceAt(RectOf(tile->_txtPrice.Get()), {44, 0}, {kPackTileWidth - 16 - 56, Constant("button_height_small")});
    tile->_txtPrice->raycastTarget = false;
    return tile;
}

// The free pack and the regular tile of its rarity, in one slot of the grid.
GemPack* FreeOrGemPack(platform::Transform* parent, ECardRarity rarity) {
    // The slot is the size of one tile, and both versions are placed at its top-left corner, so
    // the grid counts them as one. Both are left active here; the GemPack on the slot gets
    // references to the two objects.
    RectTransform* slot = Rect(parent, "GemPack", {kPackTileWidth, kPackTileHeight});
    auto* holder = slot->gameObject().AddComponent<GemPack>();
    const int r = static_cast<int>(rarity);
    PackTileView view = PackTile(slot, "FreePack", r);
    PlaceAt(view.rect, {0, 0});
    auto* free = view.rect->gameObject().AddComponent<FreePack>();
    free->_ePackCardId = rarity;
    free->look = PackSprites();
    free->_imageIcon = view.icon;
    free->_buyButton = view.buy.button;
    // The link runs both ways: the free pack knows its holder, and the holder knows the free
    // pack's object.
    free->gemPack = holder;
    view.buy.label->SetText("FREE");
    // The shared tile comes with a primary button; the free version restyles it instead of
    // building its own.
    view.buy.box->SetStyle("button", "success");
    BadgeView tag = MakeBadge(view.rect, "Gift", "gold", "Tag");
    PlaceAt(tag.rect, {8, 108});
    BuyPackCardButton* paid = GemPackTile(slot, rarity);
    PlaceAt(RectOf(paid), {0, 0});
    holder->_freeGemPack = &view.rect->gameObject();
    holder->_paidGemPack = &paid->gameObject();
    return holder;
}

// A daily tile of gems or gold: the picture, the amount, and the claim button (free or ad).
BuyPurchasePackGemButton* DailyTile(platform::Transform* parent, bool gold, float width) {
    // `gold` decides the name, title, picture and colours; the layout is the same for both tiles.
    RectTransform* rect = Rect(parent, gold ? "DailyGold" : "DailyGem", {width, 200});
    auto* tile = rect->gameObject().AddComponent<BuyPurchasePackGemButton>();
    tile->isPackGold = gold;
    StyleBoxGraphic* panel = Panel(rect, "light", "Panel");
    Stretch(RectOf(panel));
    Text* title = Label(rect, gold ? "Daily Gold" : "Daily Gems", "button_small", TextAnchor::MiddleCenter, "Title");
    PlaceAt(RectOf(title), {8, 8}, {width - 16, 30});
    platform::ui::Image* icon = Icon(rect, gold ? "icon_coin_bag" : "icon_gem", 60, "Icon");
    PlaceAt(RectOf(icon), {width / 2 - 66, 50});
    tile->_countGem = Label(rect, "5", gold ? "gold" : "gem", TextAnchor::MiddleLeft, "Amount");
    PlaceAt(RectOf(tile->_countGem.Get()), {width / 2 + 2, 58}, {width / 2 - 10, 44});
    ButtonView claim = MakeButton(rect, "", gold ? "secondary" : "success", "ClaimButton");
    PlaceAt(claim.rect, {12, 200 - 68}, {width - 24, Constant("button_height_small")});
    // The built-in label is switched off because the button carries two texts of its own, one for
    // each way of claiming.
    claim.label->gameObject().SetActive(false);
    tile->_buyButton = claim.button;
    // Entry 0 is the free claim and entry 1 the ad. objFreeOrAds below follows the same order, so
    // one index fits both lists.
    tile->bgFreeOrAds = {platform::ui::SpriteLibrary::Get("icon_free"), platform::ui::SpriteLibrary::Get("icon_ads")};
    tile->imgBgFreeOrAds = Icon(claim.rect, "icon_free", 30, "ModeIcon");
    PlaceAt(RectOf(tile->imgBgFreeOrAds.Get()), {20, 11});
    tile->imgBgFreeOrAds->raycastTarget = false;
    Text* freeLabel = Label(claim.rect, "Claim free", "button_small", TextAnchor::MiddleCenter, "FreeLabel");
    // Both texts take the same place to the right of the mode picture. In a tile of 252 they are
    // 252 - 24 - 68 = 160 wide and run from 56 to 216 in a button of 228.
    PlaceAt(RectOf(freeLabel), {56, 0}, {width - 24 - 68, Constant("button_height_small")});
    Text* adLabel = Label(claim.rect, "Watch ad", "button_small", TextAnchor::MiddleCenter, "AdLabel");
    PlaceAt(RectOf(adLabel), {56, 0}, {width - 24 - 68, Constant("button_height_small")});
    freeLabel->raycastTarget = adLabel->raycastTarget = false;
    tile->objFreeOrAds = {&freeLabel->gameObject(), &adLabel->gameObject()};
    return tile;
}

// A gem or gold offer sold through the store: picture, title and the buy button.
BasePackShop* CurrencyOffer(platform::Transform* parent, EPackId id, const std::string& icon) {
    // GetName may find no name for the id; the object is then called just "Offer " and is built
    // all the same.
    RectTransform* rect = Rect(parent, std::string("Offer ") + std::string(Tolm::Utils::EnumUtils::GetName(id).value_or("")),
                               {kPackTileWidth, kOfferTileHeight});
    // The plain base behaviour is enough here, as the tile has no content cells: only the id, the
    // title and the buy button are wired.
    auto* tile = rect->gameObject().AddComponent<BasePackShop>();
    tile->_ePackId = id;
    StyleBoxGraphic* panel = Panel(rect, "dark", "Panel");
    Stretch(RectOf(panel));
    platform::ui::Image* picture = Icon(rect, icon, 52, "Icon");
    PlaceAt(RectOf(picture), {(kPackTileWidth - 52) / 2, 10});
    tile->_txtTitle = Label(rect, "", "feature_caption", TextAnchor::MiddleCenter, "Title");
    PlaceAt(RectOf(tile->_txtTitle.Get()), {4, 66}, {kPackTileWidth - 8, 36});
    ButtonView buy = MakeButton(rect, "Buy", "primary", "BuyButton");
    PlaceAt(buy.rect, {10, kOfferTileHeight - 62}, {kPackTileWidth - 20, Constant("button_height_small")});
    tile->_buyButton = buy.button;
    return tile;
}

// Tiles placed three to a row from the top-left of `grid`.
void PlaceInGrid(RectTransform* tile, int index, float tileHeight) {
    // The integer division and remainder are taken before the cast to float. Index 4 gives column
    // 1 and row 1, so a pack tile lands at x 176 and y 232.
    PlaceAt(tile, {static_cast<float>(index % 3) * (kPackTileWidth + kPad), static_cast<float>(index / 3) * (tileHeight + kPad)});
}

}  // namespace

// Builds the whole shop and returns it inactive. `parent` may be null, which is how
// RegisterShopDialogs calls it.
ShopDialog* BuildShopDialog(platform::Transform* parent) {
    RectTransform* root = Rect(parent, "ShopDialog", {kWidth, kHeight});
    Stretch(root);
    Background(root);
    auto* shop = root->gameObject().AddComponent<ShopDialog>();

    // The title bar under the HUD band.
    StyleBoxGraphic* bar = Panel(root, "header", "TitleBar");
    RectTransform* barRect = RectOf(bar);
    barRect->SetAnchors({0, 1}, {1, 1});
    barRect->SetPivot({0.5f, 1});
    // The anchors already span the full width, so a width of 0 here means no difference from the
    // parent, not an empty bar.
    barRect->SetSizeDelta({0, kTitleHeight});
    barRect->SetAnchoredPosition({0, -kHudBand});
    Text* title = Label(barRect, "SHOP", "heading", TextAnchor::MiddleCenter, "Title");
    Stretch(RectOf(title), 4);

    // The page.
    RectTransform* view = Rect(root, "Page", {0, 0});
    view->SetAnchors({0, 0}, {1, 1});
    // The page gives up 96 at the bottom and 84 + 64 = 148 at the top, which leaves 716 visible at
    // a height of 960.
    view->SetOffsetMin({0, kBottomBar});
    view->SetOffsetMax({0, -(kHudBand + kTitleHeight)});
    // Cuts off sections that scroll past the page's edges; without it they would be drawn over the
    // title and bottom bars.
    view->gameObject().AddComponent<platform::ui::RectMask2D>();
    auto* scroll = view->gameObject().AddComponent<platform::ui::ScrollRect>();
    scroll->horizontal = false;
    RectTransform* page = Rect(view, "Content", {0, 0});
    page->SetAnchors({0, 1}, {1, 1});
    // With pivot and anchors at the top, the content grows downwards and its first section stays
    // put when the height changes.
    page->SetPivot({0.5f, 1});
    page->SetAnchoredPosition({0, 0});
    auto* column = page->gameObject().AddComponent<platform::ui::VerticalLayoutGroup>();
    column->spacing = kPad;
    column->padding.left = column->padding.right = static_cast<int>(kPad);
    column->padding.top = column->padding.bottom = static_cast<int>(kPad);
    // The column only places the sections. Their sizes stay as each helper set them, which the
    // tile positions inside rely on.
    column->childControlWidth = column->childControlHeight = false;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    column->childAlignment = TextAnchor::UpperCenter;
    // Makes the content as high as its active sections, their spacing and the padding. The scroll
    // range follows from that height, so a section that is hidden leaves no empty space behind.
    page->gameObject().AddComponent<platform::ui::ContentSizeFitter>()->verticalFit =
        platform::ui::ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = page;
    shop->_shopContent = page;

    // The offers sold through the store.
    shop->_titlePacks = &RectOf(Heading(page, "TitlePacks", "Special Offers"))->ParentRect()->gameObject();
    auto* starter = OfferSection<StarterPackShop>(page, "Starter Pack", EPackId::StarterPack, 184, "Best value");
    // Three cells of 100 with gaps of 8, ending at 332, short of the buy button at 360. The list
    // runs from left to right: coins, gems, pack.
    starter->_packItems = {Cell(&starter->transform(), "icon_coin_bag", {16, 60}, 100),
                           Cell(&starter->transform(), "icon_gem", {124, 60}, 100),
                           Cell(&starter->transform(), "icon_pack_epic", {232, 60}, 100)};
    shop->_starterPack = &starter->gameObject();
    auto* vip = OfferSection<VipPackShop>(page, "VIP Pack", EPackId::VipPack2, 184, "VIP");
    // The room left of the button, less four gaps of 6, is shared by five cells: (516 - 180 - 24)
    // / 5 = 62.4. The last one starts at 289.6 and ends at 352.
    const float vipCell = (kSectionWidth - 180 - 4 * 6) / 5;
    const char* vipIcons[] = {"icon_vip_pack", "icon_remove_ads", "icon_card_legendary", "icon_coin_bag", "icon_gem"};
    for (int i = 0; i < 5; ++i) vip->_packItems.emplace_back(Cell(&vip->transform(), vipIcons[i], {16 + i * (vipCell + 6), 60}, vipCell, "caption"));
    shop->_vipPack = &vip->gameObject();
    auto* sub = OfferSection<SubscriptionPackShop>(page, "Weekly Pass", EPackId::Subscription, 196, "7 days");
    // The lines are 40 high and start 42 apart, so the last ends at 182 in a section of 196.
    sub->_packItems = {Line(&sub->transform(), "icon_gem", 58), Line(&sub->transform(), "icon_pack_special", 100),
                       Line(&sub->transform(), "icon_remove_ads", 142)};
    shop->_subscriptionPack = &sub->gameObject();
    // No badge and no list of contents: the picture and the sentence are fixed, so the tile keeps
    // no reference to them.
    auto* removeAds = OfferSection<BasePackShop>(page, "Remove Ads", EPackId::RemoveAd, 128);
    platform::ui::Image* noAds = Icon(&removeAds->transform(), "icon_remove_ads", 44, "Icon");
    PlaceAt(RectOf(noAds), {16, 62});
    Text* noAdsText = Label(&removeAds->transform(), "No ads between games", "caption", TextAnchor::MiddleLeft, "Text");
    PlaceAt(RectOf(noAdsText), {70, 62}, {kSectionWidth - 240, 44});
    shop->_removeAdPack = &removeAds->gameObject();

    // The daily combo's tile goes here.
    RectTransform* combo = Section(page, "ComboShopItem", ComboLayouts::kShopItemHeight);
    // The shop keeps the section apart from the tile built into it, so hiding the section also
    // closes its gap in the column.
    shop->_comboShopItem = &combo->gameObject();
    shop->_comboTile = ComboLayouts::BuildComboShopItem(combo, kSectionWidth);

    // The card packs sold for gems, the free pack first.
    shop->_tfPack = RectOf(Heading(page, "CardPacks", "Card Packs"))->ParentRect();
    // Six tiles make two rows: 2 * 220 + 12 = 452. More rarities would need a third row's height
    // here.
    RectTransform* packs = Section(page, "PackGrid", 2 * kPackTileHeight + kPad);
    PlaceInGrid(RectOf(FreeOrGemPack(packs, ECardRarity::Common)), 0, kPackTileHeight);
    // `r` is both the rarity and the place in the grid. It starts at 1 because place 0 holds the
    // common pack, whose gem version sits in the same slot as the free one.
    for (int r = 1; r < 6; ++r) PlaceInGrid(RectOf(GemPackTile(packs, static_cast<ECardRarity>(r))), r, kPackTileHeight);

    // Gems and gold: the daily tiles, then the packs sold through the store.
    shop->_tfGem = RectOf(Heading(page, "GemsAndGold", "Gems & Gold"))->ParentRect();
    RectTransform* daily = Section(page, "DailyTiles", 200);
    // Two tiles and one gap fill the section: (516 - 12) / 2 = 252, with the second starting at
    // 264.
    const float dailyWidth = (kSectionWidth - kPad) / 2;
    PlaceAt(RectOf(DailyTile(daily, false, dailyWidth)), {0, 0});
    PlaceAt(RectOf(DailyTile(daily, true, dailyWidth)), {dailyWidth + kPad, 0});
    // The table's order is the order in the grid, three to a row: five gem offers, then four of
    // gold. Adding an entry also means changing the loop's count of 9 and, past three rows, the
    // height of the section.
    const struct {
        EPackId id;
        const char* icon;
    } offers[] = {{EPackId::Gem300, "icon_gem"},      {EPackId::Gem660, "icon_gem"},      {EPackId::Gem1080, "icon_gem"},
                  {EPackId::Gem2730, "icon_gem"},     {EPackId::Gem8400, "icon_gem"},     {EPackId::Gold1, "icon_gold"},
                  {EPackId::Gold2, "icon_coin_bag"},  {EPackId::Gold3, "icon_coin_bag"},  {EPackId::Gold4, "icon_coin_bag"}};
    RectTransform* grid = Section(page, "CurrencyOffers", 3 * kOfferTileHeight + 2 * kPad);
    for (int i = 0; i < 9; ++i) PlaceInGrid(RectOf(CurrencyOffer(grid, offers[i].id, offers[i].icon)), i, kOfferTileHeight);

    // The bottom bar: BottomControls keeps the banner's room along the bottom edge, and the bar
    // with the back button stands on it.
    RectTransform* room = Rect(root, "BottomControls", {0, 0});
    room->SetAnchors({0, 0}, {1, 0});
    room->SetPivot({0.5f, 0});
    room->SetAnchoredPosition({0, 0});
    auto* controls = room->gameObject().AddComponent<BottomControls>();
    // The strip is anchored to the top edge of the room with its pivot at the bottom. It therefore
    // stands right above the room and rises with it when the room gets higher.
    RectTransform* strip = Rect(room, "Bar", {0, kBottomBar});
    strip->SetAnchors({0, 1}, {1, 1});
    strip->SetPivot({0.5f, 0});
    strip->SetAnchoredPosition({0, 0});
    StyleBoxGraphic* plate = Panel(strip, "header", "Plate");
    Stretch(RectOf(plate));
    ButtonView back = MakeButton(strip, "Back", "ghost", "BackButton");
    back.rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    back.rect->SetPivot({0.5f, 0.5f});
    back.rect->SetSizeDelta({160, Constant("button_height_small")});
    // The pivot is in the button's middle, so half its width of 160 is added to bring its left
    // edge to the screen margin.
    back.rect->SetAnchoredPosition({Constant("screen_margin") + 80, 0});
    controls->_btnBack = back.button;
    shop->_bottomControls = controls;

    // Hidden last, once every section and reference is in place.
    root->gameObject().SetActive(false);
    return shop;
}

// Passes builder functions rather than finished objects. Each builds with a null parent and
// returns the dialog's inactive root, so placing and showing it is up to whoever asks for the
// template.
void RegisterShopDialogs(platform::Templates& templates) {
    templates.Register("Dialog/ShopDialog", [] { return &BuildShopDialog(nullptr)->gameObject(); });
    templates.Register("Dialog/FirstIAPDialog", [] { return &BuildFirstIAPDialog(nullptr)->gameObject(); });
}

}  // namespace HomeLayouts
