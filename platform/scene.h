#pragma once
// Scene: one loaded scene: its name, build index and root objects, in creation order.
//
// The engine holds the active scene (replaced by every scene load) and the scene of objects kept
// across loads (DontDestroyOnLoad). A Scene is owned by the SceneManager; objects are owned by their
// scene's roots.

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // Registration index of the scene; -1 for the kept-objects scene and the empty start-up scene.
    int BuildIndex() const { return buildIndex_; }
    // False once the scene was replaced by a load.
    bool IsLoaded() const { return loaded_; }

    std::size_t RootCount() const { return roots_.size(); }
    GameObject& RootAt(std::size_t index) const { return *roots_[index]; }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;
    friend class SceneManager;

    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform
