// Game::LevelScriptableObject: one tile-match level: its cover graph and the bounds of its cards.
//
// Root is a virtual node whose children are the cards nothing covers at the start; Nodes holds
// every card place, index = Id. What the board relies on (TileMatchLevelLoader checks it): the
// node count is a multiple of 3; a node's Id is its index; a node reachable from the root has
// ParentCount equal to the number of nodes listing it among their children; the root's children
// have no covering node; the graph has no cycle.
//
// The board changes the graph of the level it plays, so it plays a Copy and the shipped level
// stays as it was loaded.
#pragma once

#include <memory>
#include <vector>

#include "minigames/tile_match/node.h"
#include "platform/math/rect.h"

namespace Game {

struct LevelScriptableObject {
    Node Root;
    std::vector<std::shared_ptr<Node>> Nodes;
    platform::Rect rect;  // bounds of the card positions, in board units

    // A fresh graph of the same shape: new nodes with the same fields, shared where this level
    // shares them; nothing is shared with this level.
    LevelScriptableObject Copy() const;
};

}  // namespace Game
