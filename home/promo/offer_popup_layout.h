// The shared template of the offer popups: the home popup frame with a picture of the offer, a
// line of words, a row of content tiles (icon, value, caption: PackItem) and a large buy button.
// Each offer popup's template is MakeOfferPopup plus its behaviour, wired by AttachPromo.
#pragma once

#include <string>
#include <vector>

#include "cards/progress/e_pack_id.h"
#include "framework/ui/ui_factory.h"
#include "home/layouts/popup_frame.h"
#include "home/promo/base_promo.h"
#include "home/promo/pack_item.h"

namespace PromoLayouts {

struct TileSpec {
    std::string icon;
    std::string value;
    std::string caption;
};

struct OfferPopupSpec {
    std::string name;   // the template's object name
    std::string title;
    std::string hero;   // sprite of the offer's picture
    std::string tagline;
    std::vector<TileSpec> tiles;
    std::string buyCaption = "Buy";
};

struct OfferPopupView {
    HomeLayouts::PopupFrame frame;
    platform::ui::Image* hero = nullptr;
    platform::ui::Text* tagline = nullptr;
    std::vector<PackItem*> tiles;
    Tolm::Ui::ButtonView buy;
};

// Window size of every offer popup.
inline constexpr float kWindowWidth = 480, kWindowHeight = 600;
// Top of the band under the tagline where the content tiles sit (150 high).
inline constexpr float kBandTop = 312;

OfferPopupView MakeOfferPopup(platform::Transform* parent, const OfferPopupSpec& spec);

// Adds the popup's behaviour to the view's host and wires the references it receives.
template <class T>
T* AttachPromo(const OfferPopupView& view, EPackId offer) {
    auto* popup = view.frame.host->gameObject().AddComponent<T>();
    popup->_ePackId = offer;
    popup->_btnClose = view.frame.close.button;
    popup->_btnBuyPack = view.buy.button;
    for (PackItem* tile : view.tiles) popup->_packItems.emplace_back(tile);
    return popup;
}

}  // namespace PromoLayouts
