// Game::Cards: the tile-match board. It creates one card per level node from its card template,
// deals their faces (CoverBoard), lets only uncovered cards be tapped, hands each picked card to
// the controller (onMove) and reports a cleared board (onNextLevel). It also carries the tools of
// the controller's boosters: a card put back on the board, the last pick undone, the faces
// shuffled, and the scripted picks of the first two tutorial levels.
//
//   cards->PassFunc([&](Game::Card* card) { return controller->MoveCardToBar(card); }, [&] { ... });
//   cards->Initialize(level, types, faces);   // the board of a level
//
// A pick, in order: refused while isGameOver, for a card that is not uncovered on the board (a tap
// on a covered card or one already on the tray), or when onMove does not take it; else the card
// leaves the board and stops taking taps, the cards it uncovered turn interactable, and the
// last pick calls onNextLevel once. Cards are drawn covered ones first, so a card lies above what
// it covers. Faces come from the board's own rules stream, reseeded from the engine's random
// source at each Initialize. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "minigames/mini_game_streams.h"
#include "minigames/tile_match/cover_board.h"
#include "minigames/tile_match/tile_card.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/ui/rect_transform.h"

namespace Game {

class Cards : public platform::Component {
public:
    // Seconds of a card's way back to the board (put back or undone).
    static constexpr float kBackSeconds = 0.2f;
    // Seconds between the first tutorial's scripted taps and their start.
    static constexpr float kTutorialTapDelay = 0.1f;

    using MoveAction = std::function<bool(Card*)>;

    // ---- template references ----
    platform::Ref<Card> cardPrefab;
    platform::Ref<platform::ui::RectTransform> rectTransform;

    // ---- the level ----
    std::map<int, platform::Ref<Card>> map;  // node id -> card
    std::map<Type, std::string> dictCardClassification;
    bool isGameOver = false;
    MoveAction onMove;
    std::function<void()> onNextLevel;
    CoverBoard board;
    MiniGameStreams streams;

    Cards() = default;
    Cards(const Cards& other) = default;

    void Awake() override;
    void PassFunc(MoveAction move, std::function<void()> nextLevel);
    void GameOver(bool gameOver) { isGameOver = gameOver; }
    // Builds the board of `level`: old cards removed, faces dealt and shuffled, one card per node.
    void Initialize(LevelScriptableObject level, const std::vector<TypeCard>& lstTypeCard,
                    std::map<Type, std::string> faces);
    // The handler of every card's tap.
    void OnCardClicked(int id, Card* card);
    // Calls onNextLevel when no card can be picked.
    void CheckCardOnScreen();
    // Booster tools: a tray card back on the board at `position`; the last pick undone; faces shuffled.
    void ToolReturnCard(Card* card, platform::Vector2 position);
    void ToolUndo(Card* card);
    void Shuffle();
    // The scripted picks of tutorial level 0 (cards 5, 8, 11, three faces, tapped 0.1 s later) and
    // level 1 (card 12 at once); other levels nothing.
    void GetCardsForTutorial(int level);

    // The cards on the board, in board order (lstCard).
    std::vector<Card*> lstCard() const;
    Card* CardOf(int id) const;

    void RemapReferences(const platform::CloneMap& map) override;

private:
    void ShowFace(Card* card);
    void ShowPickable();
    platform::Routine OnClickCardTutorial(platform::Ref<Card> card);
};

}  // namespace Game
