// HomeShell: the home shell as the mini-games reach it (IMiniGameShell), and the moves between
// the first screens. Start-up installs it.
#pragma once

#include <functional>

#include "minigames/i_mini_game_shell.h"

class HomeShell final : public IMiniGameShell {
public:
    // The home screen, every other dialog hidden, then the counters again.
    void BackHome();
    // The card box screen with its shelves, every other dialog hidden, then the counters again.
    void OpenCardBox();
    // The card store, every other dialog hidden, then the counters.
    static void OpenCardStore();

    // ---- IMiniGameShell ----
    void ShowLoadingOverlay() override;
    void HideLoadingOverlay(Callback onHidden) override;
    void ShowInterstitial(std::string_view placement, Callback onDone) override;
    void ShowNotiRewardAd(Vexlo::Data::AdShowStatus status) override;
    void ShowGoldAdded(int32_t gold) override;
    void SetBackHome(bool value) override;
    void SetCameraToMain() override;
    void PlayMainMusic() override;
    void ShowHome(bool hideOthers) override;
    void ShowCardStore() override;
    void ClearTutorialProgress() override;
    void ShowGiftBoxButton(bool show) override;
};
