// TestMiniGame: a developer panel of buttons for scenes: each of its first three buttons closes
// the panel (PlayGame). Developer builds only.
#pragma once

#if CARDGAME_DEVELOPER

#include <vector>

#include "platform/clone_map.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/button.h"

class TestMiniGame : public platform::Component {
public:
    // At least three; the first three are bound.
    std::vector<platform::Ref<platform::ui::Button>> buttons;

    TestMiniGame() = default;
    TestMiniGame(const TestMiniGame& other) : platform::Component(other), buttons(other.buttons) {}

    // Binds buttons 0, 1 and 2 to PlayGame (a clone binds its own).
    void Start() override;
    // Deactivates the panel's object; the index is not used.
    void PlayGame(int index);
    void RemapReferences(const platform::CloneMap& map) override;
};

#endif  // CARDGAME_DEVELOPER
