#include "home/startup/home_shell.h"

#include "cards/ingame_card_box_dialog.h"
#include "framework/dialog/dialog_manager.h"
#include "home/gem_ui.h"
#include "home/gold_ui.h"
#include "home/home_ui.h"

void HomeShell::OpenMiniGameHub() {
    if (openMiniGameHub) {
        openMiniGameHub();
        return;
    }
    BackHome();
}

namespace {
// Showing a screen over all others hid the counters too.
void ShowCounters() {
    Tolm::DialogManager::Show<GoldUI>();
    Tolm::DialogManager::Show<GemUI>();
}
}  // namespace

void HomeShell::BackHome() {
    if (!Tolm::DialogManager::Instance()) return;
    Tolm::DialogManager::Show<HomeUI>(true);
    ShowCounters();
}

void HomeShell::OpenCardBox() {
    if (!Tolm::DialogManager::Instance()) return;
    Tolm::DialogManager::Show<IngameCardBoxDialog>(true)->ShowCardBox();
    ShowCounters();
}
