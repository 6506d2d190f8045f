// Game::Node: one card place of a tile-match level, in the level's cover graph. A node's
// Childrens are the cards it covers; ParentCount is how many cards still cover it. A node covered
// by several cards is listed among the children of each of them, as one shared node, so lowering
// its count through one cover is seen through the others.
#pragma once

#include <memory>
#include <vector>

#include "platform/math/vector2.h"

namespace Game {

struct Node {
    int Id = 0;                    // equal to the node's index in the level's Nodes
    platform::Vector2 Position{};  // the card's local position on the board
    int ParentCount = 0;
    std::vector<std::shared_ptr<Node>> Childrens;

    // A deep copy: the same Id, Position and ParentCount, and a clone of every child, in order (a
    // child shared by two nodes is copied under each; the copy shares nothing with this node).
    Node Clone() const;
};

}  // namespace Game
