#pragma once
// HierarchyVersion: a counter that moves whenever what a scene walk would find may have changed:
// an object created, destroyed, activated or deactivated, re-parented or re-ordered among its
// siblings, re-tagged, a component added, removed, enabled or disabled, an engine started or
// stopped. A change that runs callbacks moves it again when done (HierarchyChange). Lookups that walk the scene (the main camera, the UI raycast's candidates) keep their
// answer with the version they saw and walk again only once it moved.
//
//     if (cache.version != HierarchyVersion()) Rebuild(cache);

#include <cstdint>

namespace platform {

std::uint64_t HierarchyVersion();
// Called by the engine's own bookkeeping on every change listed above.
void BumpHierarchyVersion();

// Held around a change that runs callbacks while it is half done (an activation calls OnEnable
// object by object; a component's arrival calls Awake): the version moves as it begins and again
// as it ends, so an answer a callback found in the middle is not kept past it.
class HierarchyChange {
public:
    HierarchyChange() { BumpHierarchyVersion(); }
    ~HierarchyChange() { BumpHierarchyVersion(); }
    HierarchyChange(const HierarchyChange&) = delete;
    HierarchyChange& operator=(const HierarchyChange&) = delete;
};

}  // namespace platform
