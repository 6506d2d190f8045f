#pragma once
// LayerMask: names of the 32 object layers (GameObject::Layer) and bit masks of them, for ray casts
// and overlap queries.
//
// Layer 0 is "Default", 2 is "Ignore Raycast" (ray casts with the default mask skip it), 5 is "UI".
// Layers 8 to 31 are free for the game, which names them once at start-up:
//
//     int card = LayerMask::Define("Card");             // 8, or the layer already named so
//     int mask = LayerMask::GetMask({"Card", "Ground"});
//
// The names are configuration of the whole program, not of one engine.

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

class LayerMask {
 public:
  static constexpr int kDefaultLayer = 0;
  static constexpr int kIgnoreRaycastLayer = 2;
  static constexpr int kUILayer = 5;
  static constexpr int kEverything = -1;
  // Every layer but "Ignore Raycast": what queries use when not told.
  static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

  // The layer of that name, or -1.
  static int NameToLayer(std::string_view name);
  // The name of `layer`, or "" when it has none (or is out of 0..31).
  static std::string LayerToName(int layer);
  // Names `name` on the first free layer from 8 and returns it; a name already in use gives its
  // layer. -1 when all 24 free layers are taken or the name is empty.
  static int Define(std::string_view name);
  // Names layer `layer` (8..31) `name`; false for a built-in or out-of-range layer.
  static bool SetName(int layer, std::string_view name);
  // The mask of the named layers; unknown names add nothing.
  static int GetMask(std::initializer_list<std::string_view> names);
  // Whether `layer` is in `mask`.
  static bool Contains(int mask, int layer) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }
};

}  // namespace platform
