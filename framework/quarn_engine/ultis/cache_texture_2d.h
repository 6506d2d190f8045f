// QuarnEngine::Ultis::CacheTexture2D: textures kept in the order added and found by name (the
// first added wins when two share a name).
//
//   CacheTexture2D cache;
//   cache.addTexture(portrait);                 // portrait->Name() == "hero"
//   auto hero = cache.getTextureByName("hero");
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/texture.h"

namespace QuarnEngine::Ultis {

class CacheTexture2D {
public:
    // Appends the texture (a name may be added twice; a null texture is ignored).
    void addTexture(std::shared_ptr<const platform::Texture> pTexture) {
        if (pTexture) _cacheTexture.push_back(std::move(pTexture));
    }
    // The first texture added under `pName`, or none.
    std::shared_ptr<const platform::Texture> getTextureByName(const std::string& pName) const {
        for (const auto& texture : _cacheTexture)
            if (texture->Name() == pName) return texture;
        return nullptr;
    }

private:
    std::vector<std::shared_ptr<const platform::Texture>> _cacheTexture;
};

}  // namespace QuarnEngine::Ultis
