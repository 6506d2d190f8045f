// ComboShopItem: the daily combo's tile in the shop: its two lots, its description, the buy button
// of its offer and the countdown to local midnight. At midnight, or when the shop opens on a new
// day, it takes the new combo of the day; it shows only while today's combo is not taken.
//
//   tile->Set(ComboManager::Instance()->GetCurrentCombo());   // when the shop is made
//   tile->OnOpenPack();                                       // each time the shop shows
#pragma once

#include <memory>
#include <vector>

#include "home/combo/combo_icon_pack.h"
#include "home/combo/combo_item.h"
#include "home/promo/bind_guard.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

class ComboShopItem : public platform::Component {
public:
    // ---- scene data ----
    platform::Ref<platform::ui::Image> _thumbnail;
    platform::Ref<ComboIconPack> _norPack, _bonusPack;
    platform::Ref<platform::ui::Text> _timeRemainTxt, _descriptionTxt;
    platform::Ref<platform::ui::Button> _buyBtn;
    std::vector<std::shared_ptr<const platform::ui::Sprite>> _thumbnailIcons;  // 0..3

    // ---- state ----
    _Games::KorScripts::Combo::ComboItem _comboItem;
    float _timeRemain = 0.0f;

    ComboShopItem() = default;
    ComboShopItem(const ComboShopItem& other) = default;

    // Binds the buy button when first active (the tile may be built outside a template).
    void Start() override;
    void Update() override;
    void RemapReferences(const platform::CloneMap& map) override;

    void Set(const _Games::KorScripts::Combo::ComboItem& combo);
    // The shop shows: a new day takes the new combo; the tile hides once today's combo is taken.
    void OnOpenPack();
    void UpdateUI();
    void UpdateComboStatus();
    // The thumbnail's index for the bought lot's rarity.
    static size_t ThumbnailIndex(ECardRarity rarity);

private:
    void TakeTodaysCombo();
    BindGuard bound_;
};
