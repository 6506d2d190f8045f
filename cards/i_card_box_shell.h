// ICardBoxShell: what the card box screen asks of the home shell: the mini-game hub its play button
// opens, the home screen its back button returns to, and the floating gift-box button it shows. The home shell implements it and start-up
// installs it on the screen's template; tests use a fake.
#pragma once

class ICardBoxShell {
public:
    virtual ~ICardBoxShell() = default;
    virtual void OpenMiniGameHub() = 0;
    virtual void BackHome() = 0;
    virtual void ShowGiftBoxButton(bool show) = 0;
};
