/*
 * Copies out raw root pointers that the scene still owns.
 */
#include "platform/scene.h"

#include "platform/game_object.h"

namespace platform {

// Defined here because destroying the roots needs the complete GameObject type, which the header
// only declares.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& root : roots_) out.push_back(root.get());
    return out;
}

}  // namespace platform
