// IBattleTutorialHand: the select-card hint of the first battle (TutorialCardBattle), placed over
// a card, advanced by a tap (which runs the callback given to InitTut last).
#pragma once

#include <functional>

#include "platform/math/vector3.h"

class IBattleTutorialHand {
public:
    virtual ~IBattleTutorialHand() = default;

    // Puts the hand at a world position.
    virtual void SetHandPosition(platform::Vector3 position) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Shows the message picture of `step` (0 or 1).
    virtual void ChangeMessage(int step) = 0;
    // Starts the hand; every later tap runs `cb`.
    virtual void InitTut(std::function<void()> cb) = 0;
};
