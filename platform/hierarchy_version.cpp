#include "platform/hierarchy_version.h"

namespace platform {
namespace {
// One counter for every engine: a new engine moves it too, so no answer outlives its objects.
std::uint64_t version = 1;
}  // namespace

std::uint64_t HierarchyVersion() { return version; }
void BumpHierarchyVersion() { ++version; }

}  // namespace platform
