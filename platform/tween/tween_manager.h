#pragma once
// TweenManager: the running tweens of the current engine, advanced in their pass of every frame.
//
// One per engine (made on first use). The Update pass runs in the engine's Update hooks (after the
// components' Update, so a tween started there moves in the same frame), the Late pass in the
// LateUpdate hooks and the Fixed pass in the FixedStep hooks. Each pass walks the tweens in the
// order they were made and skips the ones made during the pass (they first move in the next
// frame's pass). Killed tweens leave the list after the pass. Game code uses the Tweens functions
// (tweens.h); the manager is the place for counts and bulk kills.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/tween_options.h"

namespace platform {

class Engine;
class Object;
namespace internal {
class TweenCore;
}

class TweenManager {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  static TweenManager& Current();
  static TweenManager* CurrentOrNull();

  // Registers a new top-level tween (the Tweens functions do).
  void Add(std::shared_ptr<internal::TweenCore> core);

  // Kills the tweens animating `target`: those whose target it is, and sequences holding one.
  // With `complete` each first jumps to its end (endless ones are just killed). Returns how many.
  int Kill(const Object* target, bool complete = false);
  int KillAll(bool complete = false);
  // True while a live tween animates `target`.
  bool IsTweening(const Object* target) const;
  // Live top-level tweens (sequences count once; the tweens inside them not).
  int ActiveCount() const;

  // A fresh seed for the random parts of a tween (shakes): the same sequence in every engine, so
  // runs repeat.
  std::uint32_t NextSeed() { return seed_ = seed_ * 1664525u + 1013904223u; }

 private:
  void Run(TweenUpdate update);
  void Sweep();

  Engine& engine_;
  std::vector<std::shared_ptr<internal::TweenCore>> tweens_;
  int running_ = 0;
  bool dirty_ = false;
  std::uint32_t seed_ = 12345u;
};

}  // namespace platform
