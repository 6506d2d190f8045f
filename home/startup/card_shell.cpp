/*
 * Answers the card screens' requests by passing them to the shared shell calls, the dialog
 * manager, the live hub or the battle manager. Calls that open dialogs first check HasDialogs, and
 * calls on scene objects first look the object up, so either does nothing when its target is
 * absent. Nothing is cached between calls, since the hub and the managers can come and go.
 */
#include "home/startup/card_shell.h"

#include "home/startup/shell_calls.h"
#include "battle/tournament/find_opponents_pvp_dialog.h"
#include "battle/board/game_battle_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "home/hub/cache_start.h"
#include "home/app/game_manager.h"
#include "home/hud/gem_ui.h"
#include "home/gift_box/gift_box_btn_ctrl.h"
#include "home/app/global_manager.h"
#include "home/hud/gold_ui.h"
#include "home/hub/home_ui.h"
#include "home/settings/rating_popup.h"
#include "home/shop/shop_dialog.h"
#include "home/hud/waiting_dialog.h"
#include "minigames/mini_game_dialog.h"
#include "platform/engine.h"

namespace {
using ShellCalls::HasDialogs;
// Searched afresh on each call and null when no hub exists, so callers must test the result.
HomeUI* LiveHub() { return platform::Engine::Current().FindObjectOfType<HomeUI>(); }
}  // namespace

void CardShell::ShowWaiting(bool isLong) { ShellCalls::ShowLoading(isLong); }

void CardShell::HideWaiting(Callback onHidden) { ShellCalls::HideLoading(std::move(onHidden)); }

void CardShell::ShowHome(bool hideOthers) {
    if (!HasDialogs()) return;
    Tolm::DialogManager::Show<HomeUI>(hideOthers);
    // The bars come after the hub so that they end up drawn over it. When the other dialogs stay
    // open, the bars are left as they are.
    if (hideOthers) ShowCurrencyBars(true);
}

void CardShell::ActiveModelMain(bool active) { HomeUI::ActiveModelMainIfPresent(active); }

void CardShell::ActiveObjBlockAll(bool active) {
    if (HomeUI* hub = LiveHub()) hub->ActiveObjBlockALl(active);
}

void CardShell::CheckTutGetGold() {
    if (HomeUI* hub = LiveHub()) hub->CheckTutGetGold();
}

void CardShell::SetOnShowBottom() { HomeUI::SetOnShowBottom(1); }

void CardShell::ShowCurrencyBars(bool show) {
    if (!HasDialogs()) return;
    if (show) {
        // Over the screen that asked for them, which may have been made after them.
        if (GoldUI* gold = Tolm::DialogManager::Show<GoldUI>()) gold->transform().SetAsLastSibling();
        // Last sibling means drawn on top among its siblings; gem is raised after gold, so it ends
        // up last if they share a parent.
        if (GemUI* gem = Tolm::DialogManager::Show<GemUI>()) gem->transform().SetAsLastSibling();
    } else {
        Tolm::DialogManager::Hide<GoldUI>();
        Tolm::DialogManager::Hide<GemUI>();
    }
}

// Differs from ShowGemAdded only in the final flag handed to ShellCalls::AddGem, so the two must
// not be swapped.
void CardShell::AddGem(int32_t gems) {
    ShellCalls::AddGem(gems, 0.0f, true);
}

void CardShell::ShowGemAdded(int32_t gems) {
    ShellCalls::AddGem(gems, 0.0f, false);
}

void CardShell::AddGold(int32_t gold) {
    // Goes to the gold bar itself through AddGold2 rather than through ShellCalls, as the gem
    // calls do.
    if (HasDialogs()) Tolm::DialogManager::Get<GoldUI>()->AddGold2(gold, 0.0f, false);
}

void CardShell::ShowRatingPopup() {
    if (HasDialogs()) Tolm::DialogManager::Show<RatingPopup>();
}

void CardShell::ShowShop() {
    if (HasDialogs()) Tolm::DialogManager::Show<ShopDialog>(true);
}

void CardShell::ShowMiniGameHub() {
    if (HasDialogs()) Tolm::DialogManager::Show<MiniGameDialog>(true);
}

// Both the player's and the opponents' details are fetched before the opponents dialog is shown.
// Without a live battle manager or the dialog system nothing starts at all.
void CardShell::StartFirstBattle() {
    GameBattleManager* battles = GameBattleManager::Live();
    if (!battles || !HasDialogs()) return;
    battles->GetInfoUser();
    battles->GetInfoOpponents();
    Tolm::DialogManager::Show<FindOpponentsPVPDialog>(true);
}

void CardShell::ShowNotiRewardAd(Vexlo::Data::AdShowStatus status) { GlobalManager::ShowNotiRewardAd(status); }

bool CardShell::IsTutorialInProgress() const { return TutorialManager::isTutorialProgeress(); }

// With no GameManager the answer is true, and SetBackHome then drops its value, so a false set at
// that time is not remembered.
bool CardShell::IsBackHome() const {
    auto* game = platform::Engine::Current().FindObjectOfType<GameManager>();
    return game ? game->isBackHome : true;
}

void CardShell::SetBackHome(bool value) {
    if (auto* game = platform::Engine::Current().FindObjectOfType<GameManager>()) game->isBackHome = value;
}

void CardShell::ShowGiftBoxButton(bool show) { GiftBoxBtnCtrl::SetShown(show); }
