// ItemCardInfor: one cell of an album row: its number ("01") and, made on first use from the
// album's templates, the owned tile or the missing card it shows.
#pragma once

#include <functional>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class EmptyCard;
class AlbumCardInforUI;

class ItemCardInfor : public platform::Component {
public:
    platform::Ref<AlbumCardInforUI> itemCard;
    platform::Ref<EmptyCard> emptyCard;
    platform::Ref<platform::ui::Text> txtIndexCard;
    platform::Ref<platform::ui::Image> imgFooter;

    ItemCardInfor() = default;
    ItemCardInfor(const ItemCardInfor& other) = default;

    void Clear();
    AlbumCardInforUI* GetItemCard(const AlbumCardInforUI& itemCardPref);
    EmptyCard* GetEmptyCard(const EmptyCard& emptyCardPref);
    // The same, made by a builder instead of cloning a template.
    AlbumCardInforUI* GetItemCard(const std::function<AlbumCardInforUI*(platform::Transform*)>& build);
    EmptyCard* GetEmptyCard(const std::function<EmptyCard*(platform::Transform*)>& build);
    void SetImgFooter(std::shared_ptr<const platform::ui::Sprite> sprite, platform::Color color);

    void RemapReferences(const platform::CloneMap& map) override;
};
