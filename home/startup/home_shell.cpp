#include "home/startup/home_shell.h"

#include "framework/dialog/dialog_manager.h"
#include "home/gem_ui.h"
#include "home/gold_ui.h"
#include "home/home_ui.h"

void HomeShell::OpenMiniGameHub() {
    if (openMiniGameHub) {
        openMiniGameHub();
        return;
    }
    if (!Tolm::DialogManager::Instance()) return;
    Tolm::DialogManager::Show<HomeUI>(true);
    // Showing home hid every dialog, the counters too.
    Tolm::DialogManager::Show<GoldUI>();
    Tolm::DialogManager::Show<GemUI>();
}
