// HomeShell: the home shell as the subsystems below it reach it, through the narrow interfaces
// they declare (today the card box screen's ICardBoxShell), and the moves between the first
// screens. Start-up installs it.
#pragma once

#include <functional>

#include "cards/i_card_box_shell.h"

class HomeShell final : public ICardBoxShell {
public:
    // The mini-game hub; until it is installed the card box's play button leads home.
    std::function<void()> openMiniGameHub;

    void OpenMiniGameHub() override;
    // The home screen, every other dialog hidden, then the counters again.
    void BackHome() override;
    // The card box screen with its shelves, every other dialog hidden, then the counters again.
    void OpenCardBox();
    // The floating gift-box button arrives with the gift box; nothing to show yet.
    void ShowGiftBoxButton(bool) override {}
};
