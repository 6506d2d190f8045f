/*
 * A player moves a play head between 0 and 1, and every sample turns that time into an eased
 * factor for each living step. Update uses up the delay, advances the head, settles what happens
 * at an end according to the style, shows the steps and only then raises the arrival event.
 * Starting from rest resets the head and the delay, while a direction change during play keeps
 * both. Steps and player refer to each other, and AddStep and RemoveStep keep the two sides in
 * agreement.
 */
#include "platform/tween/tween_player.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/math/mathf.h"
#include "platform/time.h"

namespace platform {

// ---- TweenPlayerStep ----

void TweenPlayerStep::SetSpan(float begin, float end) {
  begin_ = Mathf::Clamp01(begin);
  // An end before the begin collapses the span: (0.6, 0.2) becomes 0.6 to 0.6, which FactorAt
  // treats as a jump.
  end_ = Mathf::Max(begin_, Mathf::Clamp01(end));
}

void TweenPlayerStep::SetEase(Ease ease, float overshoot, float period) {
  ease_ = ease;
  easeParam_ = overshoot;
  easePeriod_ = period;
  // FactorAt prefers a curve whenever there is one, so the ease would have no effect if it stayed.
  curve_.reset();
}

void TweenPlayerStep::SetCurve(Curve curve) { curve_ = std::make_shared<const Curve>(std::move(curve)); }

void TweenPlayerStep::RemapReferences(const CloneMap& map) { map.Remap(player_); }

float TweenPlayerStep::FactorAt(float t) const {
  float local;
  // An empty span switches from 0 to 1 at its begin, which also avoids dividing by zero.
  // Otherwise, with a span of 0.25 to 0.75, time 0.5 gives 0.5 and time 0.9 gives 1.3, clamped to
  // 1.
  if (end_ <= begin_) local = t >= begin_ ? 1.0f : 0.0f;
  else local = Mathf::Clamp01((t - begin_) / (end_ - begin_));
  return curve_ ? curve_->Evaluate(local) : EaseValue(ease_, local, easeParam_, easePeriod_);
}

// ---- TweenPlayer ----

TweenPlayer::TweenPlayer(const TweenPlayer& other)
    : Component(other),
      duration_(other.duration_),
      delay_(other.delay_),
      style_(other.style_),
      ignoreTimeScale_(other.ignoreTimeScale_),
      steps_(other.steps_),
      time_(other.time_),
      forward_(other.forward_) {}

void TweenPlayer::RemapReferences(const CloneMap& map) {
  for (auto& step : steps_) map.Remap(step);
}

void TweenPlayer::AddStep(TweenPlayerStep& step) {
  if (step.Player() == this) return;
  // Leaving the former player first keeps two players from driving the same step.
  if (TweenPlayer* other = step.Player()) other->RemoveStep(step);
  step.player_ = Ref<TweenPlayer>(this);
  steps_.push_back(Ref<TweenPlayerStep>(&step));
}

void TweenPlayer::RemoveStep(TweenPlayerStep& step) {
  steps_.erase(std::remove_if(steps_.begin(), steps_.end(), [&](const auto& s) { return s.Get() == &step; }),
               steps_.end());
  // The back reference is cleared only if it points here, so passing another player's step does
  // not detach it.
  if (step.Player() == this) step.player_.Reset();
}

std::vector<TweenPlayerStep*> TweenPlayer::Steps() const {
  std::vector<TweenPlayerStep*> out;
  for (const auto& s : steps_)
    if (s) out.push_back(s.Get());
  return out;
}

void TweenPlayer::StartFrom(float t, bool forward) {
  forward_ = forward;
  time_ = t;
  playing_ = true;
  delayLeft_ = delay_;
  // Steps read their base before the first Sample writes over it. A backward start skips this, so
  // they keep the base they had.
  if (forward && t == 0.0f)
    for (auto& s : steps_)
      if (s) s->OnPlayerStart();
  // Shows the starting pose at once, even while a delay is still to run.
  Sample(time_);
}

void TweenPlayer::Play() {
  if (!playing_) StartFrom(0.0f, true);
}

void TweenPlayer::PlayForward() {
  // Turning round mid-play continues from the current time: at 0.3 backward, the head goes forward
  // from 0.3.
  if (playing_) forward_ = true;
  else StartFrom(0.0f, true);
}

void TweenPlayer::PlayBackward() {
  if (playing_) forward_ = false;
  else StartFrom(1.0f, false);
}

// The head keeps its place, but the next play call starts from an end, not from here.
void TweenPlayer::Stop() { playing_ = false; }

void TweenPlayer::Reset() {
  playing_ = false;
  forward_ = true;
  SetNormalizedTime(0.0f);
}

void TweenPlayer::SetNormalizedTime(float t) {
  // The playing state is untouched, so a running player carries on from the new time.
  time_ = Mathf::Clamp01(t);
  Sample(time_);
}

void TweenPlayer::Sample(float t) {
  t = Mathf::Clamp01(t);
  // A copy: a step's Sample may add or remove steps.
  std::vector<Ref<TweenPlayerStep>> steps = steps_;
  for (auto& s : steps)
    if (s) s->Sample(s->FactorAt(t));
}

TweenPlayer::ListenerId TweenPlayer::OnArriveAtEnd(std::function<void()> listener) {
  endListeners_.push_back({nextListener_, std::move(listener)});
  // Both lists draw ids from one counter, so an id names a single listener and RemoveListener can
  // search both.
  return nextListener_++;
}

TweenPlayer::ListenerId TweenPlayer::OnArriveAtBeginning(std::function<void()> listener) {
  beginningListeners_.push_back({nextListener_, std::move(listener)});
  return nextListener_++;
}

void TweenPlayer::RemoveListener(ListenerId id) {
  auto drop = [id](std::vector<Listener>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [id](const Listener& l) { return l.id == id; }), list.end());
  };
  drop(endListeners_);
  drop(beginningListeners_);
}

void TweenPlayer::Raise(const std::vector<Listener>& listeners) {
  // A copy: a listener may add or remove listeners, or deactivate the object.
  std::vector<Listener> calls = listeners;
  for (const Listener& l : calls) {
    if (!l.call) continue;
    // Caught per listener, so one that throws does not keep the later ones from running.
    try {
      l.call();
    } catch (const std::exception& e) {
      Log::Error("exception in a tween player listener on '" + Name() + "'");
      Log::Exception(e);
    }
  }
}

void TweenPlayer::Update() {
  if (!playing_) return;
  float dt = ignoreTimeScale_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  // Without this, a player of zero duration would arrive even while time stands still.
  if (dt <= 0.0f) return;
  if (delayLeft_ > 0.0f) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0.0f) return;
    // The part of the frame beyond the delay moves the head: 0.1 left and a frame of 0.25 give
    // 0.15.
    dt = -delayLeft_;
    delayLeft_ = 0.0f;
  }
  float step = duration_ > 0.0f ? dt / duration_ : 1.0f;
  float t = time_ + (forward_ ? step : -step);
  bool arrivedEnd = forward_ && t >= 1.0f;
  bool arrivedBeginning = !forward_ && t <= 0.0f;
  if (!arrivedEnd && !arrivedBeginning) {
    time_ = t;
    Sample(time_);
    return;
  }
  switch (style_) {
    case PlayStyle::Once:
      time_ = arrivedEnd ? 1.0f : 0.0f;
      playing_ = false;
      break;
    case PlayStyle::Loop:
      // Show the end reached, then carry the overshoot in from the other end.
      Sample(arrivedEnd ? 1.0f : 0.0f);
      // Going forward, 1.3 becomes 0.3. Going backward, fmod keeps the sign, so -0.3 becomes 0.7.
      time_ = arrivedEnd ? std::fmod(t, 1.0f) : 1.0f + std::fmod(t, 1.0f);
      break;
    case PlayStyle::PingPong:
      // The overshoot is reflected: 1.2 becomes 0.8 and -0.2 becomes 0.2. Clamping covers a frame
      // longer than a whole run.
      time_ = arrivedEnd ? Mathf::Clamp01(2.0f - t) : Mathf::Clamp01(-t);
      forward_ = !forward_;
      break;
  }
  Sample(time_);
  // Raised last, when the state is settled: after a Once arrival a listener calling PlayBackward
  // finds the player at rest and starts it from the end.
  if (arrivedEnd) RaiseArriveAtEnd();
  else RaiseArriveAtBeginning();
}

}  // namespace platform
