/*
 * Switches a cell between an owned tile and a missing card. Each is made on the first request, by
 * cloning a template or calling a builder, and kept in its slot for reuse; asking for one hides
 * the other. Clear hides both without destroying them.
 */
#include "cards/album/item_card_infor.h"

#include "cards/album/empty_card.h"
#include "cards/album/album_card_infor_ui.h"
#include "platform/templates.h"
#include "platform/transform.h"

namespace {

// Makes the object once: with the slot already filled, the template passed in is ignored and the
// earlier object comes back.
template <class T>
T* Made(platform::Ref<T>& slot, const T& original, platform::Transform& parent) {
    if (!slot) {
        T* made = platform::Instantiate(original, &parent);
        made->transform().SetSiblingIndex(0);  // under the cell's number
        slot = made;
    }
    return slot.Get();
}

// Like Made, but gives null when the slot is empty and there is no builder. A builder that is
// called must return an object, since its transform is used at once.
template <class T>
T* Built(platform::Ref<T>& slot, const std::function<T*(platform::Transform*)>& build, platform::Transform& parent) {
    if (!slot && build) {
        T* made = build(&parent);
        made->transform().SetSiblingIndex(0);
        slot = made;
    }
    return slot.Get();
}

}  // namespace

AlbumCardInforUI* ItemCardInfor::GetItemCard(const std::function<AlbumCardInforUI*(platform::Transform*)>& build) {
    AlbumCardInforUI* tile = Built(itemCard, build, transform());
    // Leaves the cell as it was, with the missing card still showing if it was.
    if (!tile) return nullptr;
    tile->gameObject().SetActive(true);
    if (emptyCard) emptyCard->gameObject().SetActive(false);
    return tile;
}

EmptyCard* ItemCardInfor::GetEmptyCard(const std::function<EmptyCard*(platform::Transform*)>& build) {
    EmptyCard* empty = Built(emptyCard, build, transform());
    if (!empty) return nullptr;
    empty->gameObject().SetActive(true);
    if (itemCard) itemCard->gameObject().SetActive(false);
    return empty;
}

void ItemCardInfor::Clear() {
    if (itemCard) itemCard->gameObject().SetActive(false);
    if (emptyCard) emptyCard->gameObject().SetActive(false);
    // The cell itself goes off too, so whoever reuses it must activate the cell as well as ask for
    // its content.
    gameObject().SetActive(false);
}

AlbumCardInforUI* ItemCardInfor::GetItemCard(const AlbumCardInforUI& itemCardPref) {
    AlbumCardInforUI* tile = Made(itemCard, itemCardPref, transform());
    tile->gameObject().SetActive(true);
    if (emptyCard) emptyCard->gameObject().SetActive(false);
    return tile;
}

EmptyCard* ItemCardInfor::GetEmptyCard(const EmptyCard& emptyCardPref) {
    EmptyCard* empty = Made(emptyCard, emptyCardPref, transform());
    empty->gameObject().SetActive(true);
    if (itemCard) itemCard->gameObject().SetActive(false);
    return empty;
}

void ItemCardInfor::SetImgFooter(std::shared_ptr<const platform::ui::Sprite> sprite, platform::Color color) {
    if (imgFooter) imgFooter->SetSprite(std::move(sprite));
    // The number's color is set even when the cell has no footer image.
    if (txtIndexCard) txtIndexCard->SetColor(color);
}

void ItemCardInfor::RemapReferences(const platform::CloneMap& map) {
    map.Remap(itemCard);
    map.Remap(emptyCard);
    map.Remap(txtIndexCard);
    map.Remap(imgFooter);
}
