/*
 * Puts one card into a slot: the frame texture is set at once, while the picture waits for an
 * asynchronous icon load. Init draws a random card and hands it to FillData, which can also be
 * called directly to replace the card already there. Both lead to LoadPicture, and `shown` decides
 * whether a finished load still belongs to the slot.
 */
#include "cards/room/card_fill.h"

#include "cards/world/card_art.h"
#include "cards/catalogue/card_catalogue.h"
#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"

CardFill::CardFill() : _boderCardID(platform::render::Material::PropertyToID(platform::render::Material::kMainTex)) {}

void CardFill::Init() {
    if (isFill) return;
    CardDataManager* cards = CardCatalogue::Find();
    if (!cards) return;
    // currTheme counts from 0 but the catalogue's card themes from 1, so theme 0 asks for cards of
    // theme 1.
    if (auto card = cards->RandomCardWithRarity(rarity, false, cards->currTheme() + 1)) FillData(std::move(card));
}

void CardFill::FillData(std::shared_ptr<CardDataSO> cardData) {
    if (!cardData) return;
    // Set before the picture is there, so a later Init does not draw another card meanwhile.
    isFill = true;
    shown = cardData;
    const int32_t finalRarity = cardData->GetRarityFinal();
    // The 3D frame leaves the picture clear (the catalogue's rarity border is a filled UI tile).
    SetTextureCard(_boderCardID, CardArt::Frame(finalRarity));
    // The picture arrives with the icon load; a slot shown later loads it when it shows.
    if (gameObject().ActiveInHierarchy()) {
        StartRoutine(LoadPicture(std::move(cardData)));
    } else {
        pendingPicture_ = true;
    }
}

void CardFill::OnEnable() {
    if (pendingPicture_ && shown) {
        pendingPicture_ = false;
        StartRoutine(LoadPicture(shown));
    }
}

platform::Routine CardFill::LoadPicture(std::shared_ptr<CardDataSO> cardData) {
    CardDataManager* cards = CardCatalogue::Find();
    if (!cards) co_return;
    auto load = cards->GetIconCard(cardData->ID, cardData->GetRarityFinal(), cardData->GetStarFinal());
    while (!load->operation.IsDone()) co_yield platform::NextFrame{};
    // FillData may have put in another card during the wait; the older picture is then dropped.
    if (sprCard && load->result && shown == cardData) {
        sprCard->sprite = load->result;
        sprCard->SetAlpha(1);
    }
}

void CardFill::SetTextureCard(int id, std::shared_ptr<const platform::Texture> texture) {
    if (_cardMesh && texture) _cardMesh->MaterialInstance()->SetTexture(id, std::move(texture));
}

void CardFill::RemapReferences(const platform::CloneMap& map) {
    map.Remap(sprCard);
    map.Remap(_cardMesh);
}
