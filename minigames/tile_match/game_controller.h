// Game::GameController: runs the tile-match puzzle in its scene. Before the scene's first frame
// it lays out the tray, fits the level to its area, places the spots where removed cards return
// and builds the board (Cards); then it receives every picked card and animates what the tray's
// rules (TrayRule) decide: cards of one face side by side, three of one face vanishing and
// scoring with a rising combo, a full tray losing the game, a cleared board ending it, and the
// four boosters under the rules of the level kind.
//
// Road of a game (game time; the model's tuning):
//   Start        the board's callbacks; the 11 tray places; level number 2; the first tutorial
//                level's star ranges and board.
//   a pick       the card flies to its tray place over timeMovingCard (cards after it slide aside
//                over timeBackCard); the full-tray check runs at once, except after a triple,
//                where it runs when the close-up starts: the third card arrives, the rest close up,
//                the three shrink over timeDestroyCard and then score.
//   full tray    picks off, the tray shrinks, timeShowPopup later the result dialog.
//   cleared      picks off; 0.6 s later the card tweens are completed and the result dialog shows.
// Boosters: slot (one more place, at most 11), remove (up to three cards from the left back to the
// return spots), undo (the last card back where it lay), shuffle (faces swapped on the board);
// adventure levels spend counts, ranked ones a granted use, free levels nothing.
// Nothing is stored. Main thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "minigames/tile_match/cards.h"
#include "minigames/tile_match/game_model.h"
#include "minigames/tile_match/tile_match_geometry.h"
#include "minigames/tile_match/tile_match_result_dialog.h"
#include "minigames/tile_match/tray_rule.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Game {

class GameController : public platform::Component {
public:
    // ---- template references ----
    platform::Ref<GameModel> model;
    platform::Ref<platform::ui::RectTransform> firstSlot;           // tray cards are its children
    platform::Ref<platform::ui::RectTransform> showMap;             // the area the level must fit
    platform::Ref<platform::ui::RectTransform> cardsRectTransform;  // moved to centre the level
    platform::Ref<platform::ui::RectTransform> bgShowMap;
    platform::Ref<platform::ui::RectTransform> cardRect;  // a card's size
    platform::Ref<Cards> cards;
    platform::Ref<platform::ui::RectTransform> trayRoot;  // scaled and centred to hold the places in use
    std::vector<platform::Ref<platform::GameObject>> slotFrames;  // one frame per tray place
    platform::Ref<platform::ui::Text> scoreText;
    platform::Ref<platform::ui::RectTransform> scoreFill;  // the score bar's fill
    std::array<platform::Ref<platform::ui::RectTransform>, 3> starMarks;
    std::array<platform::Ref<platform::ui::Button>, kBoosterCount> boosterButtons;
    platform::Ref<TileMatchResultDialog> resultDialog;

    // ---- the game ----
    LevelScriptableObject level;
    std::string currentBooster = "Idle";
    std::array<std::string, kBoosterCount> boosterName{"Idle", "Restore", "Revoke", "Shuffle"};
    std::vector<platform::Ref<Card>> tempCard;  // every card removed in a triple
    TrayRule rule;
    TileMatchGeometry::StarRanges ranges;
    float widthCard = 0, heightCard = 0;
    float fillScore = 0;
    int currentLevel = 0;
    bool isClicked = true;
    bool isGameOver = false;
    bool isCleared = false;

    GameController() = default;
    GameController(const GameController& other) = default;

    void Awake() override;
    void Start() override;

    // Button handlers.
    void ButtonSlot() { ControlBooster(Booster::slot); }
    void ButtonRemove() { ControlBooster(Booster::remove); }
    void ButtonUndo() { ControlBooster(Booster::undo); }
    void ButtonShuffle() { ControlBooster(Booster::shuffle); }
    void ButtonClaim(Booster booster);

    // The board's onMove: places the card while picks are accepted; false when they are not.
    bool MoveCardToBar(Card* card);
    void UseBooster(Booster booster, const std::function<void()>& isUsed);
    // The booster's name becomes current at once; then a 0.3 s wait with nothing after it.
    void SetAnimBooster(const std::string& anim);
    // The scripted picks of the current level while it is a tutorial level but the last one;
    // nothing calls it.
    void FocusBooster();
    // Operations that do nothing (the revive buttons, a card list, stars per level, a tutorial
    // focus by level); CompleteLevel waits one frame and nothing starts it.
    void ButtonXRevive() {}
    void ButtonRevive() {}
    void LoadListCard() {}
    bool ChangeListCard() { return false; }
    void SaveStarOnLevel(bool isClear, int numberStar) { (void)isClear, (void)numberStar; }
    void FocusBooster(int levelTutorial) { (void)levelTutorial; }
    platform::Routine CompleteLevel();

    void StartGame();
    void LoadLevel(int levelLoad);
    // The tray's place `index` in the first slot's space.
    platform::Vector2 AdditionalCardPositionOnBar(int index) const;
    // The cards on the tray, left to right.
    std::vector<Card*> listCardOnTheTray() const;
    int Stars() const { return TileMatchGeometry::StarsFor(ranges, rule.score); }

    void RemapReferences(const platform::CloneMap& map) override;

private:
    void ControlBooster(Booster booster);
    void CheckListBar(Card* card);
    void MoveCard(int indexList, Card* card, TrayRule::Placement kind);
    void CloseUpTriple(int from);
    void BackCardOnBar(int index, float seconds);
    void SetupSlotOnTheTray();
    void LayoutTray();
    void SetupMapOnLevel();
    void ShowScoreAndStars();
    void CheckGameOver();
    platform::Routine ScoreTriple();
    platform::Routine LoseGame();
    platform::Routine ClearedBoard();
};

}  // namespace Game
