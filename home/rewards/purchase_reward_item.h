// PurchaseRewardItem (GlobalManager::PurchaseRewardItem): one entry of the reward queue.
//
// isSavedData true: the sender already granted the rewards; the popup only shows them and opens
// the packs rolled in advance (revealing idCardSpecial first when set). false: the popup grants
// the bundle when it closes.
#pragma once

#include <string>
#include <vector>

#include "cards/packs/card_pack_saved.h"
#include "home/rewards/reward_bundle.h"

struct PurchaseRewardItem {
    bool isSavedData = false;
    RewardBundle rewardList;
    std::string idCardSpecial;
    std::vector<CardPackSaved> cardPackSavedList;
    // Seconds (game time) the popup stays before it closes by itself.
    float delay = 2.0f;
    // Popup title; empty hides the title box.
    std::string title;
};
