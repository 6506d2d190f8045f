// The generic reward panel's records (namespace _Game::Scripts::HUD::UIPopup::PopupReward): a
// popup's title, message, buttons and reward items, and the shareable event and variable that
// carry one. No screen of the game opens this panel; the game's reward popup is RewardDialog.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/sprite.h"

namespace _Game::Scripts::HUD::UIPopup::PopupReward {

enum class RewardItemType { Currency, NoAds, VipPack, Description, Common, Rare, Unique, Epic, Legend, Ultimate };

struct ItemRewardData {
    std::shared_ptr<const platform::ui::Sprite> iconReward;
    int32_t amount = 0;
    RewardItemType rewardType = RewardItemType::Currency;
};

struct PopupInfo {
    std::string title;
    std::string message;
    std::string okText = "OK";
    std::string cancelText;
    std::function<void()> onClose;
    std::function<void()> onOk;
    std::function<void()> onCancel;
};

struct PopupInfoReward : PopupInfo {
    std::vector<std::shared_ptr<ItemRewardData>> listRewards;
};

// A shareable event carrying a PopupInfoReward.
class PopupRewardGameEvent {
public:
    void AddListener(std::function<void(const PopupInfoReward&)> listener) { listeners_.push_back(std::move(listener)); }
    void Raise(const PopupInfoReward& info) const {
        for (const auto& listener : listeners_) listener(info);
    }

private:
    std::vector<std::function<void(const PopupInfoReward&)>> listeners_;
};

// A shareable variable holding one PopupInfoReward.
struct PopupRewardsGameVariable {
    PopupInfoReward Value;
};

}  // namespace _Game::Scripts::HUD::UIPopup::PopupReward
