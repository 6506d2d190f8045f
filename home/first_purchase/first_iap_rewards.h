// The rewards of the first-purchase track (IFristReward) and their configuration (FirstIAPConfig):
// a number of card packs of one rarity, a number of gems, or one card chosen from a short list.
//
//   std::unique_ptr<IFristReward> day2 = config.rewards[1]->Clone();
//   day2->Collect([] { ... });    // packs and gems are queued to the reward popup; a card opens the choice
//
// Packs and gems are granted by the reward popup when it closes; a card is granted by the choice
// popup. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "cards/catalogue/e_card_rarity.h"
#include "home/rewards/reward_type.h"

class IFristReward {
public:
    using Callback = std::function<void()>;
    virtual ~IFristReward() = default;

    IFristReward& GetReward() { return *this; }
    // Hands the reward over; `onDone` runs once it is queued (packs, gems) or chosen (a card).
    virtual void Collect(Callback onDone) = 0;
    virtual std::unique_ptr<IFristReward> Clone() const = 0;
    // Tells the player what the reward is.
    virtual void ShowInfo() = 0;
    virtual int GetQuantities() const = 0;
    virtual RewardType GetRewardType() const = 0;
};

// Card packs of one rarity (a rarity outside Common..Ultimate gives Common packs).
class EPackReward final : public IFristReward {
public:
    ECardRarity _cardRarity = ECardRarity::Common;
    int _packNum = 1;

    EPackReward(ECardRarity rarity, int packs) : _cardRarity(rarity), _packNum(packs) {}
    void Collect(Callback onDone) override;
    std::unique_ptr<IFristReward> Clone() const override { return std::make_unique<EPackReward>(*this); }
    void ShowInfo() override;
    int GetQuantities() const override { return _packNum; }
    RewardType GetRewardType() const override;
};

class EGemReward final : public IFristReward {
public:
    int _gemNum = 0;

    explicit EGemReward(int gems) : _gemNum(gems) {}
    void Collect(Callback onDone) override;
    std::unique_ptr<IFristReward> Clone() const override { return std::make_unique<EGemReward>(*this); }
    void ShowInfo() override;
    int GetQuantities() const override { return _gemNum; }
    RewardType GetRewardType() const override { return RewardType::Gem; }
};

// One card chosen from `_cardIds` (catalogue ids).
class ECardReward final : public IFristReward {
public:
    std::vector<int> _cardIds;

    explicit ECardReward(std::vector<int> cardIds) : _cardIds(std::move(cardIds)) {}
    void Collect(Callback onDone) override;
    std::unique_ptr<IFristReward> Clone() const override { return std::make_unique<ECardReward>(*this); }
    void ShowInfo() override;
    int GetQuantities() const override { return 1; }
    RewardType GetRewardType() const override { return RewardType::CardPackSamsara; }
};

// The three rewards of the track, in day order.
struct FirstIAPConfig {
    std::vector<std::shared_ptr<const IFristReward>> rewards;

    // The game's track: 300 gems, a card chosen from three, two Legendary packs.
    static FirstIAPConfig Default();
};
