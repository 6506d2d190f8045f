/*
 * Keeps material properties in maps keyed by integer ids, which one process-wide table hands out
 * by name. Getters search without inserting, so reading an unset property returns its default and
 * leaves the material unchanged.
 */
#include "platform/render/material.h"

#include <mutex>
#include <unordered_map>

namespace platform::render {

Material::Material() : Material(kMainTex) {}

Material::Material(std::string_view mainTextureName)
    : colorId_(PropertyToID(kColor)), mainTextureId_(PropertyToID(mainTextureName)) {}

int Material::PropertyToID(std::string_view name) {
    static std::mutex lock;
    static std::unordered_map<std::string, int> ids;
    const std::scoped_lock guard(lock);
    // The new id is worked out before the insert, so ids run 1, 2, 3 and 0 is never given out; a
    // known name keeps its first id.
    return ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1).first->second;
}

Color Material::GetColor(int id) const {
    auto it = colors_.find(id);
    return it == colors_.end() ? Color(1, 1, 1, 1) : it->second;
}

float Material::GetFloat(int id) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? 0.0f : it->second;
}

Material::TexturePtr Material::GetTexture(int id) const {
    auto it = slots_.find(id);
    // A slot can exist with a null texture, when only its offset or scale was set.
    return it == slots_.end() ? nullptr : it->second.texture;
}

// Creates the slot with offset (0, 0) and scale (1, 1) if needed; an existing slot keeps both.
void Material::SetTexture(int id, TexturePtr texture) { slots_[id].texture = std::move(texture); }

Vector2 Material::GetTextureOffset(int id) const {
    auto it = slots_.find(id);
    return it == slots_.end() ? Vector2(0, 0) : it->second.offset;
}

Vector2 Material::GetTextureScale(int id) const {
    auto it = slots_.find(id);
    return it == slots_.end() ? Vector2(1, 1) : it->second.scale;
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = keywords_.find(keyword);
    if (it != keywords_.end()) keywords_.erase(it);
}

}  // namespace platform::render
