// TileMatchResultDialog: the end of a tile-match game: the board cleared or the tray full, the
// stars of the score and the score, with a button to play again and one back to the game's home.
// The scene wires onRetry and onHome.
#pragma once

#include <array>
#include <functional>

#include "framework/dialog/dialog.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

class TileMatchResultDialog : public Tolm::Dialog {
public:
    platform::Ref<platform::ui::Text> title, scoreText;
    std::array<platform::Ref<platform::ui::Image>, 3> stars;
    platform::Ref<platform::ui::Button> retryButton, homeButton;
    std::function<void()> onRetry, onHome;

    TileMatchResultDialog() = default;
    TileMatchResultDialog(const TileMatchResultDialog& other) = default;

    void Awake() override;
    // Shows the dialog for a game that ended `cleared` (else lost) with `starCount` stars.
    void ShowResult(bool cleared, int starCount, int score);

    void RemapReferences(const platform::CloneMap& map) override;
};
