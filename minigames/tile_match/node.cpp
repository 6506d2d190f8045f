/*
 * Copies a node and, by recursion, everything below it, which ends only when the links hold no
 * cycle.
 */
#include "minigames/tile_match/node.h"

namespace Game {

Node Node::Clone() const {
    Node copy;
    copy.Id = Id;
    copy.Position = Position;
    copy.ParentCount = ParentCount;
    copy.Childrens.reserve(Childrens.size());
    for (const std::shared_ptr<Node>& child : Childrens)
        copy.Childrens.push_back(std::make_shared<Node>(child->Clone()));
    return copy;
}

}  // namespace Game
