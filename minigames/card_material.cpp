/*
 * Hands out property ids and finds textures by them: the first new name gets 1, the next 2, and a
 * mutex guards the shared table.
 */
#include "minigames/card_material.h"

#include <mutex>
#include <string>

int CardMaterial::PropertyToID(std::string_view name) {
    static std::mutex lock;
    static std::unordered_map<std::string, int> ids;
    const std::scoped_lock guard(lock);
    // For a known name try_emplace keeps the stored id; size() + 1 takes effect only for a new
    // one.
    return ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1).first->second;
}

CardMaterial::TexturePtr CardMaterial::GetTexture(int propertyId) const {
    auto it = textures_.find(propertyId);
    return it == textures_.end() ? nullptr : it->second;
}
