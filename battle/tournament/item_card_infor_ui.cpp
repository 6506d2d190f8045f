/*
 * Fills a card tile and turns a tap on it into a reward, a deck change or the detail popup.
 * SetInfo stores the card that later taps work on, then refreshes the face and the reward marker.
 * OnClick finds out which screen it is on from the tile's StatusCard and from the deck builder's
 * selectedInventoryID, where -1 means no card is chosen. The deck lists belong to the builder, so
 * for a deck change the tile passes it ids or a slot index and lets it do the work.
 */
#include "battle/tournament/item_card_infor_ui.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "battle/tournament/claim_reward_collection.h"
#include "battle/seams/i_battle_analytics.h"
#include "battle/seams/i_collection_screens.h"
#include "battle/seams/i_tournament_shell.h"
#include "battle/internal/dialog_lookup.h"
#include "battle/tournament/modify_card_dialog.h"
#include "battle/tournament/modify_info_card_dialog.h"
#include "battle/tournament/tournament_services.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "framework/audio/audio_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/utils/utilities.h"

namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string RarityName(const CardDataSO& card) { return Tolm::Ui::CardView::RarityName(card.GetRarityFinal()); }

}  // namespace

// Without a button it returns before wired_ is set, so a later call can still wire the tile.
void ItemCardInforUI::Awake() {
    if (wired_ || !_buttonClick) return;
    wired_ = true;
    platform::Ref<ItemCardInforUI> self(this);
    _buttonClick->onClick.AddListener([self] {
        if (self) self->OnClick();
    });
}

// The defaulted copy constructor leaves these refs on the source tile's parts until they are
// mapped here. The card itself is not remapped, so both tiles share it.
void ItemCardInforUI::RemapReferences(const platform::CloneMap& map) {
    map.Remap(_cardView);
    map.Remap(_buttonClick);
    map.Remap(_claimRewardBtn);
    map.Remap(_vfxSelectCard);
    wired_ = false;  // the copy wires its own button
}

// A null card leaves the old face in place but hides the reward marker, because SetClaimReward
// runs in either case and reads the card stored above.
void ItemCardInforUI::SetInfo(std::shared_ptr<CardDataSO> cardData, bool isEquipCard, bool ignoreIconArt) {
    _cardData = std::move(cardData);
    _isEquipCard = isEquipCard;
    ignoreIcon = ignoreIconArt;
    if (_cardData && _cardView) {
        const CardDataSO& c = *_cardData;
        _cardView->Set(Tolm::Ui::CardViewData{c.NameCard, c.GetRarityFinal(), c.GetStarFinal(), c.GetAtkFinal(),
                                              c.GetHpFinal(), CardDataManager::CardIconSpriteName(c)});
    }
    SetClaimReward();
}

void ItemCardInforUI::SetClaimReward() {
    if (_claimRewardBtn) _claimRewardBtn->SetActive(_cardData && !ClaimRewardCollection::Contains(_cardData->ID));
}

// Ownership is checked here and not in SetClaimReward, so a marker can be visible on a card that
// pays nothing yet. Recording the id is what makes a second tap return early.
void ItemCardInforUI::ClaimReward(int32_t reward) {
    if (!_claimRewardBtn || !_cardData) return;
    DataManager* data = DataManager::Instance();
    CardDataManager* cards = data ? data->cardData : nullptr;
    if (!cards || !cards->CheckCardUnlock(_cardData->ID) || ClaimRewardCollection::Contains(_cardData->ID)) return;
    TournamentServices::Shell().AddGem(reward, 0.2f);
    ClaimRewardCollection::Add(_cardData->ID);
    AudioManager::Instance()->PlayOneShot("CoinsAdd");
    _claimRewardBtn->SetActive(false);
}

// OnClick hands this index to SwapCardsBase as a slot number, so the placeholders must be children
// of their parent in slot order, with no other child before them.
int ItemCardInforUI::GetActiveSiblingIndex(const platform::Transform& target) {
    return target.Parent() ? static_cast<int>(target.GetSiblingIndex()) : -1;
}

void ItemCardInforUI::OnClick() {
    ModifyCardDialog* builder = tournament::FindDialog<ModifyCardDialog>();
    const bool choosing = builder && builder->selectedInventoryID != -1;
    if (!_cardData && !(choosing && StatusCard == EStatusCard::None)) return;
    // A final rarity of 2 asks for 3 gems. A placeholder has no card and skips this.
    if (_cardData) ClaimReward(_cardData->GetRarityFinal() + 1);

    // An inventory tile goes on to the popup even while another card is chosen.
    if (choosing && StatusCard != EStatusCard::Inventory) {
        // An empty slot has no card of its own: the event names the card that goes there.
        std::shared_ptr<CardDataSO> named = _cardData;
        // The search has to come before the swap, which takes the card out of this list and sets
        // selectedInventoryID back to -1.
        for (const auto& card : builder->_listCardInventory)
            if (!named && card && Tolm::Utils::Utilities::ConvertID(card->ID) == builder->selectedInventoryID) named = card;
        const std::string target = named ? named->ID : std::string();
        const std::string rarity = named ? RarityName(*named) : std::string();
        if (StatusCard == EStatusCard::Equipped) {
            // SwapCards reads selectedEquipID, so it is set first. The card cannot be null here,
            // since the first check lets only a placeholder through without one.
            builder->selectedEquipID = Tolm::Utils::Utilities::ConvertID(_cardData->ID);
            builder->SwapCards(builder->selectedInventoryID);
        } else {
            builder->SwapCardsBase(GetActiveSiblingIndex(transform()));
        }
        // For an equipped tile the event names the card that was replaced. A rarity name of "Rare"
        // and the id "12" give "card_equiped_rare_12".
        TournamentServices::Analytics().LogEvent(
            "pvp_modify_screen_click", SdkParams{{"ui_name", Lower("card_equiped_" + rarity + "_" + target)}});
        return;
    }

    ICollectionScreens& screens = TournamentServices::Collection();
    const bool builderActive = builder && builder->gameObject().ActiveInHierarchy();
    if (builderActive && StatusCard == EStatusCard::None) return;  // an empty slot with nothing chosen
    if (!_cardData) return;
    const bool collectionMode = (screens.AlbumActive() && StatusCard == EStatusCard::None) || screens.RecruitActive();
    if (auto* popup = Tolm::DialogManager::Show<ModifyInfoCardDialog>()) {
        // The deck builder passes true for its equipped tiles as well, so the status is needed to
        // tell them from inventory tiles.
        popup->SetInfo(_cardData, _isEquipCard && StatusCard != EStatusCard::Equipped, collectionMode);
    }
    const std::string uiName = Lower("card_" + RarityName(*_cardData) + "_" + _cardData->ID);
    // The builder takes precedence when both screens exist, and with neither of them no event is
    // sent.
    if (builderActive) {
        TournamentServices::Analytics().LogEvent("pvp_modify_screen_click", SdkParams{{"ui_name", uiName}});
    } else if (screens.AlbumExists()) {
        TournamentServices::Analytics().LogEvent("collection_screen_click", SdkParams{{"ui_name", uiName}});
    }
}
