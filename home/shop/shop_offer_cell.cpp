/*
 * Fills one cell: a null icon keeps the picture, while the text is replaced even by an empty one.
 */
#include "home/shop/shop_offer_cell.h"

void ShopOfferCell::InitItem(std::shared_ptr<const platform::ui::Sprite> icon, const std::string& text) {
    if (_icon && icon) _icon->SetSprite(std::move(icon));
    if (_value) _value->SetText(text);
}

void ShopOfferCell::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_icon);
    map.Remap(_value);
}
