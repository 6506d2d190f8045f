// IBattleLoadingOverlay: the loading overlay a battle shows while its scene object loads
// (WaitingDialog in its long look). The home shell implements it; tests use a fake.
#pragma once

#include <functional>

class IBattleLoadingOverlay {
public:
    virtual ~IBattleLoadingOverlay() = default;
    // Shows the overlay, without hiding other dialogs, in its long-loading look.
    virtual void ShowLongLoading() = 0;
    // Hides it; `onHidden` runs when it has finished hiding.
    virtual void HideLoading(std::function<void()> onHidden) = 0;
};
