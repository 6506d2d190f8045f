// ICardBattleCatalogue: what a battle card asks of the card catalogue service (CardDataManager):
// its pictures, the cached cards of a rarity and the ability asset. The catalogue service
// implements it; tests use a fake.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cards/catalogue/card_data_so.h"
#include "platform/ui/sprite.h"

class SO_CardAbility;

class ICardBattleCatalogue {
public:
    using SpritePtr = std::shared_ptr<const platform::ui::Sprite>;
    virtual ~ICardBattleCatalogue() = default;

    // Loads the card art asynchronously and calls `done` on the main thread with it, or with null
    // when the load fails.
    virtual void GetIconCard(const std::string& id, int32_t rarity, int32_t star, std::function<void(SpritePtr)> done) = 0;
    virtual SpritePtr GetIconClass(int32_t classID) const = 0;
    virtual SpritePtr GetIconRarity(int32_t rarity) const = 0;
    virtual SpritePtr GetIconTypeAttack(int32_t typeAttack) const = 0;
    virtual SpritePtr GetBoderClassCardMiniGame(int32_t index, bool isSpr1) const = 0;
    // The catalogue's cards of this final rarity, in catalogue order.
    virtual std::vector<std::shared_ptr<CardDataSO>> GetAllCardWithRarityCache(int32_t rarity) const = 0;
    // The ability asset (CardDataManager::SO_CardAbility).
    virtual const SO_CardAbility& GetCardAbilityAsset() const = 0;
};
