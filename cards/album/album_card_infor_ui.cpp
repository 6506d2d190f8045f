/*
 * Fills an album tile in two steps: SetInfo puts up the card's texts and icons at once, and a
 * routine brings the portrait some frames later. icon_ holds the loaded portrait, and iconWanted_
 * marks a load still owed, which OnEnable starts once the tile is shown. ClearAsset drops the
 * portrait but keeps the card. A tap goes to the open album dialog.
 */
#include "cards/album/album_card_infor_ui.h"

#include <algorithm>
#include <cctype>

#include "cards/catalogue/card_catalogue.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "cards/catalogue/e_card_rarity.h"
#include "cards/internal/card_screen_calls.h"
#include "cards/album/show_card_dialog.h"
#include "framework/utils/enum_utils.h"

namespace {

Tolm::Ui::CardViewData ViewData(const CardDataSO& card, const std::string& portrait) {
    return {card.NameCard, card.GetRarityFinal(), card.GetStarFinal(), card.GetAtkFinal(), card.GetHpFinal(), portrait};
}

}  // namespace

void AlbumCardInforUI::Awake() {
    // Without bound_ a second Awake would add the listener again, and one tap would be handled
    // twice.
    if (bound_ || !button) return;
    bound_ = true;
    button->onClick.AddListener([self = platform::Ref<AlbumCardInforUI>(this)] {
        if (self) self->OnTap();
    });
}

void AlbumCardInforUI::SetInfo(std::shared_ptr<CardDataSO> cardData, bool isEquipCard, bool ignoreIcon) {
    (void)isEquipCard;
    // Stored even when null: the old look stays, but taps, owed loads and a load still running
    // then find no matching card and do nothing.
    cardData_ = std::move(cardData);
    if (!cardData_) return;
    CardDataManager* cards = CardCatalogue::Find();
    if (view) view->Set(ViewData(*cardData_, icon_ ? icon_->Name() : std::string()));
    if (cards) {
        if (iconClass) iconClass->SetSprite(cards->GetIconClass(cardData_->Class));
        if (iconRarity) iconRarity->SetSprite(cards->GetIconRarity(cardData_->GetRarityFinal()));
        // Held to the two icons 0 and 1, so a TypeAttack of 3 gives icon 1 and -1 gives icon 0.
        if (iconTypeAttack) iconTypeAttack->SetSprite(cards->GetIconTypeAttack(std::clamp(cardData_->TypeAttack, 0, 1)));
    }
    if (ignoreIcon) {
        // An inactive tile keeps the flag for OnEnable, so its portrait costs nothing until it is
        // shown.
        iconWanted_ = true;
        if (gameObject().ActiveInHierarchy() && !icon_) LoadIconNow();
    } else {
        LoadIconNow();
    }
}

void AlbumCardInforUI::OnEnable() {
    if (iconWanted_ && !icon_ && cardData_) LoadIconNow();
}

void AlbumCardInforUI::LoadIconNow() {
    iconWanted_ = false;
    // The routine is started on an active tile; otherwise the flag cleared above is set again for
    // OnEnable.
    if (gameObject().ActiveInHierarchy()) StartRoutine(LoadIcon(cardData_));
    else iconWanted_ = true;
}

platform::Routine AlbumCardInforUI::LoadIcon(std::shared_ptr<CardDataSO> cardData) {
    CardDataManager* cards = CardCatalogue::Find();
    if (!cards || !cardData) co_return;
    auto load = cards->GetIconCard(cardData->ID, cardData->GetRarityFinal(), cardData->GetStarFinal());
    while (!load->operation.IsDone()) co_yield platform::NextFrame{};
    // SetInfo may have given the tile another card during the wait; the late picture is then
    // dropped.
    if (cardData != cardData_ || !load->result) co_return;
    icon_ = load->result;
    if (view) view->Set(ViewData(*cardData, icon_->Name()));
}

void AlbumCardInforUI::ClearAsset() {
    if (!icon_) return;
    icon_.reset();
    if (view && cardData_) view->Set(ViewData(*cardData_, std::string()));
}

void AlbumCardInforUI::OnTap() {
    ShowCardDialog* album = cards_internal::ExistingDialog<ShowCardDialog>();
    if (!album || !album->gameObject().ActiveInHierarchy() || !cardData_) return;
    // A rarity without a name falls back to "card", so id "A7" would give "card_card_a7".
    const auto rarity = Tolm::Utils::EnumUtils::GetName(static_cast<ECardRarity>(cardData_->GetRarityFinal()));
    std::string uiName = "card_" + (rarity ? *rarity : std::string("card")) + "_" + cardData_->ID;
    std::transform(uiName.begin(), uiName.end(), uiName.begin(), [](unsigned char c) { return std::tolower(c); });
    cards_internal::LogEvent("collection_screen_click", {{"ui_name", uiName}});
    album->ShowCardInfo(cardData_);
}

void AlbumCardInforUI::RemapReferences(const platform::CloneMap& map) {
    map.Remap(view);
    map.Remap(iconClass);
    map.Remap(iconRarity);
    map.Remap(iconTypeAttack);
    map.Remap(button);
}
