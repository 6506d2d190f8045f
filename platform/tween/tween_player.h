#pragma once
// TweenPlayer: a component that plays its steps (tween_player_step.h) forward or backward over a
// normalised time 0..1 that takes Duration seconds, and raises an event when it arrives at the
// end going forward and at the beginning going backward. The screens' show and close animations
// are tween players.
//
//     auto* player = panel->AddComponent<TweenPlayer>();
//     player->SetDuration(0.25f);
//     player->AddStep(*panel->AddComponent<LocalScaleStep>(Vector3::zero, Vector3::one));
//     player->OnArriveAtBeginning([panel] { panel->SetActive(false); });
//     player->PlayForward();      // shows it; PlayBackward() hides it again
//
// Styles: Once stops at either end; Loop jumps back to the other end and goes on (raising the
// event of the end it reached); PingPong turns round at each end (raising that end's event).
// The play head advances in the player's Update by scaled time (real time with
// SetIgnoreTimeScale), so a disabled player or an inactive object holds where it is. A delay
// waits before a play from rest moves the head.
//
// A copy (clone) takes the settings and the steps (remapped into the clone), not the event
// listeners nor the playing state.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/tween/tween_player_step.h"

namespace platform {

enum class PlayStyle { Once, Loop, PingPong };

class TweenPlayer : public Component {
 public:
  using ListenerId = std::uint64_t;

  TweenPlayer() = default;
  TweenPlayer(const TweenPlayer& other);

  float Duration() const { return duration_; }
  // Seconds from one end to the other (at least 0; 0 arrives at once).
  void SetDuration(float seconds) { duration_ = seconds > 0.0f ? seconds : 0.0f; }
  float Delay() const { return delay_; }
  void SetDelay(float seconds) { delay_ = seconds > 0.0f ? seconds : 0.0f; }
  PlayStyle Style() const { return style_; }
  void SetStyle(PlayStyle style) { style_ = style; }
  bool IgnoreTimeScale() const { return ignoreTimeScale_; }
  void SetIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }

  // Drives `step` from now on (a step has one player; adding it again does nothing).
  void AddStep(TweenPlayerStep& step);
  void RemoveStep(TweenPlayerStep& step);
  std::vector<TweenPlayerStep*> Steps() const;

  // When not playing: starts from the beginning, forward. When playing: nothing.
  void Play();
  // Turns the direction forward; when not playing, starts from the beginning.
  void PlayForward();
  // Turns the direction backward; when not playing, starts from the end.
  void PlayBackward();
  // Stops where it stands.
  void Stop();
  // Stops and shows the beginning.
  void Reset();

  bool IsPlaying() const { return playing_; }
  bool IsForward() const { return forward_; }
  float NormalizedTime() const { return time_; }
  // Moves the play head to `t` (clamped to 0..1) and shows the steps there; raises no event.
  void SetNormalizedTime(float t);
  // Shows the steps at `t` without moving the play head.
  void Sample(float t);

  // Listeners of the two arrivals; returns an id for RemoveListener.
  ListenerId OnArriveAtEnd(std::function<void()> listener);
  ListenerId OnArriveAtBeginning(std::function<void()> listener);
  void RemoveListener(ListenerId id);
  // Raises an arrival by hand (as when an animation is cut short and must still end).
  void RaiseArriveAtEnd() { Raise(endListeners_); }
  void RaiseArriveAtBeginning() { Raise(beginningListeners_); }

  void Update() override;
  void RemapReferences(const CloneMap& map) override;

 private:
  struct Listener {
    ListenerId id;
    std::function<void()> call;
  };
  void StartFrom(float t, bool forward);
  void Raise(const std::vector<Listener>& listeners);

  float duration_ = 1.0f;
  float delay_ = 0.0f;
  PlayStyle style_ = PlayStyle::Once;
  bool ignoreTimeScale_ = false;
  std::vector<Ref<TweenPlayerStep>> steps_;

  float time_ = 0.0f;
  float delayLeft_ = 0.0f;
  bool playing_ = false;
  bool forward_ = true;
  std::vector<Listener> endListeners_;
  std::vector<Listener> beginningListeners_;
  ListenerId nextListener_ = 1;
};

}  // namespace platform
