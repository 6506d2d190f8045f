// TileMatchScreen: the tile-match puzzle's screen as a dialog of its scene (the board, the tray,
// the score and the boosters; the game itself is Game::GameController on the same root), with
// its home button. The scene wires onHome.
#pragma once

#include <functional>

#include "framework/dialog/dialog.h"
#include "platform/object.h"
#include "platform/ui/button.h"

class TileMatchScreen : public Tolm::Dialog {
public:
    platform::Ref<platform::ui::Button> homeButton;
    std::function<void()> onHome;

    TileMatchScreen() = default;
    TileMatchScreen(const TileMatchScreen& other) = default;

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;
};
