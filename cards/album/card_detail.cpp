/*
 * Shows one card at large in one of two ways. FillData puts up texts, icons and glow at once and
 * starts LoadIcon, which adds the portrait when it arrives; ViewWatchAds puts up the masked look
 * and starts no load. shown_ holds the current card and decides whether a late picture still
 * belongs on the view.
 */
#include "cards/album/card_detail.h"

#include "cards/catalogue/card_catalogue.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "framework/utils/string_utils.h"
#include "platform/log.h"

namespace {

Tolm::Ui::CardViewData ViewData(const CardDataSO& card, const std::string& portrait) {
    return {card.NameCard, card.GetRarityFinal(), card.GetStarFinal(), card.GetAtkFinal(), card.GetHpFinal(), portrait};
}

}  // namespace

void CardDetail::FillData(std::shared_ptr<CardDataSO> cardData) {
    if (!cardData) return;
    shown_ = cardData;
    // Dropped before the view is set, so the previous card's picture is not shown while the new
    // one loads.
    cardIcon.reset();
    if (view) view->Set(ViewData(*cardData, std::string()));
    if (desText) desText->SetText(Tolm::Utils::StringUtils::ShortenString(cardData->Description, 100));
    if (CardDataManager* cards = CardCatalogue::Find()) {
        if (iconClass) iconClass->SetSprite(cards->GetIconClass(cardData->Class));
        if (iconRarity) {
            // ViewWatchAds switches this icon off, so it has to be switched on again here.
            iconRarity->gameObject().SetActive(true);
            iconRarity->SetSprite(cards->GetIconRarity(cardData->GetRarityFinal()));
        }
    }
    CardInColection(*cardData);
    DetermineBorderEffect(*cardData);
    // On an inactive object the texts are filled but no portrait is fetched, so activate it before
    // calling FillData.
    if (gameObject().ActiveInHierarchy()) StartRoutine(LoadIcon(cardData));
}

platform::Routine CardDetail::LoadIcon(std::shared_ptr<CardDataSO> cardData) {
    CardDataManager* cards = CardCatalogue::Find();
    if (!cards) co_return;
    auto load = cards->GetIconCard(cardData->ID, cardData->GetRarityFinal(), cardData->GetStarFinal());
    while (!load->operation.IsDone()) co_yield platform::NextFrame{};
    // A failed load is logged and leaves the view filled, with its portrait name empty.
    if (load->operation.Failed() || !load->result) {
        platform::Log::Error("CardDetail: no picture for card " + cardData->ID + ": " + load->operation.Error());
        co_return;
    }
    // Another card was put up during the wait, and its own load will supply the picture.
    if (cardData != shown_) co_return;
    cardIcon = load->result;
    if (view) view->Set(ViewData(*cardData, cardIcon->Name()));
}

void CardDetail::ViewWatchAds(std::shared_ptr<CardDataSO> cardData, std::shared_ptr<const platform::Texture> texture) {
    (void)texture;
    if (!cardData) return;
    shown_ = cardData;
    if (view) {
        view->Set(ViewData(*cardData, std::string()));
        // Set is handed the real attack and health, so the masks must be written after it.
        if (view->atkLabel) view->atkLabel->SetText("?");
        if (view->hpLabel) view->hpLabel->SetText("?");
    }
    if (desText) desText->SetText(Tolm::Utils::StringUtils::ShortenString(cardData->Description, 100));
    if (CardDataManager* cards = CardCatalogue::Find(); cards && iconClass) iconClass->SetSprite(cards->GetIconClass(cardData->Class));
    if (iconRarity) iconRarity->gameObject().SetActive(false);
    if (glow) glow->SetActive(false);
}

void CardDetail::CardInColection(const CardDataSO& cardData) {
    if (_txtName) _txtName->SetText(cardData.NameCard);
    if (_txtName2) _txtName2->SetText(cardData.NameCard);
}

void CardDetail::DetermineBorderEffect(const CardDataSO& cardData) {
    const int32_t rarity = cardData.GetRarityFinal();
    // Rarity 3 sets fx1 alone, 4 sets both, 1 sets neither; the glow object follows fx1.
    fx1 = rarity >= 2;
    fx2 = rarity >= 4;
    if (glow) glow->SetActive(fx1);
}

void CardDetail::OnDisable() {
    // Lets the picture go while hidden. Enabling the object again does not reload it; that takes a
    // new FillData.
    if (isWatchAds || !cardIcon) return;
    cardIcon.reset();
    if (view && shown_) view->Set(ViewData(*shown_, std::string()));
}

void CardDetail::RemapReferences(const platform::CloneMap& map) {
    map.Remap(view);
    map.Remap(desText);
    map.Remap(iconClass);
    map.Remap(iconRarity);
    map.Remap(_txtName);
    map.Remap(_txtName2);
    map.Remap(glow);
}
