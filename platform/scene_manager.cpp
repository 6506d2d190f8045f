#include "platform/scene_manager.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>("Empty", -1)),
      kept_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

SceneManager::~SceneManager() = default;

int SceneManager::Register(std::string name, Builder builder) {
    const int existing = BuildIndexOf(name);
    if (existing >= 0) {
        entries_[static_cast<std::size_t>(existing)].builder = std::move(builder);
        return existing;
    }
    entries_.push_back({std::move(name), std::move(builder)});
    return static_cast<int>(entries_.size()) - 1;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name) return static_cast<int>(i);
    return -1;
}

bool SceneManager::LoadScene(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("LoadScene: no scene named '" + std::string(name) + "' is registered");
        return false;
    }
    return LoadScene(index);
}

bool SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= entries_.size()) {
        Log::Error("LoadScene: no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    // During a frame the switch waits for the frame's end, so no list being walked loses objects.
    if (engine_.InFrame() || switching_)
        deferredLoad_ = buildIndex;
    else
        SwitchTo(buildIndex);
    return true;
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        AsyncOperation op = AsyncOperation::Create();
        Log::Error("LoadSceneAsync: no scene named '" + std::string(name) + "' is registered");
        op.Fail("no scene named '" + std::string(name) + "'");
        return op;
    }
    return LoadSceneAsync(index);
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex) {
    AsyncOperation op = AsyncOperation::Create();
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= entries_.size()) {
        Log::Error("LoadSceneAsync: no scene with build index " + std::to_string(buildIndex));
        op.Fail("no scene with build index " + std::to_string(buildIndex));
        return op;
    }
    asyncLoads_.push_back({buildIndex, op, 0});
    return op;
}

void SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    if (listener) loadedListeners_.push_back(std::move(listener));
}

int SceneManager::FramesFor(LoadPriority priority) {
    switch (priority) {
        case LoadPriority::High:
            return 1;
        case LoadPriority::Normal:
            return 3;
        case LoadPriority::BelowNormal:
            return 6;
        case LoadPriority::Low:
            return 10;
    }
    return 3;
}

void SceneManager::AdvanceAsyncLoads() {
    if (asyncLoads_.empty()) return;
    // One load moves per frame, the oldest first; the priority is read each frame, so raising it
    // speeds up a load in progress.
    AsyncLoad& load = asyncLoads_.front();
    const int frames = FramesFor(priority_);
    if (load.framesDone < frames) {
        ++load.framesDone;
        load.operation.SetProgress(0.9f * static_cast<float>(std::min(load.framesDone, frames)) /
                                   static_cast<float>(frames));
        if (load.framesDone >= frames) load.operation.SetProgress(0.9f);
        return;
    }
    if (!load.operation.AllowSceneActivation()) return;  // stays at 0.9 until allowed
    AsyncLoad done = std::move(load);
    asyncLoads_.erase(asyncLoads_.begin());
    SwitchTo(done.buildIndex);
    done.operation.Complete();
}

void SceneManager::RunDeferredLoad() {
    if (deferredLoad_ < 0) return;
    const int index = std::exchange(deferredLoad_, -1);
    SwitchTo(index);
}

void SceneManager::SwitchTo(int buildIndex) {
    const Entry& entry = entries_[static_cast<std::size_t>(buildIndex)];
    switching_ = true;
    // The old scene goes first, whole: every object but the kept ones, OnDisable/OnDestroy, Refs missing.
    std::unique_ptr<Scene> old = std::move(active_);
    old->loaded_ = false;
    active_ = std::make_unique<Scene>(entry.name, buildIndex);
    for (std::size_t i = 0; i < old->roots_.size(); ++i) engine_.TearDown(*old->roots_[i]);
    old->roots_.clear();
    {
        // Every object of the new scene is awoken after the builder has made them all.
        Engine::ConstructionScope scope(engine_);
        if (entry.builder) entry.builder(*active_);
    }
    switching_ = false;
    for (auto& listener : loadedListeners_) listener(*active_);
    // A load asked for by the builder or an Awake outside a frame follows now; inside a frame it
    // waits for the frame's end like any other.
    if (!engine_.InFrame()) RunDeferredLoad();
}

void SceneManager::UnloadAll() {
    // OnDestroy may create objects (a singleton accessed while shutting down): a few rounds take those.
    for (int round = 0; round < 4; ++round) {
        for (Scene* scene : {active_.get(), kept_.get()}) {
            for (std::size_t i = 0; i < scene->roots_.size(); ++i) engine_.TearDown(*scene->roots_[i]);
            scene->roots_.clear();
        }
        if (active_->roots_.empty() && kept_->roots_.empty()) break;
    }
    asyncLoads_.clear();
    deferredLoad_ = -1;
}

}  // namespace platform
