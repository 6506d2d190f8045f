/*
 * Copies a level's cover graph in two passes: first the plain fields of each node, then the child
 * links, which are looked up by id among the new nodes.
 */
#include "minigames/tile_match/level_scriptable_object.h"

#include <stdexcept>
#include <string>

namespace Game {

LevelScriptableObject LevelScriptableObject::Copy() const {
    LevelScriptableObject copy;
    copy.rect = rect;
    copy.Root.Id = Root.Id;
    copy.Root.Position = Root.Position;
    copy.Root.ParentCount = Root.ParentCount;
    copy.Nodes.reserve(Nodes.size());
    for (const std::shared_ptr<Node>& node : Nodes) {
        auto made = std::make_shared<Node>();
        made->Id = node->Id;
        made->Position = node->Position;
        made->ParentCount = node->ParentCount;
        copy.Nodes.push_back(std::move(made));
    }
    // Children are linked by id, so a node shared by two covers stays one node in the copy.
    auto byId = [&](const std::shared_ptr<Node>& child) {
        // With 6 nodes the ids 0 to 5 pass, and -1 or 6 throws. The sign is tested first because a
        // negative id cast to size_t becomes a huge number.
        if (child->Id < 0 || static_cast<size_t>(child->Id) >= copy.Nodes.size())
            throw std::logic_error("LevelScriptableObject::Copy: node id " + std::to_string(child->Id) +
                                   " is not an index of Nodes; load levels through TileMatchLevelLoader");
        return copy.Nodes[static_cast<size_t>(child->Id)];
    };
    // Runs after all nodes are made, since a child may stand later in Nodes than its parent.
    for (size_t i = 0; i < Nodes.size(); ++i)
        for (const std::shared_ptr<Node>& child : Nodes[i]->Childrens)
            copy.Nodes[i]->Childrens.push_back(byId(child));
    for (const std::shared_ptr<Node>& child : Root.Childrens) copy.Root.Childrens.push_back(byId(child));
    return copy;
}

}  // namespace Game
