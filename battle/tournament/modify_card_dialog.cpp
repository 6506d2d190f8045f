/*
 * Builds the deck and inventory tiles from the saved deck and the unlocked cards, and applies the
 * player's changes to both. Cards and tiles sit in paired lists, _listCardEquipped with
 * _listCardInfoUIEquipped and _listCardInventory with _listCardInfoUIInventory, matched by index,
 * so a change to one must be made to the other. A tap on a tile sets the selected ids and calls
 * SwapCards or SwapCardsBase, which change only these lists. SaveDeck stores the result when the
 * screen opens, is auto-filled, is closed or leads to a fight. Equipped tiles are destroyed on
 * hide, while inventory tiles wait in _inventoryPool for the next show.
 */
#include "battle/tournament/modify_card_dialog.h"

#include <cmath>
#include <string>

#include "battle/rules/deck_builder_rule.h"
#include "battle/tournament/find_opponents_pvp_dialog.h"
#include "battle/board/game_battle_manager.h"
#include "battle/seams/i_battle_ads.h"
#include "battle/seams/i_battle_analytics.h"
#include "battle/seams/i_tournament_shell.h"
#include "battle/tournament/tournament_services.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/render/screen.h"
#include "platform/templates.h"
#include "platform/ui/grid_layout_group.h"

namespace {

// Returns null while there is no data manager, so callers test the result before using it.
CardDataManager* Cards() {
    DataManager* data = DataManager::Instance();
    return data ? data->cardData : nullptr;
}

DeckBuilderRule::Upgrades Upgrades() {
    CardDataManager* cards = Cards();
    return cards ? DeckBuilderRule::Upgrades(cards->ListRarityStarCardUnpack) : DeckBuilderRule::Upgrades();
}

// Order counts: {3, 5} and {5, 3} are different decks. A null entry makes the lists unequal even
// if both have it in the same place, while two empty lists are equal.
bool SameIds(const std::vector<ModifyCardDialog::CardPtr>& a, const std::vector<ModifyCardDialog::CardPtr>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!a[i] || !b[i] || a[i]->ID != b[i]->ID) return false;
    return true;
}

// Callers use the result without a test, so the tile template must carry a RectTransform.
platform::ui::RectTransform* RectOf(ItemCardInforUI& tile) {
    return tile.gameObject().GetComponent<platform::ui::RectTransform>();
}

}  // namespace

// The wired_ guard keeps a second call from adding the listeners again, which would run each
// action twice per click.
void ModifyCardDialog::Awake() {
    if (wired_) return;
    wired_ = true;
    platform::Ref<ModifyCardDialog> self(this);
    auto wire = [self](const platform::Ref<platform::ui::Button>& button, void (ModifyCardDialog::*action)()) {
        if (button) button->onClick.AddListener([self, action] {
            if (self) (self.Get()->*action)();
        });
    };
    wire(_autoFillButton, &ModifyCardDialog::AutoFill);
    wire(_closeButton, &ModifyCardDialog::OnClickClose);
    wire(_findOpponentButton, &ModifyCardDialog::OnClickFindOpponent);
    // The larger or smaller cell size is applied only on a tall screen; otherwise the grid keeps
    // the size from its layout.
    if (auto* grid = _boardCardsInventory ? _boardCardsInventory->gameObject().GetComponent<platform::ui::GridLayoutGroup>() : nullptr;
        grid && IsTallScreen(platform::Screen::Width(), platform::Screen::Height()))
        grid->cellSize = tallScreenCellSize;
}

// After a copy each list entry still refers to a tile of the source dialog, so the lists are
// mapped element by element. Clearing wired_ lets the copy's Awake connect its own buttons.
void ModifyCardDialog::RemapReferences(const platform::CloneMap& map) {
    for (auto* list : {&_listCardInfoUIEquipped, &_listCardInfoUIInventory, &_inventoryPool, &_listCardBase})
        for (TileRef& tile : *list) map.Remap(tile);
    for (auto& marker : _listPosBaseCard) map.Remap(marker);
    map.Remap(_scoreText);
    map.Remap(_boardCardsEquipped);
    map.Remap(_boardCardsInventory);
    map.Remap(_findOpponentButton);
    map.Remap(_autoFillButton);
    map.Remap(_closeButton);
    wired_ = false;
}

// ---- showing ----

void ModifyCardDialog::Show(Action onShow) {
    Dialog::Show(std::move(onShow));
    ITournamentShell& shell = TournamentServices::Shell();
    shell.ShowWaiting();
    GameBattleManager* manager = GameBattleManager::Instance();
    manager->GetInfoUser();
    manager->GetInfoOpponents();
    ShowScore();
    // The deck must be built before the inventory, which is worked out against _listCardEquipped.
    // The save that follows stores the deck as it was actually built, without entries that had no
    // card, no tile or no slot.
    ShowListCardsEquip();
    ShowListCardInventory();
    SaveDeck();
    TournamentServices::Ads().ShowBanner(kBannerPlacement);
    shell.HideWaiting();
    DataManager* data = DataManager::Instance();
    // The flag is set before the tutorial starts, so a tutorial that is left halfway does not come
    // back on the next show. Its callback fills the deck if the dialog still exists.
    if (data->ShowTutModifyCard() == 0) {
        data->SetShowTutModifyCard(1);
        platform::Ref<ModifyCardDialog> self(this);
        shell.StartModifyTutorial(transform(), [self] {
            if (self) self->AutoFill();
        });
    }
    SetPos();
}

// _listCardEquipped is deliberately left filled: the find-opponent and close handlers save the
// deck after hiding. Pooled tiles are parked under the dialog itself, and their list can be
// cleared because the pool still refers to them.
void ModifyCardDialog::Hide(Action onHide) {
    Dialog::Hide(std::move(onHide));
    DestroyEquippedTiles();
    for (TileRef& tile : _inventoryPool) {
        if (!tile) continue;
        tile->gameObject().SetActive(false);
        tile->transform().SetParent(&transform(), false);
    }
    _listCardInfoUIInventory.clear();
}

void ModifyCardDialog::ShowScore() {
    if (_scoreText) _scoreText->SetText("Power: " + std::to_string(DataManager::Instance()->ScorePVP()));
}

// Pairs placeholders with markers by index and stops at the shorter list. The anchors match those
// in PlaceOnSlot, so a placeholder and a card tile given the same marker land on the same spot.
void ModifyCardDialog::SetPos() {
    for (size_t i = 0; i < _listCardBase.size() && i < _listPosBaseCard.size(); ++i) {
        if (!_listCardBase[i] || !_listPosBaseCard[i]) continue;
        platform::ui::RectTransform* rect = RectOf(*_listCardBase[i]);
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot(_listPosBaseCard[i]->Pivot());
        rect->SetAnchoredPosition(_listPosBaseCard[i]->AnchoredPosition());
    }
}

// The result can be null, and each caller then skips that card in both paired lists.
ItemCardInforUI* ModifyCardDialog::MakeTile(platform::Transform* parent) {
    return platform::Engine::Current().Templates().Instantiate<ItemCardInforUI>(_itemCardInforUIPrefab, parent);
}

// Takes new tiles and tiles coming from the inventory grid, so parent, anchors, size and scale are
// all set again. A slot out of range still gets these but keeps its old position.
void ModifyCardDialog::PlaceOnSlot(ItemCardInforUI& tile, int slot) {
    platform::ui::RectTransform* rect = RectOf(tile);
    if (rect->Parent() != _boardCardsEquipped.Get()) tile.transform().SetParent(_boardCardsEquipped.Get(), false);
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetSizeDelta(equippedTileSize);
    if (slot >= 0 && static_cast<size_t>(slot) < _listPosBaseCard.size() && _listPosBaseCard[static_cast<size_t>(slot)]) {
        rect->SetPivot(_listPosBaseCard[static_cast<size_t>(slot)]->Pivot());
        // GetActiveSiblingIndex later finds the slot by comparing this position with the markers,
        // so it must be copied without an offset.
        rect->SetAnchoredPosition(_listPosBaseCard[static_cast<size_t>(slot)]->AnchoredPosition());
    }
    rect->SetLocalScale({1, 1, 1});
}

// The highlight is made on the first call for a tile, even one that hides it, and is stored on the
// tile so that later calls only switch it.
void ModifyCardDialog::ShowHighlight(ItemCardInforUI& tile, bool show) {
    platform::GameObject* vfx = tile.VfxSelect();
    if (!vfx && !_vfxSelectCardPrefab.empty()) {
        vfx = platform::Engine::Current().Templates().Instantiate(_vfxSelectCardPrefab, &tile.transform());
        if (vfx) {
            // Over the tile, whatever the tile's pivot: its template stretches it over its parent.
            if (auto* rect = vfx->GetComponent<platform::ui::RectTransform>()) rect->SetAnchoredPosition({0, 0});
            tile.SetVfxSelect(vfx);
        }
    }
    if (vfx) vfx->SetActive(show);
}

// Ignores an index out of range, so the -1 that GetActiveSiblingIndex gives for an unmatched tile
// can be passed straight in.
void ModifyCardDialog::SetPlaceholder(int slot, bool active) {
    if (slot < 0 || static_cast<size_t>(slot) >= _listCardBase.size() || !_listCardBase[static_cast<size_t>(slot)]) return;
    _listCardBase[static_cast<size_t>(slot)]->gameObject().SetActive(active);
}

// Empties the board but not the lists that refer to its tiles; ShowListCardsEquip and AutoFill
// clear those themselves.
void ModifyCardDialog::DestroyEquippedTiles() {
    if (!_boardCardsEquipped) return;
    // Counts down so that removing a child cannot shift the ones still to visit. Three children
    // are visited as 2, 1, 0, and with none the body never runs, so the unsigned index is not used
    // after it wraps.
    for (size_t i = _boardCardsEquipped->ChildCount(); i-- > 0;) {
        platform::GameObject& child = _boardCardsEquipped->GetChild(i).gameObject();
        // Switched off first, so the tile is out of sight even if its destruction takes effect
        // later.
        child.SetActive(false);
        platform::Destroy(&child);
    }
}

void ModifyCardDialog::SaveDeck() {
    if (CardDataManager* cards = Cards()) cards->SaveListCardUseOnBattleMode(_listCardEquipped);
}

void ModifyCardDialog::ShowListCardsEquip() {
    _listCardEquipped.clear();
    _listCardInfoUIEquipped.clear();
    DestroyEquippedTiles();
    CardDataManager* cards = Cards();
    std::optional<std::vector<CardPtr>> deck = cards ? cards->GetListCardUseOnBattleMode() : std::nullopt;
    // Every placeholder is shown first and then hidden slot by slot as tiles are placed, so with
    // no saved deck the board is all placeholders.
    for (size_t i = 0; i < _listCardBase.size(); ++i) SetPlaceholder(static_cast<int>(i), true);
    if (!deck) return;
    for (size_t i = 0; i < deck->size() && i < _listPosBaseCard.size(); ++i) {
        const CardPtr& saved = (*deck)[i];
        // An empty entry leaves its slot open but is not kept in the list: a saved {A, none, B}
        // fills slots 0 and 2, while _listCardEquipped becomes {A, B}.
        if (!saved) continue;
        ItemCardInforUI* tile = MakeTile(_boardCardsEquipped.Get());
        if (!tile) continue;
        SetPlaceholder(static_cast<int>(i), false);
        PlaceOnSlot(*tile, static_cast<int>(i));
        // The card is looked up again by id, and the saved object is used only when the lookup
        // finds nothing.
        CardPtr card = cards->GetCardDataByID(saved->ID);
        if (!card) card = saved;
        tile->SetInfo(card, true, false);
        ShowHighlight(*tile, false);
        tile->StatusCard = ItemCardInforUI::EStatusCard::Equipped;
        _listCardEquipped.push_back(card);
        _listCardInfoUIEquipped.emplace_back(tile);
    }
}

void ModifyCardDialog::ShowListCardInventory() {
    _listCardInfoUIInventory.clear();
    _listCardInventory.clear();
    CardDataManager* cards = Cards();
    if (!cards) return;
    // This sorts the card manager's own list in place, so the new order is seen by other users of
    // ListCardsUnlock too.
    DeckBuilderRule::SortByPower(cards->ListCardsUnlock, Upgrades());
    const std::vector<CardPtr> kept = DeckBuilderRule::Inventory(cards->ListCardsUnlock, _listCardEquipped, Upgrades());
    // Hides the whole pool first, so tiles left over from a longer inventory stay hidden. With 8
    // pooled tiles and 5 cards, the last 3 are not shown.
    for (TileRef& tile : _inventoryPool)
        if (tile) tile->gameObject().SetActive(false);
    // Dead refs go before the loop, which uses pool entries below the pool's size without a test.
    std::erase_if(_inventoryPool, [](const TileRef& tile) { return !tile; });
    for (size_t i = 0; i < kept.size(); ++i) {
        ItemCardInforUI* tile = nullptr;
        // With 3 pooled tiles and 5 cards, the first 3 are reused and 2 are made and added to the
        // pool.
        if (i < _inventoryPool.size()) {
            tile = _inventoryPool[i].Get();
            // Hide moved the pooled tiles under the dialog, so they have to be put back in the
            // grid.
            tile->transform().SetParent(_boardCardsInventory.Get(), false);
            tile->gameObject().SetActive(true);
        } else {
            tile = MakeTile(_boardCardsInventory.Get());
            if (!tile) continue;  // skipped: its card is left out of this show
            _inventoryPool.emplace_back(tile);
        }
        tile->SetInfo(kept[i], true, false);
        ShowHighlight(*tile, false);
        tile->StatusCard = ItemCardInforUI::EStatusCard::Inventory;
        _listCardInventory.push_back(kept[i]);
        _listCardInfoUIInventory.emplace_back(tile);
    }
}

// ---- editing ----

void ModifyCardDialog::OnInventorySlotClicked(int32_t idCard) {
    // Only records the choice and marks the possible targets. The deck changes when the player
    // then taps an equipped tile or a placeholder, whose OnClick reads selectedInventoryID.
    AudioManager::Instance()->PlayOneShot("ui_click");
    selectedInventoryID = idCard;
    for (TileRef& tile : _listCardInfoUIEquipped)
        if (tile) ShowHighlight(*tile, true);
    // An inactive placeholder belongs to a filled slot, where the card tile carries the highlight
    // instead.
    for (TileRef& base : _listCardBase)
        if (base && base->gameObject().ActiveSelf()) ShowHighlight(*base, true);
}

// Shows the card at each index on the tile at the same index, so the paired lists must be in the
// same order.
void ModifyCardDialog::RefillTiles() {
    for (size_t i = 0; i < _listCardInfoUIEquipped.size() && i < _listCardEquipped.size(); ++i)
        if (_listCardInfoUIEquipped[i]) _listCardInfoUIEquipped[i]->SetInfo(_listCardEquipped[i], true, false);
    for (size_t i = 0; i < _listCardInfoUIInventory.size() && i < _listCardInventory.size(); ++i)
        if (_listCardInfoUIInventory[i]) _listCardInfoUIInventory[i]->SetInfo(_listCardInventory[i], true, false);
}

// The tiles stay where they are and only their cards change, unlike SwapCardsBase, which moves a
// tile. The parameter serves only as a guard; the swap itself uses the two selected ids, so both
// must be set before the call.
void ModifyCardDialog::SwapCards(int32_t idCard) {
    if (idCard == -1) return;
    DeckBuilderRule::Swap(_listCardEquipped, _listCardInventory, selectedEquipID, selectedInventoryID);
    RefillTiles();
    ResetSwapCard();
}

void ModifyCardDialog::SwapCardsBase(int index) {
    // Placeholder highlights are cleared here because ResetSwapCard handles only the equipped
    // tiles.
    for (TileRef& base : _listCardBase)
        if (base) ShowHighlight(*base, false);
    if (index < 0 || static_cast<size_t>(index) >= _listPosBaseCard.size()) return;
    for (size_t i = 0; i < _listCardInfoUIInventory.size(); ++i) {
        ItemCardInforUI* tile = _listCardInfoUIInventory[i].Get();
        if (!tile || !tile->CardData() || !DeckBuilderRule::Matches(*tile->CardData(), selectedInventoryID)) continue;
        // The card lists change first. If the rule refuses, the tile has not been touched and only
        // the selection is reset.
        if (!DeckBuilderRule::Equip(_listCardEquipped, _listCardInventory, selectedInventoryID)) break;
        SetPlaceholder(index, false);
        PlaceOnSlot(*tile, index);
        tile->StatusCard = ItemCardInforUI::EStatusCard::Equipped;
        ShowHighlight(*tile, false);
        _listCardInfoUIEquipped.emplace_back(tile);
        // Erasing inside the loop works because the break below ends it before the index is used
        // again.
        _listCardInfoUIInventory.erase(_listCardInfoUIInventory.begin() + static_cast<std::ptrdiff_t>(i));
        // The tile now lives on the deck board and is destroyed with it. If it stayed in the pool,
        // the next inventory refresh would hide it or use it for another card.
        std::erase_if(_inventoryPool, [tile](const TileRef& t) { return t.Get() == tile; });
        break;
    }
    ResetSwapCard();
}

// Reverses SwapCardsBase: the same tile goes back to the grid and into the pool, and the card
// follows in the card lists. An id that matches no equipped tile changes nothing but the
// selection.
void ModifyCardDialog::UnEquipCard(int32_t idCard) {
    AudioManager::Instance()->PlayOneShot("ui_click");
    selectedInventoryID = -1;
    for (size_t i = 0; i < _listCardInfoUIEquipped.size(); ++i) {
        ItemCardInforUI* tile = _listCardInfoUIEquipped[i].Get();
        if (!tile || !tile->CardData() || !DeckBuilderRule::Matches(*tile->CardData(), idCard)) continue;
        // The slot is found from the tile's position, so this must run before the tile moves into
        // the inventory grid.
        SetPlaceholder(GetActiveSiblingIndex(*tile), true);
        tile->transform().SetParent(_boardCardsInventory.Get(), false);
        // Last in the grid matches the end of the tile list, where it is added below.
        tile->transform().SetAsLastSibling();
        tile->StatusCard = ItemCardInforUI::EStatusCard::Inventory;
        ShowHighlight(*tile, false);
        _listCardInfoUIInventory.emplace_back(tile);
        _inventoryPool.emplace_back(tile);
        _listCardInfoUIEquipped.erase(_listCardInfoUIEquipped.begin() + static_cast<std::ptrdiff_t>(i));
        DeckBuilderRule::Unequip(_listCardEquipped, _listCardInventory, idCard);
        return;
    }
}

// Sets both ids to -1, the value that tile taps and SwapCards read as nothing chosen. Refs are
// tested because this also runs after Hide has destroyed the equipped tiles.
void ModifyCardDialog::ResetSwapCard() {
    for (TileRef& tile : _listCardInfoUIEquipped)
        if (tile) ShowHighlight(*tile, false);
    selectedInventoryID = -1;
    selectedEquipID = -1;
}

// Finds the slot whose marker lies within 0.1 units of the tile, which allows for rounding. An
// offset of (0.03, 0.04) is a distance of 0.05 and matches; (0.3, 0.4) is 0.5 and does not.
// Skipped markers still count, so the result is a true slot number.
int ModifyCardDialog::GetActiveSiblingIndex(const ItemCardInforUI& tile) const {
    const auto* rect = tile.gameObject().GetComponent<platform::ui::RectTransform>();
    for (size_t i = 0; i < _listPosBaseCard.size(); ++i) {
        if (!_listPosBaseCard[i]) continue;
        const platform::Vector2 d = _listPosBaseCard[i]->AnchoredPosition() - rect->AnchoredPosition();
        if (std::sqrt(d.x * d.x + d.y * d.y) <= 0.1f) return static_cast<int>(i);
    }
    return -1;
}

// Replaces the whole deck instead of topping it up: the old tiles and both equipped lists are
// dropped before the candidates are placed from slot 0 on. Without a card manager the deck ends up
// empty.
void ModifyCardDialog::AutoFill() {
    ITournamentShell& shell = TournamentServices::Shell();
    shell.ShowWaiting();
    if (_autoFillButton) _autoFillButton->SetInteractable(false);
    CardDataManager* cards = Cards();
    const std::vector<CardPtr> candidates =
        cards ? DeckBuilderRule::AutoFill(cards->ListCardsUnlock, Upgrades()) : std::vector<CardPtr>{};
    DestroyEquippedTiles();
    _listCardEquipped.clear();
    _listCardInfoUIEquipped.clear();
    for (size_t i = 0; i < candidates.size() && i < _listPosBaseCard.size(); ++i) {
        ItemCardInforUI* tile = MakeTile(_boardCardsEquipped.Get());
        if (!tile) continue;
        SetPlaceholder(static_cast<int>(i), false);
        PlaceOnSlot(*tile, static_cast<int>(i));
        tile->SetInfo(candidates[i], true, false);
        tile->StatusCard = ItemCardInforUI::EStatusCard::Equipped;
        ShowHighlight(*tile, false);
        _listCardEquipped.push_back(candidates[i]);
        _listCardInfoUIEquipped.emplace_back(tile);
    }
    // Slots the fill left empty show their placeholder, not a gap.
    for (size_t i = _listCardEquipped.size(); i < _listCardBase.size(); ++i) SetPlaceholder(static_cast<int>(i), true);
    SaveDeck();
    // Runs after the new deck is complete, so that cards dropped from the old deck and cards just
    // equipped are sorted out against the final list.
    ShowListCardInventory();
    if (_autoFillButton) _autoFillButton->SetInteractable(true);
    GameBattleManager* manager = GameBattleManager::Instance();
    manager->GetInfoUser();
    manager->GetInfoOpponents();
    shell.HideWaiting();
}

// ---- buttons ----

void ModifyCardDialog::OnClickFindOpponent() {
    ITournamentShell& shell = TournamentServices::Shell();
    // Both checks come before Hide, so a player who is offline or lacks cards stays on this screen
    // with the deck unchanged.
    if (!shell.IsConnected()) {
        shell.ShowNoInternet();
        return;
    }
    if (!DeckBuilderRule::CanFight(_listCardEquipped)) {
        // The message is skipped when its template is not available, but the fight is still
        // refused.
        if (platform::Engine::Current().Templates().Has(Tolm::DialogManager::kNotificationPath))
            Tolm::DialogManager::ShowNotification(kNeedCardsToast, 1.0f, -300.0f, 0.0f);
        return;
    }
    Hide();
    ResetSwapCard();
    SaveDeck();
    GameBattleManager* manager = GameBattleManager::Instance();
    // The manager's data is reloaded only if the deck differs in cards or order from the one it
    // holds.
    if (!SameIds(manager->listCardUserEquipped, _listCardEquipped)) {
        manager->GetInfoUser();
        manager->GetInfoOpponents();
    }
    AudioManager::Instance()->PlayOneShot("ui_click");
    TournamentServices::Analytics().LogEvent("pvp_fight_screen_click", SdkParams{{"ui_name", std::string("fight")}});
    // Comes last because that screen goes on to start the battle by itself, so the deck must be
    // saved and the manager up to date by then.
    Tolm::DialogManager::Show<FindOpponentsPVPDialog>(true);
}

// Saves without the CanFight check, so an incomplete deck is kept for the next visit. The battle
// manager is not refreshed here; Show does that when the screen opens again.
void ModifyCardDialog::OnClickClose() {
    Hide();
    ResetSwapCard();
    SaveDeck();
    AudioManager::Instance()->PlayOneShot("ui_click");
    ITournamentShell& shell = TournamentServices::Shell();
    shell.ShowGiftBoxButton();
    shell.ShowMiniGameHub();
}
