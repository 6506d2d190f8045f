// TileMatchHubButton: the hub's entry to the tile-match puzzle. A tap logs the game's choice
// ("minigame_select", game mode "tilematch"), plays the click, hides the banner and loads the
// puzzle's own scene (TileMatchScene::Open). The puzzle is open to every player: it stores nothing and pays
// nothing.
#pragma once

#include "platform/component.h"
#include "platform/object.h"
#include "platform/ui/button.h"

class TileMatchHubButton : public platform::Component {
public:
    platform::Ref<platform::ui::Button> button;

    TileMatchHubButton() = default;
    TileMatchHubButton(const TileMatchHubButton& other) = default;

    void Awake() override;
    void OnClick();

    void RemapReferences(const platform::CloneMap& map) override;
};
