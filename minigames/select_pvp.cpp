/*
 * Puts two conditions before the tournament, first the number of plays and then the cards owned,
 * each with its own toast on failure. Only when both hold is the choice logged and the deck
 * builder opened. UpdateUnlock applies just the first condition to the button and the hub, so an
 * unlocked button can still answer with the card toast.
 */
#include "minigames/select_pvp.h"

#include <string>

#include "cards/catalogue/card_data_manager.h"
#include "cards/progress/data_manager.h"
#include "cards/progress/tracking_data.h"
#include "framework/dialog/dialog_manager.h"
#include "minigames/hub_unlock_rule.h"
#include "minigames/i_mini_game_analytics.h"
#include "minigames/i_mini_game_tournament.h"
#include "minigames/mini_game_dialog.h"
#include "minigames/mini_game_services.h"

namespace {

void Toast(const std::string& message) {
    // Without a dialog manager the message is dropped.
    if (Tolm::DialogManager::Instance() == nullptr) return;
    Tolm::DialogManager::ShowNotification(message, SelectPvp::kToastSeconds, SelectPvp::kToastHeight, 0.0f);
}

int32_t OwnedCards() {
    const CardDataManager* cards = DataManager::Instance()->cardData;
    // A missing catalogue counts as no cards and leads to the card toast.
    return cards != nullptr ? static_cast<int32_t>(cards->ListCardsUnlock.size()) : 0;
}

}  // namespace

void SelectPvp::UpdateUnlock() {
    DataManager* data = DataManager::Instance();
    isUnlock = HubUnlockRule::IsPvpUnlocked(data->CountPlayMiniGame());
    if (tutorial) tutorial->Hide();
    if (_txtSTT1) _txtSTT1->SetText(std::to_string(data->CountWinPVP()));
    SetLockCover(!isUnlock);
    if (hub) hub->SetBattleUIStatus(isUnlock);
    SetInteractable(isUnlock);
    if (!isUnlock) SetLockAnimation(false);
}

void SelectPvp::OnClickPvp() {
    DataManager* data = DataManager::Instance();
    // The rule is asked again instead of reading isUnlock, so the answer follows the current play
    // count.
    if (!HubUnlockRule::IsPvpUnlocked(data->CountPlayMiniGame())) {
        Toast(HubUnlockRule::PvpLockedToast());
        return;
    }
    if (OwnedCards() < HubUnlockRule::PvpCardsNeeded) {
        Toast(HubUnlockRule::PvpCardsToast());
        return;
    }
    MiniGameServices::Analytics().LogEvent(
        TrackingData::MinigameSelectEventName,
        SdkParams{{TrackingData::GameModeParamName, std::string("pvp_mode")},
                  {TrackingData::TotalNumPlayParamName, std::to_string(data->CountPlayMiniGame())}});
    MiniGameServices::Tournament().ShowDeckBuilder();
}
