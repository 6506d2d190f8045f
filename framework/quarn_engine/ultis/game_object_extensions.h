// QuarnEngine::Ultis: helpers on scene objects and their components.
//
//   auto* health = GameObjectUltis::GetOrAddComponent<Health>(*enemy);
//   auto* hud = GameObjectExtensions::GetComponentInParents<Hud>(object, /*includeSelf=*/false);
//   auto clickables = GameObjectExtensions::GetInterfacesInChildren<IClickable>(*panel);
//   GameObjectExtensions::DestroyAllChildren(*list);        // removed at the end of the frame
//   GameObjectExtensions::SetLayerRecursively(*card, 5);
//
// Interface look-ups take an abstract class: a polymorphic type that is not abstract is refused at
// run time with "Specified type is not an interface!", before the object is looked at.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/transform.h"

namespace QuarnEngine::Ultis {

class GameObjectUltis {
public:
    // This platform has no editor; the tools that ask treat every build as one.
    static bool IsEditor() { return true; }
    template <class T>
    static T* GetOrAddComponent(platform::GameObject& object) {
        if (T* found = object.GetComponent<T>(); found && !platform::IsMissingOrDestroyed(found)) return found;
        return object.AddComponent<T>();
    }
};

class GameObjectExtensions {
public:
    static constexpr const char* kNotAnInterface = "Specified type is not an interface!";

    template <class T>
    static T* GetComponentInParents(platform::GameObject* pObject, bool includeSelf) {
        if (!pObject) return nullptr;
        if (includeSelf)
            if (T* own = Live(pObject->GetComponent<T>())) return own;
        for (platform::GameObject* up = pObject->Parent(); up; up = up->Parent())
            if (T* found = Live(up->GetComponent<T>())) return found;
        return nullptr;
    }

    template <class T>
    static bool IsDestroyed(const T* object) {
        return platform::IsMissingOrDestroyed(object);
    }

    // The runtime type of each component, in component order; empty for no object.
    static std::vector<const std::type_info*> getAllComponentStringType(const platform::GameObject* gObj);
    static std::vector<std::string> convertStrings(const std::vector<const std::type_info*>& v);

    template <class T>
    static std::vector<T*> GetInterfaces(const platform::GameObject& gObj) {
        RequireInterface<T>();
        std::vector<T*> found;
        Collect<T>(gObj, found);
        return found;
    }
    // Over the object and its descendants that are active; inactive ones are skipped.
    template <class T>
    static std::vector<T*> GetInterfacesInChildren(const platform::GameObject& gObj) {
        RequireInterface<T>();
        std::vector<T*> found;
        CollectActive<T>(gObj, found);
        return found;
    }
    template <class T>
    static T* GetInterface(const platform::GameObject& gObj) {
        auto all = GetInterfaces<T>(gObj);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    static T* GetInterfaceInChildren(const platform::GameObject& gObj) {
        auto all = GetInterfacesInChildren<T>(gObj);
        return all.empty() ? nullptr : all.front();
    }

    // Hands every direct child to deferred destruction; `go` and its components stay.
    static void DestroyAllChildren(platform::GameObject& go);
    // The first object whose own active flag is off.
    static platform::GameObject* findInActiveObject(const std::vector<platform::GameObject*>& pList);

    // From the last item to the first: removes what matchClean accepts, returns the first that match
    // accepts (items before it are not visited).
    template <class T>
    static T FindAndClean(std::vector<T>& v, const std::function<bool(const T&)>& match,
                          const std::function<bool(const T&)>& matchClean) {
        for (std::size_t i = v.size(); i-- > 0;) {
            if (matchClean(v[i])) {
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (match(v[i])) {
                return v[i];
            }
        }
        return T{};
    }

    // The object's layer, then each descendant's, depth first in child order.
    static void SetLayerRecursively(platform::GameObject& obj, int layer);

private:
    template <class T>
    static T* Live(T* component) {
        return platform::IsMissingOrDestroyed(component) ? nullptr : component;
    }
    template <class T>
    static void RequireInterface() {
        static_assert(std::is_polymorphic_v<T>, "interface look-ups take a class with virtual operations");
        if constexpr (!std::is_abstract_v<T>) throw std::logic_error(kNotAnInterface);
    }
    template <class T>
    static void Collect(const platform::GameObject& object, std::vector<T*>& out) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
            if (auto* as = dynamic_cast<T*>(&object.ComponentAt(i))) out.push_back(as);
    }
    template <class T>
    static void CollectActive(const platform::GameObject& object, std::vector<T*>& out) {
        if (!object.ActiveInHierarchy()) return;
        Collect<T>(object, out);
        for (std::size_t i = 0; i < object.ChildCount(); ++i) CollectActive<T>(object.ChildAt(i), out);
    }
};

}  // namespace QuarnEngine::Ultis
