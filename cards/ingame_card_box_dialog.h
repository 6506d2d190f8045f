// IngameCardBoxDialog: the card box screen: the shelf box of the player's cards, with a play button
// that leads to the mini-games, and the bottom bar.
//
//   auto* box = Tolm::DialogManager::Show<IngameCardBoxDialog>(true);
//   box->ShowCardBox();
//   box->ShowOnlyButtonMinigame();   // a new player's first screen: only the play button
//
// What stands today: the screen, its shelf box and play button, and the two calls the first
// screen and the reward popup make; the shelves, packs and rating popup arrive with their Parts.
#pragma once

#include "cards/i_card_box_shell.h"
#include "framework/dialog/dialog.h"
#include "platform/game_object.h"
#include "platform/math/vector2.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

class IngameCardBoxDialog : public Tolm::Dialog {
public:
    // Where ShowOnlyButtonMinigame puts the play button (454 up on the 1080 x 1920 layout) and
    // how much it grows.
    static constexpr platform::Vector2 kPlayOnlyPosition{0.0f, 227.0f};
    static constexpr float kPlayOnlyScale = 1.3f;

    // ---- scene data ----
    platform::Ref<platform::GameObject> cardShelfBox;
    platform::Ref<platform::GameObject> btnFillAll;
    platform::Ref<platform::GameObject> bgBlur;
    platform::Ref<platform::GameObject> bgBlack;
    platform::Ref<platform::GameObject> btnFirst;
    platform::Ref<platform::GameObject> bottomBar;
    platform::Ref<platform::ui::Button> btnPlay;
    ICardBoxShell* shell = nullptr;

    IngameCardBoxDialog() = default;
    IngameCardBoxDialog(const IngameCardBoxDialog& other) = default;

    // The shelf box shows; the fill-all button, the blur and the black backdrop hide; the
    // gift-box button shows.
    void ShowCardBox();
    // The first button and the bottom bar hide; the play button shows, moved and enlarged.
    void ShowOnlyButtonMinigame();

    void Awake() override;
    void RemapReferences(const platform::CloneMap& map) override;
};
