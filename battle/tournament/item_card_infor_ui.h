// ItemCardInforUI: the card tile: a small card face (frame by rarity, portrait, stars, name, final
// attack and health) that the deck builder uses for its deck, inventory and empty-slot
// placeholders, and the album and recruit screens for their cards. A tap, in this order:
//   1. pays the tile's one-time collection reward (final rarity + 1 gems, once per card id, only
//      for a card the player owns and a tile that has the reward marker);
//   2. while the deck builder has a card chosen for equipping: an equipped tile is replaced by it,
//      a placeholder takes it ("pvp_modify_screen_click" with "card_equiped_<rarity>_<id>"), and
//      that is all;
//   3. otherwise opens the card detail popup: with Equip for an inventory tile of the deck
//      builder, Unequip for an equipped one, neither in the album or on the recruit screen; a
//      placeholder tapped with nothing chosen does nothing.
// Screens are looked up, never made: the deck builder through the dialog manager's list, the
// album and the recruit screen through TournamentServices::Collection().
#pragma once

#include <cstdint>
#include <memory>

#include "cards/catalogue/card_data_so.h"
#include "framework/ui/card_view.h"
#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/ui/button.h"

class ItemCardInforUI : public platform::Component {
public:
    enum class EStatusCard { None = 0, Equipped = 1, Inventory = 2 };

    EStatusCard StatusCard = EStatusCard::None;
    platform::Ref<Tolm::Ui::CardView> _cardView;         // the face; none on a placeholder
    platform::Ref<platform::ui::Button> _buttonClick;    // the tap area
    platform::Ref<platform::GameObject> _claimRewardBtn;  // the collection-reward marker, optional
    bool ignoreIcon = false;

    ItemCardInforUI() = default;
    ItemCardInforUI(const ItemCardInforUI& other) = default;

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;

    // Shows `cardData` with its final values; `isEquipCard`: filled by the deck builder (its
    // inventory tiles offer Equip).
    void SetInfo(std::shared_ptr<CardDataSO> cardData, bool isEquipCard, bool ignoreIconArt);
    void OnClick();
    // Pays `reward` gems once for this card (see above).
    void ClaimReward(int32_t reward);
    // The marker shows while the card's id has not been claimed.
    void SetClaimReward();

    const std::shared_ptr<CardDataSO>& CardData() const { return _cardData; }
    const std::shared_ptr<CardDataSO>& GetData() const { return _cardData; }
    bool IsEquipCard() const { return _isEquipCard; }
    platform::GameObject* VfxSelect() const { return _vfxSelectCard.Get(); }
    void SetVfxSelect(platform::GameObject* vfx) { _vfxSelectCard = vfx; }

    // The index of `target` among its parent's children, -1 without a parent.
    static int GetActiveSiblingIndex(const platform::Transform& target);

private:
    std::shared_ptr<CardDataSO> _cardData;
    bool _isEquipCard = false;
    platform::Ref<platform::GameObject> _vfxSelectCard;  // the selection highlight, made by the deck builder
    bool wired_ = false;
};
