#pragma once
// TweenPlayerStep: one animation step driven by a TweenPlayer (tween_player.h): a component that
// shows a value for the player's normalised time.
//
// A step covers a part of the player's time, [Begin, End] (0..1, the whole by default): before
// it the step shows its start, after it its end, and in between its ease (or curve) shapes the
// factor 0..1 that Sample receives (unclamped: an overshooting ease passes the end). Derived
// steps say what the factor means; FromToStep<T> (from_to_step.h) mixes a start and an end value.
//
//     auto* fade = panel->AddComponent<FunctionStep<float>>(getAlpha, setAlpha, 0.0f, 1.0f);
//     player->AddStep(*fade);

#include <memory>

#include "platform/component.h"
#include "platform/curve.h"
#include "platform/tween/ease.h"

namespace platform {

class TweenPlayer;

class TweenPlayerStep : public Component {
 public:
  float Begin() const { return begin_; }
  float End() const { return end_; }
  // The part of the player's time this step covers (clamped to 0..1; end at least begin).
  void SetSpan(float begin, float end);
  Ease GetEase() const { return ease_; }
  void SetEase(Ease ease, float overshoot = kEaseDefault, float period = 0.0f);
  // Shapes the factor by a curve over 0..1 instead of the ease.
  void SetCurve(Curve curve);

  // The eased factor at the player's normalised time `t`.
  float FactorAt(float t) const;

  // Shows the step at `factor` (0: start, 1: end).
  virtual void Sample(float factor) = 0;
  // Called when the player starts from its beginning going forward (relative steps read their base).
  virtual void OnPlayerStart() {}

  // The player driving this step (set by TweenPlayer::AddStep), or nullptr.
  TweenPlayer* Player() const { return player_.Get(); }

  void RemapReferences(const CloneMap& map) override;

 protected:
  TweenPlayerStep() = default;
  TweenPlayerStep(const TweenPlayerStep&) = default;

 private:
  friend class TweenPlayer;
  float begin_ = 0.0f;
  float end_ = 1.0f;
  Ease ease_ = Ease::Linear;
  float easeParam_ = kEaseDefault;
  float easePeriod_ = 0.0f;
  std::shared_ptr<const Curve> curve_;
  Ref<TweenPlayer> player_;
};

}  // namespace platform
