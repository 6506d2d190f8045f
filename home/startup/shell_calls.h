// ShellCalls: the overlay, screen and counter calls the home shells (HomeShell, BattleShell,
// TournamentShell, CardShell) make for the lower libraries, in one place. Without a dialog manager
// (a scene with no UI) each does nothing, except that a hide's callback still runs.
//
//   ShellCalls::ShowLoading(/*isLong=*/true);
//   ShellCalls::HideLoading(std::move(onHidden));
//   ShellCalls::Show<HomeUI>(/*hideOthers=*/true);
#pragma once

#include <cstdint>
#include <functional>

#include "framework/dialog/dialog_manager.h"

namespace ShellCalls {

bool HasDialogs();

// The waiting overlay, long or short, over the others (hiding them first when asked).
void ShowLoading(bool isLong, bool hideOthers = false);
void HideLoading(std::function<void()> onHidden = {});

// Shows the dialog of type T (made on first use).
template <class T>
T* Show(bool hideOthers = false) {
    return HasDialogs() ? Tolm::DialogManager::Show<T>(hideOthers) : nullptr;
}

// Counts a HUD counter on by an amount; with `isAddData` the counter also adds it to the stored
// balance (false: the caller has stored it already).
void AddGold(int32_t gold, float delay, bool isAddData);
void AddGem(int32_t gems, float delay, bool isAddData);
void AddTicket(int32_t tickets, float delay, bool isAddData);

}  // namespace ShellCalls
