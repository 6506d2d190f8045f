/*
 * Reads a material float without adding missing names to the map.
 */
#include "battle/world_sprite.h"

float WorldSprite::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}
