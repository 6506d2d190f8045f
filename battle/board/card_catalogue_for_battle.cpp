/*
 * Forwards the battle cards' catalogue requests to the CardDataManager held by the player's
 * progress store. Every method asks Service() anew and keeps no pointer, so it follows whatever
 * the store holds at that moment. The card picture comes through a callback; the other answers are
 * returned directly.
 */
#include "battle/board/card_catalogue_for_battle.h"

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"

CardDataManager* CardCatalogueForBattle::Service() {
    DataManager* data = DataManager::Instance();
    return data ? data->cardData : nullptr;
}

void CardCatalogueForBattle::GetIconCard(const std::string& id, int32_t rarity, int32_t star,
                                         std::function<void(SpritePtr)> done) {
    CardDataManager* cards = Service();
    if (!cards) {
        // Here `done` runs before GetIconCard returns, so callers cannot count on a later frame.
        if (done) done(nullptr);
        return;
    }
    std::shared_ptr<CardDataManager::IconLoad> load = cards->GetIconCard(id, rarity, star);
    // The callback holds `load`, which keeps the result alive until the operation completes. A
    // failed load still calls `done`, with null.
    load->operation.OnCompleted([load, done = std::move(done)](const platform::AsyncOperation& op) {
        if (done) done(op.Failed() ? nullptr : load->result);
    });
}

CardCatalogueForBattle::SpritePtr CardCatalogueForBattle::GetIconClass(int32_t classID) const {
    CardDataManager* cards = Service();
    return cards ? cards->GetIconClass(classID) : nullptr;
}

CardCatalogueForBattle::SpritePtr CardCatalogueForBattle::GetIconRarity(int32_t rarity) const {
    CardDataManager* cards = Service();
    return cards ? cards->GetIconRarity(rarity) : nullptr;
}

CardCatalogueForBattle::SpritePtr CardCatalogueForBattle::GetIconTypeAttack(int32_t typeAttack) const {
    CardDataManager* cards = Service();
    return cards ? cards->GetIconTypeAttack(typeAttack) : nullptr;
}

CardCatalogueForBattle::SpritePtr CardCatalogueForBattle::GetBoderClassCardMiniGame(int32_t index, bool isSpr1) const {
    CardDataManager* cards = Service();
    return cards ? cards->GetBoderClassCardMiniGame(index, isSpr1) : nullptr;
}

std::vector<std::shared_ptr<CardDataSO>> CardCatalogueForBattle::GetAllCardWithRarityCache(int32_t rarity) const {
    CardDataManager* cards = Service();
    return cards ? cards->GetAllCardWithRarityCache(rarity) : std::vector<std::shared_ptr<CardDataSO>>{};
}

const SO_CardAbility& CardCatalogueForBattle::GetCardAbilityAsset() const {
    CardDataManager* cards = Service();
    // The method returns a reference, so the empty answer must be a member: none_ lives as long as
    // this object.
    return cards && cards->SO_CardAbility ? *cards->SO_CardAbility : none_;
}
