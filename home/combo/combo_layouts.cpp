/*
 * Builds the combo's two popups and its shop tile in code, and links the created widgets to the
 * fields their components use. Both popups start from the shared offer layout, add the countdown
 * badge and are returned inactive, to be opened later through Show. The tile is laid out by hand
 * and holds two lots built by the same helper. Texts and pictures set here are starting values
 * that the components replace with the day's combo.
 */
#include "home/combo/combo_layouts.h"

#include <cctype>
#include <string>

#include "cards/catalogue/e_card_rarity.h"
#include "home/promo/offer_popup_layout.h"
#include "platform/game_object.h"
#include "platform/ui/sprite.h"

namespace ComboLayouts {

using namespace Tolm::Ui;

namespace {

// The pack picture and the rarity badge of each rarity, in rarity order.
std::vector<ComboIconPack::SpritePair> PackIcons() {
    std::vector<ComboIconPack::SpritePair> icons;
    for (int32_t r = 0; r < kCardRarityCount; ++r) {
        // A value without a name gives an empty string, so the list still gets an entry and its
        // positions keep matching the rarity numbers.
        const std::string name = Tolm::Utils::EnumUtils::GetName(static_cast<ECardRarity>(r)).value_or("");
        std::string lower = name;
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The pack picture's name is in lower case while the badge keeps the enum's spelling:
        // Common gives "icon_pack_common" and "Cards/Rarity/Common". The pack comes first in the
        // pair, the badge second.
        icons.push_back({platform::ui::SpriteLibrary::Get("icon_pack_" + lower),
                         platform::ui::SpriteLibrary::Get("Cards/Rarity/" + name)});
    }
    return icons;
}

// Shared by the lot, its count and its caption, so that both texts are centred over the full
// width.
constexpr float kLotWidth = 110;

// One lot of the tile: a pack picture with its count and a rarity badge.
ComboIconPack* Lot(platform::Transform* parent, const std::string& name, const std::string& caption) {
    RectTransform* rect = Rect(parent, name, {kLotWidth, 150});
    auto* lot = rect->gameObject().AddComponent<ComboIconPack>();
    lot->_cardIcons = PackIcons();
    // The Rare picture and badge only fill the space until Init sets the lot's own rarity and
    // count.
    lot->_icon = Icon(rect, "icon_pack_rare", 76, "Pack");
    PlaceAt(RectOf(lot->_icon.Get()), {10, 4});
    lot->_rateIcon = Icon(rect, "Cards/Rarity/Rare", 32, "Rarity");
    // The badge starts at 110 - 34 = 76 and is 32 wide, so it ends 2 units inside the lot's right
    // edge.
    PlaceAt(RectOf(lot->_rateIcon.Get()), {kLotWidth - 34, 52});
    lot->_num = Label(rect, "1", "number", TextAnchor::MiddleCenter, "Count");
    PlaceAt(RectOf(lot->_num.Get()), {0, 88}, {kLotWidth, 32});
    Text* text = Label(rect, caption, "small", TextAnchor::MiddleCenter, "Caption");
    PlaceAt(RectOf(text), {0, 118}, {kLotWidth, 28});
    return lot;
}

// "Ends in" over the countdown badge, in the offer popup's band; the badge's text.
Text* RemainBadge(RectTransform* window) {
    Text* ends = Label(window, "Ends in", "caption", TextAnchor::MiddleCenter, "EndsIn");
    PlaceAt(RectOf(ends), {0, PromoLayouts::kBandTop + 20}, {PromoLayouts::kWindowWidth, 30});
    BadgeView remain = MakeBadge(window, "00:00:00", "muted", "Remain");
    remain.rect->SetSizeDelta({180, 48});
    // Half of what the badge leaves free goes on each side, so the 180 here has to match the width
    // set above.
    PlaceAt(remain.rect, {(PromoLayouts::kWindowWidth - 180) / 2, PromoLayouts::kBandTop + 58});
    return remain.label;
}

}  // namespace

ComboDialog* BuildComboDialog(platform::Transform* parent) {
    PromoLayouts::OfferPopupView view = PromoLayouts::MakeOfferPopup(
        parent, {"ComboDialog", "Daily Combo", "icon_pack_special", "", {}, "Buy"});
    // Combo10 is only the starting offer; Show puts the current combo's pack id in its place.
    auto* popup = PromoLayouts::AttachPromo<ComboDialog>(view, EPackId::Combo10);
    popup->_descriptionText = view.tagline;
    popup->_remainText = RemainBadge(view.frame.window);
    popup->gameObject().SetActive(false);
    return popup;
}

ComboDialogOld* BuildComboDialogOld(platform::Transform* parent) {
    PromoLayouts::OfferPopupView view = PromoLayouts::MakeOfferPopup(
        parent, {"ComboDialogOld", "Daily Combo", "icon_pack_special", "", {}, "Get"});
    // This popup is a plain Dialog and not a promo, so it is added to the host directly and its
    // buttons are linked by hand.
    auto* popup = view.frame.host->gameObject().AddComponent<ComboDialogOld>();
    // The whole window is the content that Show slides in.
    popup->_content = view.frame.window;
    popup->_btnClose = view.frame.close.button;
    popup->_btnBuy = view.buy.button;
    popup->_descriptionText = view.tagline;
    popup->_remainText = RemainBadge(view.frame.window);
    popup->gameObject().SetActive(false);
    return popup;
}

ComboShopItem* BuildComboShopItem(platform::Transform* parent, float width) {
    StyleBoxGraphic* box = Panel(parent, "light", "ComboShopItem");
    RectTransform* rect = RectOf(box);
    rect->SetSizeDelta({width, kShopItemHeight});
    auto* tile = box->gameObject().AddComponent<ComboShopItem>();
    Text* title = Label(rect, "Daily Combo", "heading", TextAnchor::MiddleLeft, "Title");
    // Right-hand parts are measured from the tile's width. At 600 the title ends at 416 and the
    // badge runs from 434 to 584, leaving a margin of 16.
    PlaceAt(RectOf(title), {16, 10}, {width - 200, 40});
    BadgeView remain = MakeBadge(rect, "00:00:00", "muted", "Remain");
    remain.rect->SetSizeDelta({150, 40});
    PlaceAt(remain.rect, {width - 166, 10});
    tile->_timeRemainTxt = remain.label;
    tile->_thumbnail = Icon(rect, "icon_box_epic", 64, "Thumbnail");
    PlaceAt(RectOf(tile->_thumbnail.Get()), {16, 60});
    // The order here fixes the index of each picture in the list; the epic box shown at first is
    // index 1.
    for (const char* name : {"icon_box_unique", "icon_box_epic", "icon_box_legendary", "icon_box_ultimate"})
        tile->_thumbnailIcons.push_back(platform::ui::SpriteLibrary::Get(name));
    tile->_norPack = Lot(rect, "Lot", "Buy");
    // The row leaves no gaps: the lot spans 90 to 200, the plus 200 to 236 and the bonus 236 to
    // 346. The buy button starts at width - 136, so a tile narrower than 482 would make it overlap
    // the bonus lot.
    PlaceAt(static_cast<RectTransform*>(&tile->_norPack->transform()), {90, 56});
    Text* plus = Label(rect, "+", "title", TextAnchor::MiddleCenter, "Plus");
    PlaceAt(RectOf(plus), {200, 76}, {36, 60});
    tile->_bonusPack = Lot(rect, "Bonus", "Free");
    PlaceAt(static_cast<RectTransform*>(&tile->_bonusPack->transform()), {236, 56});
    ButtonView buy = MakeButton(rect, "Buy", "success", "Buy");
    PlaceAt(buy.rect, {width - 136, 100}, {120, 64});
    tile->_buyBtn = buy.button;
    tile->_descriptionTxt = Label(rect, "", "caption", TextAnchor::MiddleCenter, "Description");
    // The lots end at 56 + 150 = 206, which is where this line begins; a taller lot would run into
    // it.
    PlaceAt(RectOf(tile->_descriptionTxt.Get()), {16, 206}, {width - 32, 36});
    return tile;
}

}  // namespace ComboLayouts
