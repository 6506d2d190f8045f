/*
 * Binds up to three buttons, each of which deactivates the panel's object when clicked.
 */
#include "minigames/dev/test_mini_game.h"

#if CARDGAME_DEVELOPER

#include "platform/developer_only.h"
#include "platform/game_object.h"
#include "platform/log.h"

CARDGAME_DEVELOPER_ONLY(minigame_test_panel)

void TestMiniGame::Start() {
    if (buttons.size() < 3) platform::Log::Warning("TestMiniGame: fewer than three buttons; the missing ones do nothing");
    for (int i = 0; i < 3 && i < static_cast<int>(buttons.size()); ++i) {
        if (!buttons[static_cast<size_t>(i)]) continue;
        // The listener holds a Ref and tests it, since the button may outlive the panel. The index
        // is captured by value, so each button passes its own.
        buttons[static_cast<size_t>(i)]->onClick.AddListener([self = platform::Ref<TestMiniGame>(this), i] {
            if (self) self->PlayGame(i);
        });
    }
}

void TestMiniGame::PlayGame(int index) {
    (void)index;
    gameObject().SetActive(false);
}

void TestMiniGame::RemapReferences(const platform::CloneMap& map) {
    for (auto& button : buttons) map.Remap(button);
}

#endif  // CARDGAME_DEVELOPER
