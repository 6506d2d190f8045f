/*
 * Gives each reward kind its way of being collected and explained. Gems and packs go straight to
 * the claim popup, which also saves them, while a card reward goes through FirstIAPHooks to the
 * card choice. Explanations take the hooks as well, so the rewards need no knowledge of the
 * dialog.
 */
#include "home/first_purchase/first_iap_rewards.h"

#include "home/app/global_manager.h"
#include "home/first_purchase/first_iap_hooks.h"
#include "platform/log.h"

namespace {

// Seconds the reward popup of a track reward stays.
constexpr float kPopupDelay = 1.0f;

RewardType PackKind(ECardRarity rarity) {
    const int value = static_cast<int>(rarity);
    // The rarity is checked before the lookup: a value outside 0 to 5, such as 7, becomes a common
    // pack.
    return value >= 0 && value <= 5 ? RewardKinds::PackOf(rarity) : RewardType::PackCommon;
}

}  // namespace

void FirstIAPHooks::RaiseOpenCardPopup(const std::vector<int>& cardIds, std::function<void()> onDone, bool canClaim) {
    // With no hook installed onDone is dropped without being called, so the caller gets no sign of
    // completion.
    if (_openCardPopup) return _openCardPopup(cardIds, std::move(onDone), canClaim);
    platform::Log::Info("First purchase: no card choice is open to show the card reward");
}

void FirstIAPHooks::RaiseShowRewardInfo(RewardType kind) {
    if (_showRewardInfoPopup) return _showRewardInfoPopup(kind);
    platform::Log::Info("First purchase: no information popup is open for the reward");
}

RewardType EPackReward::GetRewardType() const { return PackKind(_cardRarity); }

void EPackReward::Collect(Callback onDone) {
    GlobalManager::ShowAndSaveRewardClaimPopup({{GetRewardType(), _packNum}}, "", kPopupDelay);
    // Runs right after the popup call returns and is not tied to the popup's closing.
    if (onDone) onDone();
}

void EPackReward::ShowInfo() { FirstIAPHooks::RaiseShowRewardInfo(GetRewardType()); }

void EGemReward::Collect(Callback onDone) {
    GlobalManager::ShowAndSaveRewardClaimPopup({{RewardType::Gem, _gemNum}}, "", kPopupDelay);
    if (onDone) onDone();
}

void EGemReward::ShowInfo() { FirstIAPHooks::RaiseShowRewardInfo(RewardType::Gem); }

void ECardReward::Collect(Callback onDone) { FirstIAPHooks::RaiseOpenCardPopup(_cardIds, std::move(onDone), true); }

// The same card choice serves as a preview here: claiming is off and there is no follow-up action.
void ECardReward::ShowInfo() { FirstIAPHooks::RaiseOpenCardPopup(_cardIds, {}, false); }

// The order is the day order: 300 gems, then a choice of one card from three, then two Legendary
// packs.
FirstIAPConfig FirstIAPConfig::Default() {
    FirstIAPConfig config;
    config.rewards.push_back(std::make_shared<EGemReward>(300));
    // Thunder Ox (the first top-up's card), Brine Squid and Whirlpool Siren.
    config.rewards.push_back(std::make_shared<ECardReward>(std::vector<int>{42, 46, 48}));
    config.rewards.push_back(std::make_shared<EPackReward>(ECardRarity::Legendary, 2));
    return config;
}
