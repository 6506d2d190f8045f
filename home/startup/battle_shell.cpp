/*
 * Carries the battle's requests over to the home side: Links hands out this one object under each
 * interface it implements, and the calls then go on to ShellCalls, the dialog manager,
 * GlobalManager or whichever object is live in the scene. It holds no state of its own. Targets
 * are looked up on each call, so a missing hub, store or dialog manager is handled at that moment.
 */
#include "home/startup/battle_shell.h"

#include "home/startup/shell_calls.h"
#include "framework/dialog/dialog_manager.h"
#include "home/hud/gem_ui.h"
#include "home/app/global_manager.h"
#include "home/hud/gold_ui.h"
#include "home/hub/home_ui.h"
#include "home/layouts/tut_back_to_store_layout.h"
#include "home/startup/home_shell.h"
#include "home/hud/ticket_ui.h"
#include "home/hud/waiting_dialog.h"
#include "minigames/data_mini_game_manager.h"
#include "minigames/mini_game_dialog.h"
#include "platform/engine.h"
#include "platform/prefs.h"

using ShellCalls::HasDialogs;

// The links are raw pointers to this object, so it must outlive whoever holds them. Only six are
// set here; ads, camera and shake are left for the caller to fill.
BattleShellLinks BattleShell::Links() {
    BattleShellLinks links;
    links.overlay = this;
    links.counters = this;
    links.screens = this;
    links.interstitials = this;
    links.backToStore = this;
    links.tutPvp = this;
    return links;
}

void BattleShell::ShowLongLoading() { ShellCalls::ShowLoading(true); }

void BattleShell::HideLoading(std::function<void()> onHidden) { ShellCalls::HideLoading(std::move(onHidden)); }

void BattleShell::AddGold(int32_t gold) { ShellCalls::AddGold(gold, 0.0f, false); }

void BattleShell::AddGem(int32_t gem) { ShellCalls::AddGem(gem, 0.0f, false); }

void BattleShell::AddTicket(int32_t ticket) { ShellCalls::AddTicket(ticket, 0.0f, false); }

void BattleShell::ShowScreen(EBattleExit target) {
    // Without the dialog system the request is dropped, and the caller is not told.
    if (!HasDialogs()) return;
    switch (target) {
        case EBattleExit::MiniGameHub:
            Tolm::DialogManager::Show<MiniGameDialog>(true);
            break;
        case EBattleExit::Home:
            Tolm::DialogManager::Show<HomeUI>(true);
            break;
        case EBattleExit::CardStore:
            HomeShell::OpenCardStore();
            break;
    }
}

void BattleShell::ShowTutSpin() {
    if (auto* hub = platform::Engine::Current().FindObjectOfType<HomeUI>()) hub->ShowTutSpin();
}

void BattleShell::ShowInterstitial(std::string_view placement, std::function<void()> onDone) {
    // The view is copied into a string of its own, so the placement need not outlive this call.
    GlobalManager::ShowInterstitial(std::string(placement), std::move(onDone));
}

void BattleShell::ShowNotiRewardAd(Vexlo::Data::AdShowStatus status) { GlobalManager::ShowNotiRewardAd(status); }

void BattleShell::Start(platform::Transform* parent, ETutorial kind, std::function<void()> cb) {
    // With no parent nothing is built and cb is dropped without being called.
    if (!parent) return;
    HomeLayouts::BuildTutBackToStore(parent)->InitTut(std::move(cb), kind);
}

// Reads from the live mini-game store when there is one, else straight from the saved preference,
// where an unset key counts as 0.
int32_t BattleShell::TutPvp() const {
    auto* store = platform::Engine::Current().FindObjectOfType<DataMiniGameManager>();
    return store ? store->TutPvp() : platform::Prefs::GetInt("tut_pvp", 0);
}

void BattleShell::SetTutPvp(int32_t value) {
    if (auto* store = platform::Engine::Current().FindObjectOfType<DataMiniGameManager>()) {
        store->SetTutPvp(value);
    } else {
        // The same key that TutPvp falls back to, so a value written without a store is read back
        // while there is still none.
        platform::Prefs::SetInt("tut_pvp", value);
    }
}
