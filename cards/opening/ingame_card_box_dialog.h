// IngameCardBoxDialog: the card box screen, over the pack opening: shown while a bought or granted
// pack is opened and its cards are revealed, and the first screen of a new player. Three buttons:
// back to the card store, play (the first battle, later the mini-game hub) and, once all cards of
// a pack are revealed, "fill all" to send them to the collection room. The pack opening drives its
// swipe hint and fill-all button; the card store tells it the pack id for analytics. It has no
// backdrop of its own: the 3D pack, cards and room show through it.
//
//   auto* box = Tolm::DialogManager::Show<IngameCardBoxDialog>(true);
//   box->ShowCardBox();             // the shelf box; the opening's backdrops hidden
//   box->ShowOnlyButtonMinigame();  // a new player's first screen: the play button alone
//
// Show: the show event (while isBackHome), the shelf box, fill-all and hand hidden, the buttons by
// CountPlayMiniGame (below 2: the play button alone, centred, 1.3x, "BATTLE"; from 2: both groups
// and the bottom bar, "Play Game"), the gift-box button and the banner "ingame_card_box".
// The store, play and back buttons are not interactable while the pack opening is busy.
// Hide: the hide event with its duration (while isBackHome), gift-box button and room hidden.
// The layout is built by CardLayouts::BuildIngameCardBoxDialog.
#pragma once

#include <array>
#include <string>

#include "framework/dialog/dialog.h"
#include "platform/date_time.h"
#include "platform/game_object.h"
#include "platform/math/vector2.h"
#include "platform/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class IngameCardBoxDialog : public Tolm::Dialog {
public:
    // The play button's places on the 1080 x 1920 design (anchored positions).
    static constexpr platform::Vector2 kPlayPosition{245.0f, 454.0f};
    static constexpr platform::Vector2 kPlayOnlyPosition{0.0f, 454.0f};
    static constexpr float kPlayOnlyScale = 1.3f;
    static constexpr float kRatingDelay = 1.5f;

    // ---- scene data ----
    platform::Ref<platform::ui::Button> _btnBuyBack;
    platform::Ref<platform::ui::Button> _btnSelectMiniGame;
    platform::Ref<platform::ui::Button> _btnFillAllCard;
    platform::Ref<platform::ui::Button> _btnBack;       // the bottom bar's back: home
    platform::Ref<platform::GameObject> _bottomControls;
    platform::Ref<platform::GameObject> _fillCardBox;
    std::array<platform::Ref<platform::GameObject>, 2> _buttons;  // [0] card store, [1] play
    platform::Ref<platform::GameObject> _handTut;
    platform::Ref<platform::ui::Text> txtGame;
    // A clear full-screen pointer target, up only while the pack opening is busy: then a tap on
    // the room behind must not open the album. Otherwise taps where the screen shows nothing
    // reach the room's shelves.
    platform::Ref<platform::GameObject> _pointerCatcher;
    // Scales the design's anchored positions (1080 x 1920) to this layout's units.
    float designScale = 0.5f;

    // ---- state ----
    platform::DateTime timeStartDialog;

    IngameCardBoxDialog() = default;
    IngameCardBoxDialog(const IngameCardBoxDialog& other) = default;

    const std::string& PackId() const { return _packId; }
    void SetPackId(std::string value) { _packId = std::move(value); }

    void Show(Action onShow = {}) override;
    void Hide(Action onHide = {}) override;
    void ShowCardBox();
    void ShowOnlyButtonMinigame();
    void ActiveFillAllCard(bool isShow);
    void ActiveHandTut(bool isShow);
    void FillAllCard();
    void OnClickBuyBack();
    void OnClickSelectMiniGame();
    // A new player's first screen: this screen alone, its shelf box, the play button alone and
    // the collection room.
    static void ShowFirstScreen();

    void Awake() override;
    // While the pack opening is busy (a pack or its cards on screen), the ways off this screen
    // wait (the buttons and the room's shelves behind): leaving would leave the pack in the world
    // with its request unfinished.
    void LateUpdate() override;
    void RemapReferences(const platform::CloneMap& map) override;

private:
    static void Log(const std::string& uiName);
    void PlacePlay(platform::Vector2 designPosition, float scale);
    void FollowTheOpening();

    std::string _packId;
    bool bound_ = false;
};
