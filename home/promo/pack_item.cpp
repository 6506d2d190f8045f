/*
 * Binds a tile's tap once, fills its icon and value, and shows its detail panel for a short time.
 */
#include "home/promo/pack_item.h"

void PackItem::Awake() {
    if (!bound_.First() || !_btnItem) return;
    _btnItem->onClick.AddListener([self = platform::Ref<PackItem>(this)] {
        if (self) self->OnClickItem();
    });
}

void PackItem::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_btnItem);
    map.Remap(_iconItem);
    map.Remap(_txtValueItem);
    map.Remap(_objDetailItem);
}

void PackItem::InitItem(std::shared_ptr<const platform::ui::Sprite> icon, const std::string& text) {
    if (icon && _iconItem) _iconItem->SetSprite(std::move(icon));
    if (_txtValueItem) _txtValueItem->SetText(text);
}

void PackItem::OnClickItem() {
    // A tap while the panel is open is ignored, so it neither extends the two seconds nor
    // schedules a second hide that could close a later showing early.
    if (!_objDetailItem || _objDetailItem->ActiveSelf()) return;
    _objDetailItem->SetActive(true);
    InvokeRealtime("HideDetail", kDetailSeconds, [self = platform::Ref<PackItem>(this)] {
        if (self && self->_objDetailItem) self->_objDetailItem->SetActive(false);
    });
}
