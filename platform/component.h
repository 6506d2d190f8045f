#ifndef PLATFORM_COMPONENT_H
#define PLATFORM_COMPONENT_H
// Component: a behaviour or piece of data on a GameObject, with the engine's life-cycle hooks.
//
// Life cycle of one component (pinned by tests/platform/life_cycle_test.cpp):
//   Awake      once, when added to an object that is active in the hierarchy, or at the object's first
//              activation (Awake runs even when the component itself is disabled). Objects built
//              together (a scene, a template, a clone) are all awoken after the whole tree is built.
//   OnEnable   on every activation while enabled; the first one comes right after Awake, before Start.
//   Start      once, before the first Update, at the start of the next frame; in a loaded scene every
//              Awake/OnEnable has run before any Start.
//   FixedUpdate, Update, LateUpdate   each frame while active and enabled (see Engine::Step).
//   OnDisable  when disabled, or its object deactivated, or before OnDestroy.
//   OnDestroy  once, when removed (end of frame after Destroy, or scene unload); only if awoken.
//   OnApplicationPause / OnApplicationFocus / OnApplicationQuit   app notifications, to every
//              active and enabled component.
// Overrides need not (and should not) call the base versions of the hooks.
//
// A component must be copy-constructible to be cloned (Instantiate of a live object); a component
// that holds pointers or Refs into its own hierarchy overrides RemapReferences.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/clone_map.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {

class GameObject;
class Transform;
class Engine;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    // The object's name (components share it).
    const std::string& Name() const override;
    void SetName(std::string name) override;

    bool Enabled() const { return enabled_; }
    // Disabling runs OnDisable and takes the component out of the frame steps; routines keep running
    // (they stop with the object's deactivation, not the component's).
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy (OnEnable has run and OnDisable not since).
    bool IsActiveAndEnabled() const { return live_; }

    // Life-cycle hooks; see the block above.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

    // After cloning: make references into the cloned hierarchy point into the clone.
    virtual void RemapReferences(const CloneMap& map) { (void)map; }

    // Runs the routine's first step now and the rest on later frames. Refused (an invalid handle and
    // a warning) when the object is not active in the hierarchy.
    RoutineHandle StartRoutine(Routine routine);
    // Stops one routine of this component (a finished or foreign handle is ignored).
    void StopRoutine(RoutineHandle handle);
    // Stops every routine started on this component.
    void StopAllRoutines();

    // Calls `call` after `seconds` of scaled time (frozen at time scale 0), in the frame's delayed-call
    // step. Delayed calls keep running while the component is disabled or its object inactive; they
    // end with the component. Several calls may share a name.
    void Invoke(std::string name, float seconds, std::function<void()> call);
    // The same in unscaled time (the time scale does not slow it).
    void InvokeRealtime(std::string name, float seconds, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    // Shortcuts to the object's component queries (defined in game_object.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component() : Object(std::string()) {}
    // Cloning copies the enabled flag; the copy has a new identity and no object yet.
    Component(const Component& other) : Object(other, CloneTag{}), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

private:
    friend class GameObject;
    friend class Engine;
    friend class Transform;

    // Engine bookkeeping. `unusedHooks_` is set by the base Update/LateUpdate/FixedUpdate the first
    // time they run, so components that do not override a step leave its list after one call.
    enum : std::uint8_t { kUnusedUpdate = 1, kUnusedLateUpdate = 2, kUnusedFixedUpdate = 4 };
    using Cloner = Component* (*)(const Component&);

    GameObject* gameObject_ = nullptr;
    Cloner cloner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;
    bool pendingStart_ = false;
    bool isTransform_ = false;
    std::uint8_t unusedHooks_ = 0;
    std::int32_t updateIndex_ = -1;
    std::int32_t lateUpdateIndex_ = -1;
    std::int32_t fixedUpdateIndex_ = -1;
    std::int32_t routineCount_ = 0;
    std::int32_t invokeCount_ = 0;
};

}  // namespace platform

// The templates above need GameObject; included here so that including either header is enough.
#include "platform/game_object.h"

#endif  // PLATFORM_COMPONENT_H
