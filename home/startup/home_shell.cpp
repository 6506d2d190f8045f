/*
 * Passes the mini-games' requests on to the dialog manager, GlobalManager or objects of the
 * running scene, and keeps no state of its own. Screen changes do nothing when there is no dialog
 * manager, and scene objects are looked up at each call, so one shell can serve scene after scene.
 */
#include "home/startup/home_shell.h"

#include "home/startup/shell_calls.h"
#include "cards/store/card_store_dialog.h"
#include "cards/opening/ingame_card_box_dialog.h"
#include "framework/audio/audio_manager.h"
#include "framework/dialog/dialog_manager.h"
#include "home/hub/cache_start.h"
#include "home/hub/camera_manager.h"
#include "home/app/game_manager.h"
#include "home/hud/gem_ui.h"
#include "home/gift_box/gift_box_btn_ctrl.h"
#include "home/app/global_manager.h"
#include "home/hud/gold_ui.h"
#include "home/hub/home_ui.h"
#include "home/hud/waiting_dialog.h"
#include "minigames/mini_game_dialog.h"
#include "platform/engine.h"

namespace {
// Showing a screen over all others hid the counters too.
void ShowCounters() {
    // Must follow the call that hides the other dialogs: shown earlier, the counters would be
    // hidden with the rest.
    Tolm::DialogManager::Show<GoldUI>();
    Tolm::DialogManager::Show<GemUI>();
}

// Returns null when the running scene has no such object. The result should not be stored, since a
// scene load replaces these objects while the shell lives on.
template <class T>
T* Live() {
    return platform::Engine::Current().FindObjectOfType<T>();
}
}  // namespace

void HomeShell::BackHome() {
    // The dialog manager is made with the main scene's canvas, so a request can arrive when there
    // is none; it is then dropped.
    if (!Tolm::DialogManager::Instance()) return;
    Tolm::DialogManager::Show<HomeUI>(true);
    ShowCounters();
}

void HomeShell::OpenCardBox() {
    if (!Tolm::DialogManager::Instance()) return;
    Tolm::DialogManager::Show<IngameCardBoxDialog>(true)->ShowCardBox();
    ShowCounters();
}

void HomeShell::OpenCardStore() {
    if (!Tolm::DialogManager::Instance()) return;
    Tolm::DialogManager::Show<CardStoreDialog>(true);
    ShowCounters();
}

void HomeShell::ShowLoadingOverlay() { ShellCalls::ShowLoading(true, /*hideOthers=*/true); }

void HomeShell::HideLoadingOverlay(Callback onHidden) { ShellCalls::HideLoading(std::move(onHidden)); }

void HomeShell::ShowInterstitial(std::string_view placement, Callback onDone) {
    // The view is copied into a string, so the placement no longer depends on the caller's buffer.
    GlobalManager::ShowInterstitial(std::string(placement), std::move(onDone));
}

void HomeShell::ShowNotiRewardAd(Vexlo::Data::AdShowStatus status) { GlobalManager::ShowNotiRewardAd(status); }

void HomeShell::ShowGoldAdded(int32_t gold) {
    if (!Tolm::DialogManager::Instance()) return;
    // Show brings the counter up and also returns it, so the gold is added to a counter that is on
    // screen.
    if (GoldUI* counter = Tolm::DialogManager::Show<GoldUI>()) counter->AddGold(gold, 0.0f, {}, false);
}

void HomeShell::SetBackHome(bool value) {
    // Without a GameManager the value is lost, not kept for a later one.
    if (auto* game = Live<GameManager>()) game->isBackHome = value;
}

void HomeShell::SetCameraToMain() {
    // Both the manager and its Cam must exist; if either is missing the camera stays as it is.
    if (auto* cameras = Live<CameraManager>(); cameras && cameras->Cam) cameras->Cam->SetCameraToMain();
}

void HomeShell::PlayMainMusic() {
    if (auto* audio = Live<AudioManager>()) audio->PlayMusic(audio->mainMusic, 1.0f);
}

void HomeShell::ShowHome(bool hideOthers) {
    if (!Tolm::DialogManager::Instance()) return;
    Tolm::DialogManager::Show<HomeUI>(hideOthers);
    // Only hiding the others takes the counters down, so with false they are left as they were.
    if (hideOthers) ShowCounters();
}

void HomeShell::ShowCardStore() { OpenCardStore(); }

void HomeShell::ClearTutorialProgress() { TutorialManager::SetIsTutorialProgeress(false); }

void HomeShell::ShowGiftBoxButton(bool show) { GiftBoxBtnCtrl::SetShown(show); }
