// ITurnTimer: the battle's 10 s turn timer (TimeDownPvp). The opponent's time running out calls
// the battle's CheckTimeFillCooldown; the player's does nothing. Tests use a fake.
#pragma once

class ITurnTimer {
public:
    virtual ~ITurnTimer() = default;

    // Shows the timer object.
    virtual void ShowTimer() = 0;
    // Starts (or restarts) the countdown for the player's side or the opponent's.
    virtual void FillTimeCooldown(bool isPlayer) = 0;
    // Stops the countdown where it is.
    virtual void HideFillTimeCooldown() = 0;
};
