#include "platform/tween/tweens.h"

namespace platform::Tweens {

Tween DelayedCall(float seconds, std::function<void()> call, bool ignoreTimeScale) {
  auto core = std::make_shared<internal::CustomTween>(nullptr, [](float, int) {}, seconds);
  core->ease = Ease::Linear;
  core->onComplete = std::move(call);
  core->ignoreTimeScale = ignoreTimeScale;
  TweenManager::Current().Add(core);
  return Tween(std::move(core));
}

Sequence NewSequence() {
  auto core = std::make_shared<internal::SequenceCore>();
  core->ease = Ease::Linear;  // a sequence plays its time line straight; its tweens carry the eases
  TweenManager::Current().Add(core);
  return Sequence(std::move(core));
}

}  // namespace platform::Tweens
