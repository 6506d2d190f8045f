/*
 * Stores named offsets and floats in two maps; reading an unset name gives zero and adds no entry.
 */
#include "framework/effects/decor/decor_material.h"

namespace Tolm {

platform::Vector2 DecorMaterial::GetTextureOffset(std::string_view name) const {
    // The map's std::less<> comparator lets find take the string_view without building a
    // std::string.
    auto it = offsets_.find(name);
    return it == offsets_.end() ? platform::Vector2() : it->second;
}

void DecorMaterial::SetTextureOffset(std::string_view name, platform::Vector2 offset) {
    offsets_.insert_or_assign(std::string(name), offset);
}

float DecorMaterial::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void DecorMaterial::SetFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }

}  // namespace Tolm
