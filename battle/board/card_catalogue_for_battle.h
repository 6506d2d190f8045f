// CardCatalogueForBattle: ICardBattleCatalogue over the card catalogue service of the player
// progress store (DataManager::Instance()->cardData), for the battle cards: pictures, the cached
// cards of a rarity and the ability asset. Without a service (or an ability asset) it answers
// with nothing: no pictures, no cards, no abilities.
#pragma once

#include "battle/seams/i_card_battle_catalogue.h"
#include "battle/abilities/so_card_ability.h"

class CardDataManager;

class CardCatalogueForBattle : public ICardBattleCatalogue {
public:
    void GetIconCard(const std::string& id, int32_t rarity, int32_t star, std::function<void(SpritePtr)> done) override;
    SpritePtr GetIconClass(int32_t classID) const override;
    SpritePtr GetIconRarity(int32_t rarity) const override;
    SpritePtr GetIconTypeAttack(int32_t typeAttack) const override;
    SpritePtr GetBoderClassCardMiniGame(int32_t index, bool isSpr1) const override;
    std::vector<std::shared_ptr<CardDataSO>> GetAllCardWithRarityCache(int32_t rarity) const override;
    const SO_CardAbility& GetCardAbilityAsset() const override;

private:
    static CardDataManager* Service();
    SO_CardAbility none_;
};
