// IBattleHud: what the battle controller shows through the battle HUD (IngamePVPDialog): the
// "choose your cards" prompt and the turn banners. The HUD implements it; tests use a fake.
#pragma once

#include <functional>

class IBattleHud {
public:
    virtual ~IBattleHud() = default;

    virtual void ShowTextChooseCard(bool isShow) = 0;
    // Shows banner `turn` (0 battle start, 1 the player's turn, 2 the opponent's) at once; with
    // timeHide > 0 hides it delayShow + timeHide + 0.25 s of real time later and then runs
    // `onCompleted`; with timeHide <= 0 it stays and `onCompleted` never runs.
    virtual void ShowNotification2(float delayShow, int turn, float timeHide, std::function<void()> onCompleted) = 0;
};
