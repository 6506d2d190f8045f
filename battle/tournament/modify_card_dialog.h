// Folder battle/tournament: the tournament around a battle: the deck builder (ModifyCardDialog, its
// card tiles and card popup), the opponent search, the new-tournament notice, the battle rows and
// the screens' services. Road: the hub's tournament button shows ModifyCardDialog.
//
// ModifyCardDialog: the deck builder, the tournament's entry screen: the score, the battle deck
// on six fixed slots and the rest of the collection as an inventory grid. Opened by the home
// screen's tournament button and the mini-game hub (all other dialogs hidden) and by the opponent
// search's Modify.
//
// Show, in order: the waiting overlay; the battle manager settles the deck (GetInfoUser) and
// generates the opponent for this visit (GetInfoOpponents); "Power: <score>"; the deck tiles on
// their slots (a saved card the catalogue does not know is shown from its saved record) and the
// inventory (the collection sorted in place by final ATK + HP, one card per numeric id: the
// highest final rarity, the deck's ids left out); the deck saved; the "modify_card_dialog" banner;
// the overlay hidden; on the first visit only (stored "show_tut_modify_card", set first) the
// shell's hand whose tap runs AutoFill.
//
// Editing (the selection is idle, or "chosen" after OnInventorySlotClicked, the detail popup's
// Equip): the chosen card lights the deck tiles and the empty slots; a tap on a lit deck tile
// swaps it with the chosen card (the tiles stay, the cards move; the replaced card goes to the
// end of the inventory), a tap on a lit empty slot moves the chosen card's tile there (the deck
// lists cards in the order they were equipped). UnEquipCard moves a tile back to the end of the
// grid and shows its slot's placeholder. AutoFill equips the strongest cards (two entries of one
// card may both be picked). Single moves live in memory; the deck is saved at the end of the
// show, of the auto fill, and on fight and close.
//
// Fight: no internet -> the no-internet dialog; fewer than 3 cards -> the toast; else hide, save,
// "pvp_fight_screen_click" (fight) and the opponent search with all other dialogs hidden. When
// the deck changed since the visit's opponent was generated, the deck is settled and the opponent
// generated again, so the opponent mirrors the deck that plays. Close: hide, save, the gift-box
// button and the mini-game hub.
//
// Tiles are made from the template at _itemCardInforUIPrefab; deck tiles are destroyed on every
// rebuild and hide, inventory tiles are pooled. The layout is TournamentScreenTemplates::
// BuildModifyCardDialog; the behaviour receives its references.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/tournament/item_card_infor_ui.h"
#include "cards/catalogue/card_data_so.h"
#include "framework/dialog/dialog.h"
#include "platform/clone_map.h"
#include "platform/math/vector2.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

class ModifyCardDialog : public Tolm::Dialog {
public:
    using CardPtr = std::shared_ptr<CardDataSO>;
    using TileRef = platform::Ref<ItemCardInforUI>;

    static constexpr const char* kTileAddress = "Battle/UI/ItemCardInforUI";
    static constexpr const char* kHighlightAddress = "Battle/UI/SelectHighlight";
    static constexpr const char* kNeedCardsToast = "You need to equip 3 cards to play PVP mode! ";
    static constexpr const char* kBannerPlacement = "modify_card_dialog";

    // ---- the deck being edited and the inventory, with their tiles (same length, same index) ----
    std::vector<CardPtr> _listCardEquipped;
    std::vector<CardPtr> _listCardInventory;
    std::vector<TileRef> _listCardInfoUIEquipped;
    std::vector<TileRef> _listCardInfoUIInventory;
    std::vector<TileRef> _inventoryPool;  // every inventory tile made so far
    int32_t selectedInventoryID = -1;     // the card chosen for equipping
    int32_t selectedEquipID = -1;         // the deck card it replaces

    // ---- layout ----
    std::vector<TileRef> _listCardBase;                               // empty-slot placeholders, in slot order
    std::vector<platform::Ref<platform::ui::RectTransform>> _listPosBaseCard;  // slot markers, in slot order
    platform::Ref<platform::ui::Text> _scoreText;
    std::string _itemCardInforUIPrefab = kTileAddress;
    std::string _vfxSelectCardPrefab = kHighlightAddress;
    platform::Ref<platform::ui::RectTransform> _boardCardsEquipped;   // parent of the deck tiles
    platform::Ref<platform::ui::RectTransform> _boardCardsInventory;  // the inventory grid
    platform::Ref<platform::ui::Button> _findOpponentButton, _autoFillButton, _closeButton;
    platform::Vector2 equippedTileSize{185, 275};
    // The inventory grid's cell on a tall screen (IsTallScreen), set when the dialog is created.
    platform::Vector2 tallScreenCellSize{190, 290};

    ModifyCardDialog() = default;
    ModifyCardDialog(const ModifyCardDialog& other) = default;

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;
    void Show(Action onShow = {}) override;
    void Hide(Action onHide = {}) override;

    void ShowScore();
    void ShowListCardsEquip();
    void ShowListCardInventory();
    void OnClickFindOpponent();
    void OnClickClose();
    void AutoFill();

    void OnInventorySlotClicked(int32_t idCard);
    void UnEquipCard(int32_t idCard);
    void SwapCards(int32_t idCard);
    void SwapCardsBase(int index);
    void ResetSwapCard();
    bool IsCheckCanEquip() const { return selectedInventoryID != -1; }

    // A screen at least twice as high as wide, by the integer quotient (1080 x 2160 is, 1080 x 2100
    // is not).
    static bool IsTallScreen(int width, int height) { return width > 0 && height / width >= 2; }

    // The slot whose marker stands where `tile` stands, -1 for none.
    int GetActiveSiblingIndex(const ItemCardInforUI& tile) const;
    void SetPos();

private:
    ItemCardInforUI* MakeTile(platform::Transform* parent);
    void PlaceOnSlot(ItemCardInforUI& tile, int slot);
    void ShowHighlight(ItemCardInforUI& tile, bool show);
    void SetPlaceholder(int slot, bool active);
    void DestroyEquippedTiles();
    void SaveDeck();
    void RefillTiles();

    bool wired_ = false;
};
