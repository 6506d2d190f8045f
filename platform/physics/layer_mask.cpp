/*
 * Keeps one table of 32 layer names for the whole program and turns names into layer numbers and
 * bit masks. Each access to the table holds its mutex, and names are copied out, so callers never
 * keep a reference into it.
 */
#include "platform/physics/layer_mask.h"

#include <array>
#include <mutex>

namespace platform {
namespace {

struct Names {
  std::mutex lock;
  std::array<std::string, 32> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};

Names& Table() {
  static Names table;
  return table;
}

constexpr int kFirstFree = 8;

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed layers are stored as empty strings, so an empty name would otherwise match layer 3.
  if (name.empty()) return -1;
  Names& t = Table();
  std::lock_guard<std::mutex> guard(t.lock);
  for (int i = 0; i < 32; ++i)
    if (t.names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= 32) return {};
  Names& t = Table();
  std::lock_guard<std::mutex> guard(t.lock);
  return t.names[static_cast<std::size_t>(layer)];
}

int LayerMask::Define(std::string_view name) {
  if (name.empty()) return -1;
  // This must run before the guard below: NameToLayer locks the same mutex, which is not
  // recursive.
  if (int existing = NameToLayer(name); existing >= 0) return existing;
  Names& t = Table();
  std::lock_guard<std::mutex> guard(t.lock);
  for (int i = kFirstFree; i < 32; ++i) {
    auto& slot = t.names[static_cast<std::size_t>(i)];
    if (slot.empty()) {
      slot = std::string(name);
      return i;
    }
  }
  return -1;
}

bool LayerMask::SetName(int layer, std::string_view name) {
  if (layer < kFirstFree || layer >= 32) return false;
  Names& t = Table();
  std::lock_guard<std::mutex> guard(t.lock);
  // An empty name clears the slot, and Define can then hand it out again.
  t.names[static_cast<std::size_t>(layer)] = std::string(name);
  return true;
}

// For "Water" (4) and "UI" (5) the result is 16 | 32 = 48.
int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view name : names)
    if (int layer = NameToLayer(name); layer >= 0) mask |= 1 << layer;
  return mask;
}

}  // namespace platform
