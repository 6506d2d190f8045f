// QuarnEngine::Ultis::ResourceExtension: one sprite of a shipped sprite sheet or folder.
//
//   auto gem = ResourceExtension::LoadAtlas("ui/icons", "gem");   // throws when there is none
#pragma once

#include <memory>
#include <string>

#include "platform/ui/sprite.h"

namespace QuarnEngine::Ultis {

class ResourceExtension {
public:
    // The first sprite named `spritename` among every sprite at the resource path `atlas` (see
    // platform::ui::SpriteLibrary::LoadAll). std::invalid_argument when there is none, also when
    // the path holds nothing.
    static std::shared_ptr<const platform::ui::Sprite> LoadAtlas(const std::string& atlas, const std::string& spritename);
};

}  // namespace QuarnEngine::Ultis
