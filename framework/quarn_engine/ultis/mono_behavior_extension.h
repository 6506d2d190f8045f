// QuarnEngine::Ultis::MonoBehaviorExtension: every behaviour of the loaded scenes, collected once
// and kept (also across scene loads) until changeScene drops the cache.
//
//   for (platform::Component* c : MonoBehaviorExtension::Monos()) ...
//   auto cards = MonoBehaviorExtension::FindObjectsOfTypeAll<CardView>();   // inactive ones too
#pragma once

#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/object.h"
#include "platform/scene.h"

namespace QuarnEngine::Ultis {

class MonoBehaviorExtension {
public:
    // The cached list; collected on first read. Entries destroyed since stay as dead references.
    static const std::vector<platform::Ref<platform::Component>>& Monos() {
        if (!listMono) {
            listMono.emplace();
            for (platform::Component* c : FindObjectsOfTypeAll<platform::Component>()) listMono->emplace_back(c);
        }
        return *listMono;
    }
    static void changeScene() { listMono.reset(); }

    // Every T of the loaded scenes, inactive ones included: scenes in order (the active scene, then
    // the objects kept across loads), roots in scene order, each subtree depth first.
    template <class T>
    static std::vector<T*> FindObjectsOfTypeAll() {
        std::vector<T*> found;
        platform::SceneManager& scenes = platform::Engine::Current().Scenes();
        for (platform::Scene* scene : {&scenes.ActiveScene(), &scenes.KeptScene()}) {
            if (!scene->IsLoaded()) continue;
            for (platform::GameObject* root : scene->GetRootGameObjects())
                for (T* c : root->GetComponentsInChildren<T>(true)) found.push_back(c);
        }
        return found;
    }

private:
    static inline std::optional<std::vector<platform::Ref<platform::Component>>> listMono;
};

}  // namespace QuarnEngine::Ultis
