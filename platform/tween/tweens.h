#pragma once
// Tweens: the functions that make tweens (see tween.h for how a tween lives).
//
//     Tweens::To<float>([&] { return x; }, [&](float v) { x = v; }, 10.0f, 10.0f).SetEase(Ease::Linear);
//     Tweens::DelayedCall(1.0f, [] { ... }, /*ignoreTimeScale=*/true);
//     Tweens::Kill(&card->transform());      // stops the card's tweens without completing them
//
// Transform tweens are in transform_tweens.h, UI tweens in ui_tweens.h, the camera's in
// camera_tweens.h. Every function here needs a running engine.

#include <functional>
#include <memory>
#include <utility>

#include "platform/tween/internal/sequence_core.h"
#include "platform/tween/internal/value_tween.h"
#include "platform/tween/tween.h"
#include "platform/tween/tween_manager.h"

namespace platform::Tweens {

// A tween of any value reached through `getter` and `setter`, toward `end` over `seconds`
// (int, float, Vector2, Vector3, Vector4, Color or Quaternion). `target`, when given, ties the
// tween to that object.
template <class T>
Tween To(std::function<T()> getter, std::function<void(T)> setter, T end, float seconds,
         Object* target = nullptr) {
  auto core = std::make_shared<internal::ValueTween<T>>(std::move(getter), std::move(setter), end, seconds);
  TweenManager::Current().Add(core);
  Tween tween(std::move(core));
  if (target) tween.SetTarget(target);
  return tween;
}

// Calls `call` after `seconds` (scaled, or real time when asked); a tween with no value, so it can
// be killed, paused and sequenced like one.
Tween DelayedCall(float seconds, std::function<void()> call, bool ignoreTimeScale = false);

// An empty sequence, playing (it starts on the next pass, after its tweens are added).
Sequence NewSequence();

// See TweenManager. These make no manager when there is none yet (nothing to kill), so a
// component may call them from OnDestroy while its engine shuts down.
inline int Kill(const Object* target, bool complete = false) {
  TweenManager* manager = TweenManager::CurrentOrNull();
  return manager ? manager->Kill(target, complete) : 0;
}
inline int KillAll(bool complete = false) {
  TweenManager* manager = TweenManager::CurrentOrNull();
  return manager ? manager->KillAll(complete) : 0;
}
inline bool IsTweening(const Object* target) {
  TweenManager* manager = TweenManager::CurrentOrNull();
  return manager && manager->IsTweening(target);
}

}  // namespace platform::Tweens
