#ifndef PLATFORM_COMPONENT_CAST_H
#define PLATFORM_COMPONENT_CAST_H
// ComponentCast<T>(component): dynamic_cast<T*>, remembered per dynamic type.
//
// The scene's walks (GetComponent, FindObjectsOfType, the canvas walk, event delivery) ask the same
// few questions of the same few hundred component types many thousand times a frame, and a failed
// dynamic_cast compares type names all the way up the hierarchy. Without virtual inheritance (none
// of the engine's or game's components use it) a type's T part sits at one fixed offset from its
// Component part, so the first answer for a type holds for every object of that type. Debug builds
// check each remembered answer against dynamic_cast.

#include <cassert>
#include <cstddef>
#include <limits>
#include <typeinfo>
#include <unordered_map>

#include "platform/component.h"

namespace platform {

template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    // Offset of the T part from the Component part; kNone when the type is not a T.
    constexpr std::ptrdiff_t kNone = std::numeric_limits<std::ptrdiff_t>::min();
    thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*component);
    auto found = offsets.find(type);
    if (found == offsets.end()) {
        T* cast = dynamic_cast<T*>(component);
        const std::ptrdiff_t offset =
            cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component) : kNone;
        found = offsets.emplace(type, offset).first;
    }
    T* result = found->second == kNone
                    ? nullptr
                    : reinterpret_cast<T*>(reinterpret_cast<char*>(component) + found->second);
    assert(result == dynamic_cast<T*>(component));
    return result;
}

template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<T>(const_cast<Component*>(component));
}

}  // namespace platform

#endif
