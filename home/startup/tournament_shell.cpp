/*
 * Passes what the tournament screens and the mini-game hub ask for on to the home dialogs, the hub
 * and static helpers, so those callers depend on interfaces alone. The class declares no fields;
 * whatever it needs is looked up during the call. Methods that open a dialog through the dialog
 * manager check HasDialogs first and otherwise do nothing, and the caller gets no sign of that.
 * StartModifyTutorial is the exception to plain forwarding, since it builds its layer in code.
 */
#include "home/startup/tournament_shell.h"

#include "home/startup/shell_calls.h"
#include "battle/tournament/modify_card_dialog.h"
#include "battle/rules/reward_calculator.h"
#include "cards/album/show_card_dialog.h"
#include "framework/dialog/dialog_manager.h"
#include "framework/ui/ui_factory.h"
#include "home/connectivity/check_internet_connection.h"
#include "home/gacha/gacha_dialog.h"
#include "home/hud/gem_ui.h"
#include "home/gift_box/gift_box_btn_ctrl.h"
#include "home/app/global_manager.h"
#include "home/hub/home_ui.h"
#include "home/connectivity/no_internet_dialog.h"
#include "home/rewards/reward_bundle.h"
#include "home/hub/tutorial_home_ui.h"
#include "home/hud/waiting_dialog.h"
#include "minigames/mini_game_dialog.h"
#include "platform/engine.h"
#include "platform/ui/canvas_group.h"

using ShellCalls::HasDialogs;

void TournamentShell::ShowWaiting() { ShellCalls::ShowLoading(false); }

void TournamentShell::HideWaiting() { ShellCalls::HideLoading(); }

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

// The hub is searched for in the scene, not opened. With no HomeUI there the call does nothing, so
// the hub must already be up for the hand to appear.
void TournamentShell::ShowHandPVPTutorial() {
    if (auto* hub = platform::Engine::Current().FindObjectOfType<HomeUI>()) hub->ShowHandPVPTutorial();
}

void TournamentShell::AddGem(int32_t gem, float delay) {
    ShellCalls::AddGem(gem, delay, true);
}

void TournamentShell::ShowAndSaveRewardClaimPopup(RewardPointKind kind, int32_t quantity,
                                                  const std::string& title, float delay) {
    GlobalManager::ShowAndSaveRewardClaimPopup(RewardBundle{{kind, quantity}}, title, delay);
}

// Each call builds a new layer under `parent` and keeps no pointer to it, so calling twice gives
// two layers.
bool TournamentShell::StartModifyTutorial(platform::Transform& parent, Callback onTap) {
    using namespace Tolm::Ui;
    TutModify* hand = nullptr;
    {
        // Wired before it wakes, so it binds its button.
        platform::Engine::ConstructionScope scope(platform::Engine::Current());
        RectTransform* root = Rect(&parent, "TutModify", {0, 0});
        Stretch(root);
        auto* group = root->gameObject().AddComponent<platform::ui::CanvasGroup>();
        StyleBoxGraphic* dim = Panel(root, "overlay", "Dim");
        Stretch(RectOf(dim));
        ButtonView tap = MakeButton(root, "Build your deck!", "primary", "Modify");
        // The y position works out to 960 - 200 = 760.
        PlaceAt(tap.rect, {90, 960 - 200}, {360, Constant("button_height")});
        hand = root->gameObject().AddComponent<TutModify>();
        hand->cgTut = group;
        hand->btnModify = tap.button;
    }
    // Runs after the scope has closed, when the component has its group and button set.
    hand->InitTut(std::move(onTap), ETutorial::Modify);
    return true;
}

IMiniGameTournament::WinReward TournamentShell::PvpWinReward() {
    const RewardsBattle reward = RewardCalculator().CalculateRewards(true);
    return {reward.Gold, reward.GemPerWin};
}

void TournamentShell::ShowDeckBuilder() {
    if (HasDialogs()) Tolm::DialogManager::Show<ModifyCardDialog>(true);
}

// Find gives null while no album exists, which counts as not showing. An album under an inactive
// parent also counts as not showing, even if its own object is switched on.
bool TournamentShell::AlbumActive() {
    ShowCardDialog* album = Tolm::DialogManager::Find<ShowCardDialog>();
    return album && album->gameObject().ActiveInHierarchy();
}

bool TournamentShell::RecruitActive() {
    GachaDialog* gacha = GachaDialog::Find();
    return gacha && gacha->gameObject().ActiveInHierarchy();
}

void TournamentShell::ShowGiftBoxButton() { GiftBoxBtnCtrl::SetShown(true); }
