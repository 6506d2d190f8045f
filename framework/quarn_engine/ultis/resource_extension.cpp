/*
 * Loads the whole path through SpriteLibrary on each call and scans it in order, so with duplicate
 * names the earliest sprite wins and nothing is cached here.
 */
#include "framework/quarn_engine/ultis/resource_extension.h"

#include <stdexcept>

namespace QuarnEngine::Ultis {

std::shared_ptr<const platform::ui::Sprite> ResourceExtension::LoadAtlas(const std::string& atlas, const std::string& spritename) {
    for (auto& sprite : platform::ui::SpriteLibrary::LoadAll(atlas))
        if (sprite->Name() == spritename) return sprite;
    throw std::invalid_argument("no sprite named '" + spritename + "' at the resource path '" + atlas + "'");
}

}  // namespace QuarnEngine::Ultis
