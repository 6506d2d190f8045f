/*
 * Fills a name-to-sprite map from resource paths and answers lookups from it. An unknown path or
 * name is only logged, while a clashing name throws.
 */
#include "framework/quarn_engine/ultis/atlas_loader.h"

#include <set>
#include <stdexcept>

#include "platform/log.h"

namespace QuarnEngine::Ultis {

// A path without sprites leaves an empty loader; a clashing name throws out of the constructor.
AtlasLoader::AtlasLoader(const std::string& path) { loadSprite(path); }

void AtlasLoader::loadSprite(const std::string& path) {
    const auto sprites = platform::ui::SpriteLibrary::LoadAll(path);
    if (sprites.empty()) {
        platform::Log::Error("The Provided Base-Atlas Sprite `" + path + "` does not exist!");
        return;
    }
    // Checked before anything is added, so a refused path leaves the loader as it was.
    std::set<std::string> names;
    // `names` catches twins within this path, spriteDic.count clashes with earlier loads; the
    // emplace below would silently drop either.
    for (const auto& sprite : sprites) {
        if (!names.insert(sprite->Name()).second || spriteDic.count(sprite->Name()))
            throw std::invalid_argument("AtlasLoader: the sprite name '" + sprite->Name() + "' of '" + path + "' is loaded already");
    }
    for (const auto& sprite : sprites) spriteDic.emplace(sprite->Name(), sprite);
}

std::shared_ptr<const platform::ui::Sprite> AtlasLoader::getAtlas(const std::string& name) const {
    if (auto it = spriteDic.find(name); it != spriteDic.end()) return it->second;
    platform::Log::Error("The Provided atlas `" + name + "` does not exist!");
    return nullptr;
}

}  // namespace QuarnEngine::Ultis
