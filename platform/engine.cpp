#include "platform/engine.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#include "platform/fake_clock.h"
#include "platform/hierarchy_version.h"
#include "platform/internal/engine_entries.h"
#include "platform/log.h"
#include "platform/memory_settings_store.h"
#include "platform/prefs.h"
#include "platform/transform.h"

namespace platform {

Engine* Engine::current_ = nullptr;

Engine::Engine() : Engine(Options{}) {}

Engine::Registration::Registration(Engine* engine) {
    // Checked in every build: a second engine would take over every singleton, event and store
    // of the first, and no build can go on sanely from there.
    if (current_ != nullptr) {
        Log::Error("Engine: only one engine at a time; destroy the previous one first");
        std::abort();
    }
    current_ = engine;
}

Engine::Engine(Options options)
    : registration_(this),
      settings_(options.settings ? std::move(options.settings) : std::make_unique<MemorySettingsStore>()),
      random_(options.seed),
      clock_(options.clock ? std::move(options.clock) : std::make_unique<FakeClock>()),
      scenes_(*this),
      templates_(*this) {
    previousPrefs_ = Prefs::Bind(settings_.get());
    BumpHierarchyVersion();
}

Engine::~Engine() {
    assert(!inFrame_ && "Engine destroyed during its own Step");
    shuttingDown_ = true;
    BumpHierarchyVersion();
    scenes_.UnloadAll();
    // Whatever survived (routines of objects freed above are already gone) is dropped now.
    for (auto& entry : routines_) {
        entry->dead = true;
        entry->nested.clear();
        entry->root = Routine();
    }
    routines_.clear();
    delayedCalls_.clear();
    settings_->CommitPending();
    Prefs::Bind(previousPrefs_);
    // Later hooks first: code registered later may depend on code registered earlier.
    for (auto it = shutdownHooks_.rbegin(); it != shutdownHooks_.rend(); ++it) internal::Guarded("a shutdown hook", *it);
    current_ = nullptr;
}

Engine& Engine::Current() {
    assert(current_ != nullptr && "Engine::Current: no engine exists; create a platform::Engine first");
    return *current_;
}

Engine* Engine::CurrentOrNull() { return current_; }

// ---------------------------------------------------------------------------------------------------
// One frame, in order. Every other part of the engine and the subsystems that join through frame hooks
// rely on this order; code that depends on a position says so where it does.
//
//  1. Time advances (the one place the time scale is applied), then Input hooks: first, so every later
//     step of the frame sees this frame's taps and keys.
//  2. Pending loads and creation: asynchronous scene loads advance (and may switch the scene),
//     asynchronous instantiations complete, then Start runs for every component enabled since the last
//     frame. Start therefore always comes before a component's first fixed or per-frame step, and
//     objects that arrived by a load take part in this frame.
//  3. Fixed steps: zero or more, one per whole fixed delta of scaled time (none at time scale 0):
//     FixedUpdate, then FixedStep hooks (physics simulates after the behaviours pushed it). Before
//     Update so Update sees the physics state of this frame.
//  4. Update, then Update hooks: tweens move after the behaviours that started them this frame.
//  5. Routines, then delayed calls: after Update, so a resumed routine or a due call sees this frame's
//     state; what either starts waits for the next frame (the passes skip what they add).
//  6. LateUpdate, then LateUpdate hooks: after everything has moved (cameras follow, late tweens).
//  7. Render hooks: the frame's final state is drawn (and audio mixed).
//  8. End-of-frame routines, then EndOfFrame hooks: after rendering, on the finished frame.
//  9. Deferred destroys (undelayed ones and delayed ones that came due): removal happens only here, so
//     nothing disappears while a list is walked; then a scene load asked for during the frame.
// 10. Stored-settings flush: after every write of the frame, so a killed process loses at most the
//     frame that was running.
// ---------------------------------------------------------------------------------------------------
void Engine::Step(double realDeltaSeconds) {
    assert(!inFrame_ && "Engine::Step is not re-entrant: schedule the work (a routine, Invoke) instead");
    if (inFrame_) return;
    inFrame_ = true;

    time_.Advance(FrameTime::ToTicks(realDeltaSeconds));  // 1
    RunHooks(FramePhase::Input);

    scenes_.AdvanceAsyncLoads();  // 2
    templates_.AdvanceAsyncLoads();
    RunStarts();

    while (time_.BeginFixedStep()) {  // 3
        RunStepList(fixedUpdate_, &Component::fixedUpdateIndex_, Component::kUnusedFixedUpdate,
                    &Component::FixedUpdate);
        RunHooks(FramePhase::FixedStep);
        time_.EndFixedStep();
    }

    RunStepList(update_, &Component::updateIndex_, Component::kUnusedUpdate, &Component::Update);  // 4
    RunHooks(FramePhase::Update);

    RunRoutines(false);  // 5
    RunDelayedCalls();

    RunStepList(lateUpdate_, &Component::lateUpdateIndex_, Component::kUnusedLateUpdate,  // 6
                &Component::LateUpdate);
    RunHooks(FramePhase::LateUpdate);

    RunHooks(FramePhase::Render);  // 7

    RunRoutines(true);  // 8
    RunHooks(FramePhase::EndOfFrame);

    RunDestroys();  // 9
    scenes_.RunDeferredLoad();

    settings_->CommitPending();  // 10

    inFrame_ = false;
}

// ---- frame hooks ----

FrameHookHandle Engine::AddFrameHook(FramePhase phase, int order, std::function<void()> hook) {
    auto entry = std::make_unique<FrameHook>(FrameHook{nextHookId_++, phase, order, std::move(hook)});
    const FrameHookHandle handle{entry->id};
    // Sorted by phase, order, then registration; a hook added during its phase runs from the next frame
    // on, because RunHooks walks a snapshot.
    auto at = std::upper_bound(hooks_.begin(), hooks_.end(), entry, [](const auto& a, const auto& b) {
        return std::pair(a->phase, a->order) < std::pair(b->phase, b->order);
    });
    hooks_.insert(at, std::move(entry));
    return handle;
}

void Engine::RemoveFrameHook(FrameHookHandle handle) {
    for (auto it = hooks_.begin(); it != hooks_.end(); ++it) {
        if ((*it)->id != handle.id) continue;
        if (std::find(hookScratch_.begin(), hookScratch_.end(), it->get()) != hookScratch_.end()) {
            (*it)->removed = true;  // its phase is running: drop it after the pass
        } else {
            hooks_.erase(it);
        }
        return;
    }
}

void Engine::RunHooks(FramePhase phase) {
    hookScratch_.clear();
    for (auto& hook : hooks_)
        if (hook->phase == phase && !hook->removed) hookScratch_.push_back(hook.get());
    for (std::size_t i = 0; i < hookScratch_.size(); ++i)
        if (!hookScratch_[i]->removed) internal::Guarded("a frame hook", hookScratch_[i]->hook);
    hookScratch_.clear();
    std::erase_if(hooks_, [](const auto& hook) { return hook->removed; });
}

void Engine::AddShutdownHook(std::function<void()> hook) {
    if (hook) shutdownHooks_.push_back(std::move(hook));
}

// ---- app notifications ----

void Engine::ForEachLiveComponent(const std::function<void(Component&)>& visit) {
    std::vector<Ref<Component>> live;
    ForEachObject([&](const GameObject& object) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i)
            if (object.ComponentAt(i).IsActiveAndEnabled()) live.emplace_back(&object.ComponentAt(i));
        return true;
    });
    for (auto& ref : live)
        if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) visit(*c);
}

void Engine::Pause(bool paused) {
    ForEachLiveComponent([&](Component& c) { internal::Guarded("OnApplicationPause", [&] { c.OnApplicationPause(paused); }); });
    if (paused) settings_->CommitPending();
}

void Engine::Focus(bool focused) {
    ForEachLiveComponent([&](Component& c) { internal::Guarded("OnApplicationFocus", [&] { c.OnApplicationFocus(focused); }); });
}

void Engine::Quit() {
    ForEachLiveComponent([&](Component& c) { internal::Guarded("OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
    settings_->CommitPending();
    quitRequested_ = true;
}

// ---- life cycle ----

void Engine::Attached(Component& component) {
    if (component.gameObject_->constructing_) return;  // the construction scope's end awakes it
    Refresh(component);
}

void Engine::PropagateActive(GameObject& object) {
    const bool active =
        object.activeSelf_ && !object.destroyed_ && (!object.parent_ || object.parent_->activeInHierarchy_);
    if (active == object.activeInHierarchy_) return;  // the subtree below depends only on this flag
    object.activeInHierarchy_ = active;
    // Components added by a callback during the walk are handled when added; the loop re-reads the size.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!active && c.routineCount_ > 0) StopRoutinesOf(c);
        if (!object.constructing_) Refresh(c);
        if (object.activeInHierarchy_ != active) return;  // a callback flipped this object again
    }
    // A callback may re-parent or create children: walk a snapshot and skip those that moved away.
    std::vector<Ref<GameObject>> children;
    children.reserve(object.children_.size());
    for (auto& child : object.children_) children.emplace_back(child.get());
    for (auto& ref : children)
        if (GameObject* child = ref.Get(); child && child->parent_ == &object) PropagateActive(*child);
}

void Engine::Refresh(Component& c) {
    GameObject& object = *c.gameObject_;
    if (c.isTransform_ || object.constructing_) return;
    if (!object.activeInHierarchy_) {
        if (c.live_) Deactivate(c);
        return;
    }
    if (!c.awoken_) {
        c.awoken_ = true;
        internal::Guarded("Awake", [&] { c.Awake(); });
        if (!object.activeInHierarchy_) return;  // Awake deactivated the object: OnEnable waits
    }
    if (c.enabled_ && !c.live_)
        Activate(c);
    else if (!c.enabled_ && c.live_)
        Deactivate(c);
}

void Engine::Activate(Component& c) {
    c.live_ = true;
    internal::Guarded("OnEnable", [&] { c.OnEnable(); });
    if (!c.live_) return;  // disabled itself in OnEnable
    if (!c.started_) {
        if (!c.pendingStart_) {
            c.pendingStart_ = true;
            pendingStart_.emplace_back(&c);
        }
    } else {
        JoinStepLists(c);
    }
}

void Engine::Deactivate(Component& c) {
    c.live_ = false;
    LeaveStepLists(c);
    internal::Guarded("OnDisable", [&] { c.OnDisable(); });
}

void Engine::RunStarts() {
    // Components enabled by a Start wait for the next frame: the batch is taken first.
    startScratch_.clear();
    std::swap(startScratch_, pendingStart_);
    for (auto& ref : startScratch_) {
        Component* c = ref.Get();
        if (!c) continue;
        c->pendingStart_ = false;
        if (!c->live_ || c->started_) continue;  // disabled before its first frame: starts when enabled
        c->started_ = true;
        internal::Guarded("Start", [&] { c->Start(); });
        if (c->live_) JoinStepLists(*c);
    }
    startScratch_.clear();
}

void Engine::JoinStepLists(Component& c) {
    if (!(c.unusedHooks_ & Component::kUnusedUpdate)) AddTo(update_, c, c.updateIndex_);
    if (!(c.unusedHooks_ & Component::kUnusedLateUpdate)) AddTo(lateUpdate_, c, c.lateUpdateIndex_);
    if (!(c.unusedHooks_ & Component::kUnusedFixedUpdate)) AddTo(fixedUpdate_, c, c.fixedUpdateIndex_);
}

void Engine::LeaveStepLists(Component& c) {
    RemoveFrom(update_, c.updateIndex_);
    RemoveFrom(lateUpdate_, c.lateUpdateIndex_);
    RemoveFrom(fixedUpdate_, c.fixedUpdateIndex_);
}

void Engine::AddTo(StepList& list, Component& c, std::int32_t& index) {
    if (index >= 0) return;
    index = static_cast<std::int32_t>(list.items.size());
    list.items.push_back(&c);
}

void Engine::RemoveFrom(StepList& list, std::int32_t& index) {
    if (index < 0) return;
    // A hole keeps the other indices valid while the list is walked; Compact closes holes between walks.
    list.items[static_cast<std::size_t>(index)] = nullptr;
    ++list.holes;
    index = -1;
}

void Engine::Compact(StepList& list, std::int32_t Component::* index) {
    std::size_t out = 0;
    for (Component* c : list.items) {
        if (!c) continue;
        c->*index = static_cast<std::int32_t>(out);
        list.items[out++] = c;
    }
    list.items.resize(out);
    list.holes = 0;
}

void Engine::RunStepList(StepList& list, std::int32_t Component::* index, std::uint8_t unusedBit,
                         void (Component::*step)()) {
    if (list.holes > 0) Compact(list, index);
    // Components that join during the walk start with the next one (the size is taken first).
    const std::size_t count = list.items.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = list.items[i];
        if (!c) continue;
        try {
            (c->*step)();
        } catch (const std::exception& e) {
            Log::Error("exception in a frame step of " + c->TypeName() + " on '" + c->Name() + "'");
            Log::Exception(e);
        }
        // The base step marks that the class does not override it: leave the list for good.
        if ((c->unusedHooks_ & unusedBit) && c->*index >= 0) RemoveFrom(list, c->*index);
    }
}

// ---- construction scope ----

Engine::ConstructionScope::ConstructionScope(Engine& engine) : engine_(engine) { ++engine_.constructionDepth_; }

Engine::ConstructionScope::~ConstructionScope() {
    if (--engine_.constructionDepth_ == 0) engine_.EndConstruction();
}

void Engine::EndConstruction() {
    const HierarchyChange change;  // the built objects wake here
    std::vector<Ref<GameObject>> built;
    built.swap(constructed_);
    for (auto& ref : built)
        if (GameObject* object = ref.Get()) object->constructing_ = false;
    // Creation order: a parent made before its children is awoken before them.
    for (auto& ref : built) {
        GameObject* object = ref.Get();
        if (!object || !object->activeInHierarchy_) continue;
        for (std::size_t i = 0; i < object->components_.size(); ++i) Refresh(*object->components_[i]);
    }
}

// ---- kept objects ----

void Engine::KeepAcrossLoads(GameObject& root) {
    Scene& kept = scenes_.KeptScene();
    if (root.scene_ == &kept) return;
    auto& from = root.scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == &root; });
    if (it == from.end()) return;
    std::unique_ptr<GameObject> owned = std::move(*it);
    from.erase(it);
    kept.roots_.push_back(std::move(owned));
    BumpHierarchyVersion();
    Transform::SetSceneOfSubtree(root, &kept);
}

// ---- destroy ----

void Engine::QueueDestroy(Object& object, float delaySeconds) {
    if (delaySeconds > 0.0f) {
        delayedDestroys_.push_back({Ref<Object>(&object), time_.ScaledTicks() + FrameTime::FromFloatSeconds(delaySeconds)});
        return;
    }
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    destroyQueue_.emplace_back(&object);
}

void Engine::RunDestroys() {
    if (!delayedDestroys_.empty()) {
        const std::int64_t now = time_.ScaledTicks();
        std::vector<Object*> due;
        std::erase_if(delayedDestroys_, [&](DelayedDestroy& d) {
            if (!d.object) return true;
            if (d.dueTicks > now) return false;
            due.push_back(d.object.Get());
            return true;
        });
        for (Object* object : due) QueueDestroy(*object, 0.0f);
    }
    // OnDestroy may destroy more; those go in the same pass (bounded, so a chain cannot hang a frame).
    for (int round = 0; round < 64 && !destroyQueue_.empty(); ++round) {
        std::vector<Ref<Object>> batch;
        batch.swap(destroyQueue_);
        for (auto& ref : batch)
            if (Object* object = ref.Get()) DestroyNow(*object);
    }
}

void Engine::DestroyNow(Object& object) {
    const HierarchyChange change;  // OnDestroy runs while the subtree is half torn down
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        if (go->destroyed_) return;
        TearDown(*go);
        auto& list = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
        auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == go; });
        if (it != list.end()) {
            std::unique_ptr<GameObject> owned = std::move(*it);
            list.erase(it);
        }
        return;
    }
    auto* component = dynamic_cast<Component*>(&object);
    if (!component) return;
    if (component->isTransform_) {
        component->destroyPending_ = false;
        Log::Error("Destroy of a Transform refused: destroy its GameObject ('" + component->Name() + "') instead");
        return;
    }
    GameObject& owner = *component->gameObject_;
    if (owner.destroyed_) return;
    TearDownComponent(*component);
    auto it = std::find_if(owner.components_.begin(), owner.components_.end(),
                           [&](const auto& p) { return p.get() == component; });
    if (it != owner.components_.end()) {
        std::unique_ptr<Component> owned = std::move(*it);
        owner.components_.erase(it);
    }
}

void Engine::TearDown(GameObject& root) {
    // 1. Mark the subtree, so nothing in it is activated, re-parented or given components from here on.
    std::vector<GameObject*> subtree;
    auto collect = [&](auto& self, GameObject& o) -> void {
        o.destroyed_ = true;
        subtree.push_back(&o);
        for (auto& child : o.children_) self(self, *child);
    };
    collect(collect, root);
    // 2. Deactivate (OnDisable, routines stop), parents before children.
    for (GameObject* o : subtree) {
        o->activeInHierarchy_ = false;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.routineCount_ > 0) StopRoutinesOf(c);
            if (c.live_) Deactivate(c);
        }
    }
    // 3. OnDestroy, then forget; every Ref tests missing from here on.
    for (GameObject* o : subtree) {
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.awoken_ && !c.isTransform_) internal::Guarded("OnDestroy", [&] { c.OnDestroy(); });
            ForgetComponent(c);
            c.LifeToken()->alive = false;
        }
        o->LifeToken()->alive = false;
    }
}

void Engine::TearDownComponent(Component& c) {
    if (c.routineCount_ > 0) StopRoutinesOf(c);
    if (c.live_) Deactivate(c);
    if (c.awoken_) internal::Guarded("OnDestroy", [&] { c.OnDestroy(); });
    ForgetComponent(c);
    c.LifeToken()->alive = false;
}

void Engine::ForgetComponent(Component& c) {
    BumpHierarchyVersion();
    LeaveStepLists(c);
    if (c.routineCount_ > 0) StopRoutinesOf(c);
    if (c.invokeCount_ > 0) CancelDelayedCalls(c, nullptr);
    c.live_ = false;
}

}  // namespace platform
