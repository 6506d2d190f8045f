// QuarnEngine::Ultis::AtlasLoader: the sprites of shipped sprite sheets by name. Each loaded path
// adds its sprites under their own names; a name may be added once.
//
//   AtlasLoader icons("ui/icons");
//   auto gem = icons.getAtlas("gem");    // none, and an error in the log, for an unknown name
#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/ui/sprite.h"

namespace QuarnEngine::Ultis {

class AtlasLoader {
public:
    AtlasLoader() = default;
    // Loads `path` at once (loadSprite).
    explicit AtlasLoader(const std::string& path);

    // Adds every sprite at the resource path (platform::ui::SpriteLibrary::LoadAll). When there is
    // none, logs the error "The Provided Base-Atlas Sprite `<path>` does not exist!". Two sprites of
    // the path sharing a name, or a name already loaded, is std::invalid_argument, and then none of
    // the path's sprites is added.
    void loadSprite(const std::string& path);
    // The sprite loaded under `name`; none, with the logged error "The Provided atlas `<name>` does
    // not exist!", when there is none.
    std::shared_ptr<const platform::ui::Sprite> getAtlas(const std::string& name) const;
    // How many sprites are loaded.
    int atlasCount() const { return static_cast<int>(spriteDic.size()); }

private:
    std::map<std::string, std::shared_ptr<const platform::ui::Sprite>> spriteDic;
};

}  // namespace QuarnEngine::Ultis
