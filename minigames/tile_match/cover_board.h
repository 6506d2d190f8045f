// Game::CoverBoard: the rules of the tile-match board over one level's cover graph, without a
// scene: which faces are dealt, which cards can be picked, what a pick uncovers, and the booster
// tools (a card put back, the last pick undone, the faces shuffled). The board component (Cards)
// keeps one and shows it.
//
//   Game::CoverBoard board;
//   board.Build(model.LevelTutorial(0), model.listAllTypeCard, rules);   // faces dealt and shuffled
//   if (board.IsPickable(id)) { CoverBoard::Pick pick = board.PickCard(id); ... pick.uncovered ... }
//
// The root's children are the cards that can be picked. A pick takes the card from the root,
// lowers the count of each card it covered and puts the ones that count reached zero on the
// root. The board plays the level it is given (a copy: the graph changes with every pick).
// Random draws come from the caller's rules stream.
#pragma once

#include <map>
#include <vector>

#include "minigames/tile_match/level_scriptable_object.h"
#include "minigames/tile_match/tile_type.h"
#include "minigames/tile_match/type_card.h"
#include "platform/math/vector2.h"
#include "platform/random.h"

namespace Game {

class CoverBoard {
public:
    struct Pick {
        bool picked = false;         // false: the card was not pickable; nothing changed
        std::vector<int> uncovered;  // the cards this pick made pickable, in order
        bool cleared = false;        // no card can be picked any more
    };

    // The faces dealt to `nodeCount` cards: every type `rounds` triples (rounds = triples / types),
    // then one more triple for each of the first (triples mod types) types, in list order;
    // 3 x (nodeCount / 3) faces. Empty when there is no type.
    static std::vector<Type> DealFaces(size_t nodeCount, const std::vector<TypeCard>& types);

    // Plays `level`: faces dealt and put in a uniformly random order (face i to node i).
    void Build(LevelScriptableObject level, const std::vector<TypeCard>& types, platform::Random& random);

    bool IsPickable(int id) const;
    // The pick of a pickable card; a card that is not pickable (covered, on the tray) changes nothing.
    Pick PickCard(int id);
    // A card from the tray back on the board at `position`, pickable at once.
    void ReturnCard(int id, platform::Vector2 position);
    // Undoes the last pick of `id`: the cards it uncovered are taken back from the root (returned,
    // so they can be shown covered again), the cards it covers count it as a cover again, and it
    // goes back on the root. Nothing happens (empty, false) when `id` was not the last pick.
    std::vector<int> Undo(int id, bool* undone = nullptr);
    // The faces of the cards on the board, in board order, put in a random order and dealt again
    // to them; cards off the board keep theirs.
    void Shuffle(platform::Random& random);
    // The ids of the first tutorial's scripted picks: 5, 8 and 11, after as many shuffles as it
    // takes for their three faces to differ (at most `maxShuffles`; a level with fewer than three
    // faces keeps its deal). Empty when one of them is not on the board.
    std::vector<int> TutorialPicks(platform::Random& random, int maxShuffles = 1000);

    const LevelScriptableObject& Level() const { return level_; }
    const Node& Root() const { return level_.Root; }
    std::vector<int> PickableIds() const;
    // Cards lying on the board, in creation order (picked ones leave, returned ones come back last).
    const std::vector<int>& OnBoard() const { return onBoard_; }
    Type FaceOf(int id) const { return faces_.at(static_cast<size_t>(id)); }
    // The last picked card's node, until it is undone or another card is picked; null when none.
    const Node* SavedNode() const { return saveNode_.get(); }
    const std::vector<int>& LastUncovered() const { return nodeAddToRoot_; }
    // A card's place on the board: its node's position, or where it was put back.
    platform::Vector2 PositionOf(int id) const;

private:
    LevelScriptableObject level_;
    std::vector<Type> faces_;   // by id
    std::vector<int> onBoard_;  // lstCard
    std::vector<int> nodeAddToRoot_;
    // The last picked node itself: an undo puts back this node, not a copy, so the cards it
    // covers, and their counts, are the level's own.
    std::shared_ptr<Node> saveNode_;
    std::map<int, platform::Vector2> returnedAt_;
};

}  // namespace Game
