/*
 * Helpers that list component types and their names, destroy or relayer children, and pick an
 * inactive object from a list. DestroyAllChildren asks only for the direct children, while
 * SetLayerRecursively starts at the object itself and descends the whole tree.
 */
#include "framework/quarn_engine/ultis/game_object_extensions.h"

#include "platform/type_name.h"

namespace QuarnEngine::Ultis {

std::vector<const std::type_info*> GameObjectExtensions::getAllComponentStringType(const platform::GameObject* gObj) {
    std::vector<const std::type_info*> types;
    if (!gObj) return types;
    // Component is polymorphic, so typeid on the reference gives the runtime class; a type held
    // twice is listed twice.
    for (std::size_t i = 0; i < gObj->ComponentCount(); ++i) types.push_back(&typeid(gObj->ComponentAt(i)));
    return types;
}

std::vector<std::string> GameObjectExtensions::convertStrings(const std::vector<const std::type_info*>& v) {
    std::vector<std::string> names;
    names.reserve(v.size());
    // A null type becomes an empty string, which keeps names[i] matched to v[i].
    for (const std::type_info* type : v) names.push_back(type ? platform::FullTypeName(*type) : std::string());
    return names;
}

void GameObjectExtensions::DestroyAllChildren(platform::GameObject& go) {
    for (std::size_t i = 0; i < go.ChildCount(); ++i) {
        platform::GameObject& child = go.ChildAt(i);
        if (&child != &go) platform::Destroy(&child);
    }
}

platform::GameObject* GameObjectExtensions::findInActiveObject(const std::vector<platform::GameObject*>& pList) {
    for (platform::GameObject* object : pList)
        if (object && !object->ActiveSelf()) return object;
    return nullptr;
}

void GameObjectExtensions::SetLayerRecursively(platform::GameObject& obj, int layer) {
    obj.SetLayer(layer);
    for (std::size_t i = 0; i < obj.ChildCount(); ++i) SetLayerRecursively(obj.ChildAt(i), layer);
}

}  // namespace QuarnEngine::Ultis
