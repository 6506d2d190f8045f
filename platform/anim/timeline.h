#pragma once
// Timeline: a stand-in for a sequenced animation asset (a show-card attack, a cut scene): it plays
// for its duration, raises marker events at set times, and raises a stopped event.
//
//     auto* tl = card->AddComponent<Timeline>();
//     tl->duration = 2.0f;
//     tl->AddMarker(1.2f, "Attack");
//     tl->SetMarkerHandler("Attack", [&] { hit(); });
//     tl->OnStopped([&] { ... });
//     tl->Play();
//
// Time: each Update advances by the frame's scaled time (real time with useUnscaledTime). A
// marker fires when the time passes it going forward (one at 0 fires on the first step after
// Play), once per pass. At the end: WrapMode::None stops (the time goes back to 0 and the stopped
// event is raised), Hold stays on the last frame, playing, and Loop starts over (markers fire
// again). Stop raises the stopped event when the timeline was playing or paused, and puts the
// time back at 0.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/component.h"

namespace platform {

class Timeline : public Component {
 public:
  enum class WrapMode { None, Hold, Loop };
  enum class State { Stopped, Playing, Paused };

  float duration = 1.0f;
  WrapMode wrapMode = WrapMode::None;
  bool playOnAwake = false;
  bool useUnscaledTime = false;

  Timeline() = default;
  // A copy takes the settings and markers, not the handlers and listeners.
  Timeline(const Timeline& other);

  void AddMarker(float time, std::string name);
  // The handler markers of that name call (one per name; null removes it).
  void SetMarkerHandler(const std::string& name, std::function<void()> handler);
  // Hears every marker, with its name.
  void OnMarker(std::function<void(const std::string&)> listener);
  void OnStopped(std::function<void()> listener);

  // Plays from the current time (0 when stopped); a playing timeline goes on; a paused one resumes.
  void Play();
  void Pause();
  void Resume();
  void Stop();

  State GetState() const { return state_; }
  bool IsPlaying() const { return state_ == State::Playing; }
  float Time() const { return time_; }
  // Moves the time (clamped to 0..duration); markers passed are not raised.
  void SetTime(float seconds);

  void OnEnable() override;
  void Update() override;

 private:
  struct Marker {
    float time;
    std::string name;
  };
  void FireMarkers(float from, float to, bool includeStart);
  void RaiseStopped();

  std::vector<Marker> markers_;
  std::map<std::string, std::function<void()>> handlers_;
  std::vector<std::function<void(const std::string&)>> markerListeners_;
  std::vector<std::function<void()>> stoppedListeners_;
  State state_ = State::Stopped;
  float time_ = 0.0f;
  bool fresh_ = false;
};

}  // namespace platform
