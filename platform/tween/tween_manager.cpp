/*
 * Three frame hooks drive one shared list of tweens, and each pass advances the entries whose
 * update kind matches. Killing a tween or nesting it in a sequence does not remove its entry at
 * once; a dirty flag is set and Sweep erases such entries once no pass is running. Queries and
 * bulk kills therefore have to skip killed and nested entries themselves.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/internal/engine_service.h"
#include "platform/tween/internal/tween_core.h"

namespace platform {

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
  engine_.AddFrameHook(FramePhase::Update, 0, [this] { Run(TweenUpdate::Normal); });
  engine_.AddFrameHook(FramePhase::LateUpdate, 0, [this] { Run(TweenUpdate::Late); });
  engine_.AddFrameHook(FramePhase::FixedStep, 0, [this] { Run(TweenUpdate::Fixed); });
}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Current() { return internal::EngineService<TweenManager>::Current(); }
TweenManager* TweenManager::CurrentOrNull() { return internal::EngineService<TweenManager>::CurrentOrNull(); }

void TweenManager::Add(std::shared_ptr<internal::TweenCore> core) { tweens_.push_back(std::move(core)); }

void TweenManager::Run(TweenUpdate update) {
  const FrameTime& time = engine_.Time();
  // In a fixed step DeltaTime is the fixed delta; a fixed step has no real-time counterpart.
  float scaled = time.DeltaTime();
  float unscaled = update == TweenUpdate::Fixed ? scaled : time.UnscaledDeltaTime();
  // While this is above zero Sweep does nothing, so a callback that kills tweens cannot shift the
  // indices or free the core being advanced.
  ++running_;
  // Tweens made during the pass are appended past `count` and wait for the next pass.
  const std::size_t count = tweens_.size();
  for (std::size_t i = 0; i < count; ++i) {
    internal::TweenCore* core = tweens_[i].get();
    // A tween registered here may have joined a sequence since; its sequence drives it now, so
    // advancing it here would move it twice.
    if (core->killed || core->parent) {
      dirty_ = true;
      continue;
    }
    if (core->update != update) continue;
    if (core->TargetLost()) {
      core->KillSilently();
      dirty_ = true;
      continue;
    }
    core->Advance(core->ignoreTimeScale ? unscaled : scaled);
    if (core->killed) dirty_ = true;
  }
  --running_;
  Sweep();
}

void TweenManager::Sweep() {
  if (running_ > 0 || !dirty_) return;
  dirty_ = false;
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(),
                               [](const auto& core) { return core->killed || core->parent; }),
                tweens_.end());
}

int TweenManager::Kill(const Object* target, bool complete) {
  if (!target) return 0;
  int killed = 0;
  // By index: a kill callback may make new tweens.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    // The copy keeps the core alive and reachable even if a callback grows the list and moves its
    // storage.
    auto core = tweens_[i];
    if (core->killed || core->parent || !core->Targets(target)) continue;
    core->Kill(complete);
    ++killed;
  }
  dirty_ = dirty_ || killed > 0;
  // Inside a pass this returns at once and leaves the dirty flag for the sweep that ends the pass.
  Sweep();
  return killed;
}

int TweenManager::KillAll(bool complete) {
  int killed = 0;
  // The size is read again each turn, so tweens added by a kill callback are reached too.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    auto core = tweens_[i];
    if (core->killed || core->parent) continue;
    core->Kill(complete);
    ++killed;
  }
  dirty_ = dirty_ || killed > 0;
  Sweep();
  return killed;
}

bool TweenManager::IsTweening(const Object* target) const {
  if (!target) return false;
  for (const auto& core : tweens_)
    if (!core->killed && !core->parent && core->Targets(target)) return true;
  return false;
}

int TweenManager::ActiveCount() const {
  // Counted one by one because killed and nested entries can linger until the next sweep.
  int n = 0;
  for (const auto& core : tweens_)
    if (!core->killed && !core->parent) ++n;
  return n;
}

}  // namespace platform
