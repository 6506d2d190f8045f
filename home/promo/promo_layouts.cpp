/*
 * Builds the templates of the promotion popups and the hub's two columns of offer buttons, and
 * registers the popup builders by name. Most popups pass a spec to MakeOfferPopup, gain their
 * behaviour through AttachPromo and are then switched off; the ultimate card has its own layout.
 * Hub buttons are added to the hub's list as they are made, and countdowns and the dot are
 * attached to them afterwards.
 */
#include "home/promo/promo_layouts.h"

#include <string>
#include <utility>

#include "home/combo/combo_layouts.h"
#include "home/hub/home_ui.h"
#include "home/promo/first_iap_button.h"
#include "home/promo/offer_popup_layout.h"
#include "platform/game_object.h"
#include "platform/ui/vertical_layout_group.h"

namespace PromoLayouts {

using namespace Tolm::Ui;

namespace {

// A template stays inactive so that its setup waits until a popup is first shown. Call this last,
// after the references are wired.
template <class T>
T* Hidden(T* popup) {
    popup->gameObject().SetActive(false);
    return popup;
}

// A countdown of a limited-time offer under `parent`, counting `seconds` once, centred on
// `centreX` with its top at `top`.
TimeNotify* LimitedTime(platform::Transform* parent, ENotifyType kind, int seconds, float centreX, float top) {
    // The badge is created with a full-length sample text, and its resulting width is then used to
    // centre it. For a badge 80 wide centred on 42, the left edge is 2.
    BadgeView countdown = MakeBadge(parent, "00:00:00", "muted", "LimitedTime");
    PlaceAt(countdown.rect, {centreX - countdown.rect->Size().x / 2, top});
    auto* badge = countdown.rect->gameObject().AddComponent<TimeNotify>();
    badge->eNotify = kind;
    // This field receives seconds here, whatever its name suggests: 12 * 3600 = 43200 for both
    // offers.
    badge->_hour = seconds;
    badge->_loopType = 1;
    badge->countdownText = countdown.label;
    return badge;
}

// How long an offer of limited time stays (under a day, so the countdown reads HH:MM:SS).
constexpr int kGemSaleSeconds = 12 * 3600;
// Used by both the popup's countdown and the hub button's. They have the same kind, so their
// lengths should change together.
constexpr int kDiscountSeconds = 12 * 3600;

}  // namespace

// The order of the tiles in the spec becomes the order of _packItems, so code that addresses tiles
// by position depends on it.
StarterPack* BuildStarterPack(platform::Transform* parent) {
    OfferPopupView view = MakeOfferPopup(parent, {"StarterPack", "Starter Pack", "icon_sparkles",
                                                  "A head start for every new collector",
                                                  {{"icon_pack_epic", "2", "Epic packs"},
                                                   {"icon_gold", "5000", "Gold"},
                                                   {"icon_gem", "300", "Gems"}}});
    return Hidden(AttachPromo<StarterPack>(view, EPackId::StarterPack));
}

// Five tiles make this the tightest row, at 80 each, where the labels depend on shrinking to fit.
// The id is VipPack2, one of the two that ReadEntryFacts accepts as a shown VIP pack.
VipPack* BuildVipPack(platform::Transform* parent) {
    OfferPopupView view = MakeOfferPopup(parent, {"VipPack", "VIP Pack", "icon_vip_pack",
                                                  "The VIP card, its showcase on the home screen and more",
                                                  {{"icon_card_ultimate", "", "VIP card"},
                                                   {"icon_crown", "", "Model"},
                                                   {"icon_pack", "4", "Packs"},
                                                   {"icon_gold", "0", "Gold"},
                                                   {"icon_gem", "0", "Gems"}}});
    return Hidden(AttachPromo<VipPack>(view, EPackId::VipPack2));
}

RemoveAdDiscount* BuildRemoveAdDiscount(platform::Transform* parent) {
    OfferPopupView view = MakeOfferPopup(parent, {"RemoveAdDiscount", "Remove Ads Sale", "icon_remove_ads",
                                                  "No more ads between games, for good",
                                                  {{"icon_remove_ads", "No ads", "Forever"},
                                                   {"icon_gem", "0", "Gems"}}});
    auto* popup = AttachPromo<RemoveAdDiscount>(view, EPackId::RemoveAdDiscount);
    // The countdown is centred at x = 390, level with the top of the picture, which ends at x =
    // 300. It needs the popup first, since the popup holds the reference to it.
    popup->_timeNotify = LimitedTime(view.frame.window, ENotifyType::AdsDiscount, kDiscountSeconds, kWindowWidth - 90, 100);
    return Hidden(popup);
}

// The single tile is held at 132 wide and starts at x = 174. This popup carries no countdown; the
// one for the sale sits on the hub button.
GemSale* BuildGemSale(platform::Transform* parent) {
    OfferPopupView view = MakeOfferPopup(parent, {"GemSale", "Gem Sale", "icon_sale",
                                                  "A chest of gems at a special price, for a short time",
                                                  {{"icon_gem", "1200", "Gems"}}});
    return Hidden(AttachPromo<GemSale>(view, EPackId::GemSale));
}

// This one popup serves the hub button for either special box id as well as both special box
// entries of the promotion chain.
BoxSpecial* BuildBoxSpecial(platform::Transform* parent) {
    OfferPopupView view = MakeOfferPopup(parent, {"BoxSpecial", "Special Box", "icon_box_special",
                                                  "A rare box with a special card and its showcase",
                                                  {{"icon_box_special", "1", "Special box"},
                                                   {"icon_gem", "300", "Gems"}}});
    return Hidden(AttachPromo<BoxSpecial>(view, EPackId::BoxSpecial));
}

FirstTimeTopUp* BuildFirstTimeTopUp(platform::Transform* parent) {
    OfferPopupView view = MakeOfferPopup(parent, {"FirstTimeTopUp", "First Top-Up Bonus", "icon_gift",
                                                  FirstTimeTopUp::kDescription,
                                                  {{"icon_card_legendary", "1", "Limited card"}},
                                                  FirstTimeTopUp::kCaptionTopUp});
    auto* popup = AttachPromo<FirstTimeTopUp>(view, EPackId::FirstTimeIAP);
    // The tagline and the buy label are handed over because this popup has separate words for
    // topping up and for claiming. The spec supplies the wording for a player who has not topped
    // up yet.
    popup->_txtDescription = view.tagline;
    popup->_txtBuy = view.buy.label;
    return Hidden(popup);
}

// There are no content tiles here, so the frame is filled by hand and the references are set
// directly instead of through AttachPromo. The button keeps the same place and size as in the
// other popups.
URCardReward* BuildURCardReward(platform::Transform* parent) {
    HomeLayouts::PopupFrame frame = HomeLayouts::MakePopup(parent, "URCardReward", {kWindowWidth, kWindowHeight}, "Ultimate Card");
    auto* popup = frame.host->gameObject().AddComponent<URCardReward>();
    popup->_closeButton = frame.close.button;
    // The root takes the enlarged size while the card is built at its normal size and scaled by
    // the same factor below. Both must use one scale, or the card would no longer match the space
    // reserved for it.
    const float scale = 1.3f, width = Constant("card_width") * scale, height = Constant("card_height") * scale;
    RectTransform* cardRoot = Rect(frame.window, "CardDetail", {width, height});
    PlaceAt(cardRoot, {(kWindowWidth - width) / 2, 100});
    auto* detail = cardRoot->gameObject().AddComponent<CardDetail>();
    CardView* view = MakeCard(cardRoot, {"", 0, 1, 0, 0, ""}, "Card");
    view->transform().SetLocalScale({scale, scale, 1});
    detail->view = view;
    popup->cardDetail = detail;
    Text* words = Label(frame.window, "Own the ultimate card and its model in your room", "body", TextAnchor::MiddleCenter, "Words");
    // The words follow the card's height with a gap of 14, so a taller card pushes them towards
    // the button, whose top is fixed at 496.
    PlaceAt(RectOf(words), {30, 100 + height + 14}, {kWindowWidth - 60, 60});
    // The caption reads the price from the component, so the component has to be added before the
    // button. It is written once, at build time.
    ButtonView buy = MakeButton(frame.window, std::to_string(popup->gemCost) + " \U0001F48E", "success", "Buy");
    PlaceAt(buy.rect, {(kWindowWidth - 320) / 2, kWindowHeight - 28 - 76}, {320, 76});
    popup->_ClickButton = buy.button;
    return Hidden(popup);
}

namespace {

constexpr float kPromoButton = 84, kPromoButtonHeight = 96, kPromoGap = 16;

// One offer button of kind T (a ButtonPromo) in `column`: a picture over a caption.
template <class T>
std::pair<T*, ButtonView> AddPromoButton(RectTransform* column, HomeUI& hub, EPackId offer, const char* icon,
                                         const char* caption) {
    // The button's own label is left empty and switched off, because the caption is a separate
    // text placed under the picture.
    ButtonView view = MakeButton(column, "", "ghost", std::string("Promo ") + caption);
    view.label->gameObject().SetActive(false);
    view.rect->SetSizeDelta({kPromoButton, kPromoButtonHeight});
    platform::ui::Image* picture = Icon(view.rect, icon, 46);
    PlaceAt(RectOf(picture), {(kPromoButton - 46) / 2, 4});
    Text* text = Label(view.rect, caption, "small", TextAnchor::MiddleCenter, "Caption");
    PlaceAt(RectOf(text), {0, 52}, {kPromoButton, 24});
    auto* promo = view.rect->gameObject().AddComponent<T>();
    promo->_buttonPromo = view.button;
    promo->_packId = offer;
    // Joining this list is what lets the hub reach the button when it refreshes its offers.
    hub._buttonPromos.emplace_back(promo);
    return {promo, view};
}

// A column of offer buttons; hidden buttons leave no gap.
RectTransform* PromoColumn(platform::Transform* parent, const char* name, float x) {
    // The height holds two buttons and one gap: 2 * 96 + 16 = 208. A third button in a column
    // would need more.
    RectTransform* rect = Rect(parent, name, {kPromoButton, 2 * kPromoButtonHeight + kPromoGap});
    PlaceAt(rect, {x, 10});
    auto* group = rect->gameObject().AddComponent<platform::ui::VerticalLayoutGroup>();
    group->spacing = kPromoGap;
    // The group only positions its children. With stretching and size control off, each button
    // keeps the 84 by 96 it was given.
    group->childForceExpandHeight = false;
    group->childControlHeight = false;
    group->childForceExpandWidth = false;
    group->childControlWidth = false;
    return rect;
}

}  // namespace

// Fills the hub's references as it builds, so the hub must outlive this call only as the owner of
// those fields. The right column mirrors the left: with a width of 1000 it starts at 850 and ends
// 66 from the edge.
void BuildPromoButtons(platform::Transform* parent, float width, HomeUI& hub) {
    // Between the paging arrows and the showcase.
    constexpr float kColumnX = 66;
    RectTransform* left = PromoColumn(parent, "LeftPromoButtons", kColumnX);
    RectTransform* right = PromoColumn(parent, "RightPromoButtons", width - kColumnX - kPromoButton);
    hub._leftPromoButtonParent = &left->gameObject();
    AddPromoButton<ButtonPromo>(left, hub, EPackId::BoxSpecial, "icon_box_special", "Special");
    auto [sale, saleView] = AddPromoButton<ButtonPromo>(left, hub, EPackId::GemSale, "icon_sale", "Sale");
    auto [discount, discountView] =
        AddPromoButton<ButtonPromo>(right, hub, EPackId::RemoveAdDiscount, "icon_remove_ads", "No ads");
    auto [first, firstView] = AddPromoButton<FirstIAPButton>(right, hub, EPackId::FirstTimeIAP, "icon_gift", "Bonus");
    // The time left sits on the button's bottom edge, under its caption.
    const float badgeTop = kPromoButtonHeight - 16;
    // The badge starts at 96 - 16 = 80, below the caption, which ends at 76. It is attached after
    // the button exists but before the button's first refresh, which reads it.
    sale->_timeNotify = LimitedTime(saleView.rect, ENotifyType::GemSale, kGemSaleSeconds, kPromoButton / 2, badgeTop);
    discount->_timeNotify =
        LimitedTime(discountView.rect, ENotifyType::AdsDiscount, kDiscountSeconds, kPromoButton / 2, badgeTop);
    BadgeView dot = MakeBadge(firstView.rect, "!", "gold", "Dot");
    PlaceAt(dot.rect, {kPromoButton - 22, -6});
    // The dot starts hidden and is turned on by FirstIAPButton's refresh. Its top of -6 lets it
    // stick out above the button.
    dot.rect->gameObject().SetActive(false);
    first->_objNotify = &dot.rect->gameObject();
}

// Registration stores builders, not objects: each popup is built, without a parent, when its
// builder is called. A new popup needs an entry here as well as a build function, and the two
// combo dialogs come from their own layout code.
void Register(platform::Templates& templates) {
    templates.Register("Dialog/StarterPack", [] { return &BuildStarterPack(nullptr)->gameObject(); });
    templates.Register("Dialog/VipPack", [] { return &BuildVipPack(nullptr)->gameObject(); });
    templates.Register("Dialog/RemoveAdDiscount", [] { return &BuildRemoveAdDiscount(nullptr)->gameObject(); });
    templates.Register("Dialog/GemSale", [] { return &BuildGemSale(nullptr)->gameObject(); });
    templates.Register("Dialog/BoxSpecial", [] { return &BuildBoxSpecial(nullptr)->gameObject(); });
    templates.Register("Dialog/FirstTimeTopUp", [] { return &BuildFirstTimeTopUp(nullptr)->gameObject(); });
    templates.Register("Dialog/URCardReward", [] { return &BuildURCardReward(nullptr)->gameObject(); });
    templates.Register("Dialog/ComboDialog", [] { return &ComboLayouts::BuildComboDialog(nullptr)->gameObject(); });
    templates.Register("Dialog/ComboDialogOld", [] { return &ComboLayouts::BuildComboDialogOld(nullptr)->gameObject(); });
}

}  // namespace PromoLayouts
