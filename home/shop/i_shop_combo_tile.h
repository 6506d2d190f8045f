// IShopComboTile: the daily combo offer's tile on the shop's page, as the shop drives it: set to
// the current combo when the shop starts, told each time the shop opens. The combo feature
// installs it in ShopDialog::comboTile; without one the shop leaves the tile's slot empty.
#pragma once

class IShopComboTile {
public:
    virtual ~IShopComboTile() = default;
    // ComboShopItem::Set with ComboManager's current combo.
    virtual void SetCurrentCombo() = 0;
    // ComboShopItem::OnOpenPack.
    virtual void OnOpenPack() = 0;
};
