/*
 * Forwards overlay and counter requests to the dialog manager, each guarded by HasDialogs so that
 * a scene without one can make the same calls.
 */
#include "home/startup/shell_calls.h"

#include <utility>

#include "home/hud/gem_ui.h"
#include "home/hud/gold_ui.h"
#include "home/hud/ticket_ui.h"
#include "home/hud/waiting_dialog.h"

namespace ShellCalls {

bool HasDialogs() { return Tolm::DialogManager::Instance() != nullptr; }

void ShowLoading(bool isLong, bool hideOthers) {
    // Show gives null without a manager, so this one test also covers that case.
    if (WaitingDialog* wait = Show<WaitingDialog>(hideOthers)) wait->SetLongLoading(isLong);
}

void HideLoading(std::function<void()> onHidden) {
    // The callback runs at once here, inside the call, so a caller that continues from onHidden is
    // not left waiting.
    if (!HasDialogs()) {
        if (onHidden) onHidden();
        return;
    }
    Tolm::DialogManager::Hide<WaitingDialog>(std::move(onHidden));
}

void AddGold(int32_t gold, float delay, bool isAddData) {
    if (HasDialogs()) Tolm::DialogManager::Get<GoldUI>()->AddGold(gold, delay, {}, isAddData);
}

void AddGem(int32_t gems, float delay, bool isAddData) {
    if (HasDialogs()) Tolm::DialogManager::Get<GemUI>()->AddGem(gems, delay, isAddData);
}

void AddTicket(int32_t tickets, float delay, bool isAddData) {
    if (HasDialogs()) Tolm::DialogManager::Get<TicketUI>()->AddTicket(tickets, delay, {}, isAddData);
}

}  // namespace ShellCalls
