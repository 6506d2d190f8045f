#pragma once
// SceneManager: scenes registered by name (their build index is the registration order) with a
// builder that creates the scene's objects, and loading them.
//
//     engine.Scenes().Register("Splash", [](Scene&) { GameObject::Create("Splash")->AddComponent<Splash>(); });
//     engine.Scenes().LoadScene("Splash");
//     AsyncOperation op = engine.Scenes().LoadSceneAsync(1);   // in a routine: co_yield op;
//
// A load replaces the active scene: every object of the old scene is destroyed (OnDisable, OnDestroy;
// Refs to them test missing), except objects kept with DontDestroyOnLoad. The builder then runs with
// the new scene active, and after it every new object is awoken (Awake, OnEnable) before any Start.
// Called outside a frame the load happens at once; called during a frame (from a component, a
// routine) it happens at the end of that frame, after the deferred destroys.
//
// An asynchronous load advances once a frame (in the frame's start step): progress runs from 0 to
// 0.9 over a number of frames set by the background loading priority (High 1 frame, Normal 3,
// BelowNormal 6, Low 10), then, when AllowSceneActivation is true, the scene is switched as by
// LoadScene, progress becomes 1 and the operation is done. An unknown scene fails the operation at
// once (and LoadScene returns false); neither ever throws.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async_operation.h"
#include "platform/scene.h"

namespace platform {

class Engine;

enum class LoadPriority { Low, BelowNormal, Normal, High };

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Registers a scene; returns its build index. A second registration of a name replaces the
    // builder and keeps the index.
    int Register(std::string name, Builder builder);
    std::size_t SceneCountInBuildSettings() const { return entries_.size(); }
    // -1 when the name is not registered.
    int BuildIndexOf(std::string_view name) const;

    // Loads and switches at once (or at the end of the current frame); false when unknown.
    bool LoadScene(std::string_view name);
    bool LoadScene(int buildIndex);
    AsyncOperation LoadSceneAsync(std::string_view name);
    AsyncOperation LoadSceneAsync(int buildIndex);

    Scene& ActiveScene() const { return *active_; }
    // The scene of objects kept across loads.
    Scene& KeptScene() const { return *kept_; }

    LoadPriority BackgroundLoadingPriority() const { return priority_; }
    void SetBackgroundLoadingPriority(LoadPriority priority) { priority_ = priority; }

    // Called after a scene has been switched to and its objects awoken.
    void AddSceneLoadedListener(std::function<void(Scene&)> listener);

private:
    friend class Engine;
    struct Entry {
        std::string name;
        Builder builder;
    };
    struct AsyncLoad {
        int buildIndex;
        AsyncOperation operation;
        int framesDone = 0;
    };

    // Engine's frame points.
    void AdvanceAsyncLoads();       // frame start
    void RunDeferredLoad();         // frame end
    void SwitchTo(int buildIndex);  // does the load
    void UnloadAll();               // engine shutdown
    static int FramesFor(LoadPriority priority);

    Engine& engine_;
    std::vector<Entry> entries_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> kept_;
    std::vector<AsyncLoad> asyncLoads_;
    std::vector<std::function<void(Scene&)>> loadedListeners_;
    int deferredLoad_ = -1;
    bool switching_ = false;  // a load asked for while a scene is being built waits for it to finish
    LoadPriority priority_ = LoadPriority::Normal;
};

}  // namespace platform
