// Game::TrayRule: the rules of the tile-match tray, without a scene: where a picked card goes
// (beside the last card of its face), when three of one face vanish, the combo score, when the
// tray is full, and the four boosters with their limits by level kind. The controller
// (GameController) keeps one and animates what it decides.
//
//   Game::TrayRule tray;
//   TrayRule::Placed placed = tray.Place({id, face});   // End, Middle or Triple
//   if (placed.kind == TrayRule::Placement::Triple) ... later: tray.ScoreTriple();
//   if (tray.IsFull()) ... the game is lost
//
// Cards of one face always sit side by side, so a triple is the card and the two before it.
// The combo multiplier starts at 1 and rises by one per triple up to 4, never lowered in a game:
// triples score 3, 6, 9, 12, 12, ...
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "minigames/e_level_type.h"
#include "minigames/tile_match/tile_type.h"

namespace Game {

class TrayRule {
public:
    struct TrayCard {
        int id = 0;
        Type face = Type::a;
        bool operator==(const TrayCard&) const = default;
    };
    enum class Placement {
        End,     // appended after the cards (or after the last of its face, at the end)
        Middle,  // put after the last card of its face, before others: those slide right
        Triple,  // the third of its face: the three left the tray
    };
    struct Placed {
        Placement kind = Placement::End;
        int index = 0;                 // the tray place the card went to (Triple: last + 1)
        std::vector<TrayCard> triple;  // the three that vanish, left to right (Triple only)
    };

    static constexpr int kMaxCombo = 4;
    static constexpr int kTraySlots = 11;

    // ---- the tray ----
    std::vector<TrayCard> tray;  // left to right
    int maxCardOnBar = 7;
    int indexUndo = 0;  // tray place of the last card put there
    bool isUndo = false;
    // ---- the score ----
    int score = 0;
    int comboPlus = 1;
    int x2 = 0, x3 = 0, x4 = 0;  // triples scored at multiplier 1, 2, and 3 or more
    // ---- the boosters ----
    ELevelType levelType = ELevelType::Level_Easy;
    std::array<int, kBoosterCount> rankBooster{};       // ranked levels: 1 = granted, unused
    std::array<int, kBoosterCount> adventureBooster{};  // adventure levels: uses left
    int type0 = 0, type1 = 0, type2 = 0, type3 = 0;     // uses of remove, undo, shuffle, slot
    int indexRemove = 0;                                // 0 or 3: the return spots of the next remove

    // Puts a picked card on the tray.
    Placed Place(TrayCard card);
    bool IsFull() const { return static_cast<int>(tray.size()) >= maxCardOnBar; }
    // The points of one triple at the current multiplier, then the multiplier rises.
    void ScoreTriple();

    // Whether the booster's button may act in this level kind (adventure: a use left; ranked:
    // granted and not used; other kinds: always).
    bool MayUse(Booster booster) const;
    // Uses up one use of the booster (what a use costs in this level kind).
    void Consume(Booster booster);
    // A booster granted: slot acts at once elsewhere; the others add one use (ranked or adventure).
    void Claim(Booster booster);

    // The slot booster: one more tray place, up to the kTraySlots places the tray has; false when
    // the tray has no place left (nothing changes then).
    bool AddSlot();
    // The remove booster: up to three cards from the left end leave the tray, with the return
    // spots they go to (ranked: 0, 1, 2; other kinds 0, 1, 2 and 3, 4, 5 in turn). No undo after
    // it. Empty (and no use counted) when the tray is empty.
    struct Removed {
        std::vector<TrayCard> cards;
        std::vector<int> spots;
    };
    Removed Remove();
    // The undo booster: the last card put on the tray leaves it, when an undo is possible (a
    // card was put there since the last triple or remove); false otherwise.
    bool Undo(TrayCard& card);
    // The shuffle booster's count.
    void CountShuffle() { ++type2; }
};

}  // namespace Game
