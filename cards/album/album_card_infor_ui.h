// AlbumCardInforUI: an owned card's tile in the album (and the deck builder): a themed card view
// (Tolm::Ui::CardView: frame of the final rarity, portrait, stars, name, final attack and
// health) with its class, rarity and attack-type icons. The portrait is loaded by id when the tile
// is filled, or, with ignoreIcon, the next time the tile is enabled; ClearAsset lets it go.
// A tap (while the album shows) opens the card's detail and logs "collection_screen_click" with
// "card_<rarity>_<id>".
#pragma once

#include <memory>

#include "cards/catalogue/card_data_so.h"
#include "framework/ui/card_view.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

class AlbumCardInforUI : public platform::Component {
public:
    platform::Ref<Tolm::Ui::CardView> view;
    platform::Ref<platform::ui::Image> iconClass, iconRarity, iconTypeAttack;
    platform::Ref<platform::ui::Button> button;

    AlbumCardInforUI() = default;
    AlbumCardInforUI(const AlbumCardInforUI& other) = default;

    void SetInfo(std::shared_ptr<CardDataSO> cardData, bool isEquipCard, bool ignoreIcon);
    void ClearAsset();
    const std::shared_ptr<CardDataSO>& CardData() const { return cardData_; }
    bool HasIcon() const { return icon_ != nullptr; }

    void Awake() override;
    void OnEnable() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    void LoadIconNow();
    platform::Routine LoadIcon(std::shared_ptr<CardDataSO> cardData);
    void OnTap();

    std::shared_ptr<CardDataSO> cardData_;
    std::shared_ptr<const platform::ui::Sprite> icon_;
    bool iconWanted_ = false;
    bool bound_ = false;
};
