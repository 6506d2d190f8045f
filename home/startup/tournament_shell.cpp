#include "home/startup/tournament_shell.h"

#include "battle/modify_card_dialog.h"
#include "battle/reward_calculator.h"
#include "framework/dialog/dialog_manager.h"
#include "home/check_internet_connection.h"
#include "home/gem_ui.h"
#include "home/global_manager.h"
#include "home/home_ui.h"
#include "home/no_internet_dialog.h"
#include "home/reward_bundle.h"
#include "home/waiting_dialog.h"
#include "minigames/mini_game_dialog.h"
#include "platform/engine.h"

namespace {
bool HasDialogs() { return Tolm::DialogManager::Instance() != nullptr; }
}  // namespace

void TournamentShell::ShowWaiting() {
    if (!HasDialogs()) return;
    if (WaitingDialog* wait = Tolm::DialogManager::Show<WaitingDialog>()) wait->SetLongLoading(false);
}

void TournamentShell::HideWaiting() {
    if (HasDialogs()) Tolm::DialogManager::Hide<WaitingDialog>();
}

bool TournamentShell::IsConnected() { return HasInternetConnection(); }

void TournamentShell::ShowNoInternet() {
    if (HasDialogs()) Tolm::DialogManager::Show<NoInternetDialog>();
}

void TournamentShell::ShowMiniGameHub() {
    if (HasDialogs()) Tolm::DialogManager::Show<MiniGameDialog>();
}

void TournamentShell::ShowHome(bool hideOthers) {
    if (HasDialogs()) Tolm::DialogManager::Show<HomeUI>(hideOthers);
}

void TournamentShell::ShowHandPVPTutorial() {
    if (auto* hub = platform::Engine::Current().FindObjectOfType<HomeUI>()) hub->ShowHandPVPTutorial();
}

void TournamentShell::AddGem(int32_t gem, float delay) {
    if (HasDialogs()) Tolm::DialogManager::Get<GemUI>()->AddGem(gem, delay, true);
}

void TournamentShell::ShowAndSaveRewardClaimPopup(RewardPointKind kind, int32_t quantity, const std::string& title, float delay) {
    // The track's kinds are the game-wide reward kinds by number.
    GlobalManager::ShowAndSaveRewardClaimPopup(RewardBundle{{static_cast<RewardType>(kind), quantity}}, title, delay);
}

IMiniGameTournament::WinReward TournamentShell::PvpWinReward() {
    const RewardsBattle reward = RewardCalculator().CalculateRewards(true);
    return {reward.Gold, reward.GemPerWin};
}

void TournamentShell::ShowDeckBuilder() {
    if (HasDialogs()) Tolm::DialogManager::Show<ModifyCardDialog>(true);
}
