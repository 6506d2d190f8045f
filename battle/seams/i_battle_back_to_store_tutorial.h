// IBattleBackToStoreTutorial: the home shell's one-button hand (TutBackToStore) that the result
// dialogs start on the first battles: BackStore shows only the store button, BackHome only the
// home button; its tap shows CardStoreDialog or HomeUI with all other dialogs hidden, runs `cb`
// and removes the hand. The home shell implements it; tests use a fake.
#pragma once

#include <functional>

#include "framework/tutorial/e_tutorial.h"

namespace platform {
class Transform;
}

class IBattleBackToStoreTutorial {
public:
    virtual ~IBattleBackToStoreTutorial() = default;
    // Creates the hand under `parent` and starts it (Tutorial::InitTut(cb, kind)).
    virtual void Start(platform::Transform* parent, ETutorial kind, std::function<void()> cb) = 0;
};
