#pragma once
// HierarchyVersion: a counter that moves whenever what a scene walk would find may have changed:
// an object created, destroyed, activated or deactivated, re-parented or re-ordered among its
// siblings, re-tagged, a component added, removed, enabled or disabled, an engine started or
// stopped. Lookups that walk the scene (the main camera, the UI raycast's candidates) keep their
// answer with the version they saw and walk again only once it moved.
//
//     if (cache.version != HierarchyVersion()) Rebuild(cache);

#include <cstdint>

namespace platform {

std::uint64_t HierarchyVersion();
// Called by the engine's own bookkeeping on every change listed above.
void BumpHierarchyVersion();

}  // namespace platform
