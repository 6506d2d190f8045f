/*
 * Advances a clock and calls back for the markers it passes. Update works out the span of time
 * covered and FireMarkers runs the callbacks in it, after which the state is checked again because
 * a callback may pause or stop playback. Callbacks run through Guard, so one that throws a
 * std::exception is logged and the rest still run.
 */
#include "platform/anim/timeline.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/math/mathf.h"
#include "platform/time.h"

namespace platform {
namespace {

template <class F>
void Guard(const Component& owner, const char* what, F&& call) {
  try {
    call();
  } catch (const std::exception& e) {
    Log::Error(std::string("exception in a timeline ") + what + " on '" + owner.Name() + "'");
    Log::Exception(e);
  }
}

}  // namespace

Timeline::Timeline(const Timeline& other)
    : Component(other),
      duration(other.duration),
      wrapMode(other.wrapMode),
      playOnAwake(other.playOnAwake),
      useUnscaledTime(other.useUnscaledTime),
      markers_(other.markers_) {}

void Timeline::AddMarker(float time, std::string name) {
  markers_.push_back({time, std::move(name)});
  // FireMarkers relies on this order; the stable sort keeps markers of equal time in the order
  // they were added.
  std::stable_sort(markers_.begin(), markers_.end(), [](const Marker& a, const Marker& b) { return a.time < b.time; });
}

void Timeline::SetMarkerHandler(const std::string& name, std::function<void()> handler) {
  if (handler) handlers_[name] = std::move(handler);
  else handlers_.erase(name);
}

void Timeline::OnMarker(std::function<void(const std::string&)> listener) {
  markerListeners_.push_back(std::move(listener));
}

void Timeline::OnStopped(std::function<void()> listener) { stoppedListeners_.push_back(std::move(listener)); }

void Timeline::Play() {
  if (state_ == State::Playing) return;
  if (state_ == State::Stopped) {
    // Only a start at 0 lets markers at 0 fire; after SetTime(0.5), a marker at 0.5 stays silent.
    fresh_ = time_ <= 0.0f;
  }
  state_ = State::Playing;
}

void Timeline::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void Timeline::Resume() {
  if (state_ == State::Paused) state_ = State::Playing;
}

void Timeline::Stop() {
  if (state_ == State::Stopped) return;
  // State and time are reset before the listeners run, so a listener can call Play to start again.
  state_ = State::Stopped;
  time_ = 0.0f;
  RaiseStopped();
}

void Timeline::SetTime(float seconds) {
  time_ = Mathf::Clamp(seconds, 0.0f, duration);
  fresh_ = false;
}

void Timeline::OnEnable() {
  if (playOnAwake) Play();
}

void Timeline::RaiseStopped() {
  auto listeners = stoppedListeners_;
  for (auto& l : listeners)
    if (l) Guard(*this, "stopped listener", l);
}

void Timeline::FireMarkers(float from, float to, bool includeStart) {
  // Copies: a handler may add markers or handlers.
  std::vector<Marker> markers = markers_;
  for (const Marker& m : markers) {
    // The start is normally excluded so that consecutive steps don't fire a marker twice: one at
    // 0.5 belongs to the step ending there.
    bool passed = (includeStart ? m.time >= from : m.time > from) && m.time <= to;
    if (!passed) continue;
    if (auto it = handlers_.find(m.name); it != handlers_.end()) {
      // The copy stays alive even if the handler replaces or removes itself during the call.
      auto handler = it->second;
      Guard(*this, "marker handler", handler);
    }
    auto listeners = markerListeners_;
    for (auto& l : listeners)
      if (l) Guard(*this, "marker listener", [&] { l(m.name); });
    if (state_ != State::Playing) return;  // a marker stopped or paused it
  }
}

void Timeline::Update() {
  if (state_ != State::Playing) return;
  float dt = useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  // A fresh start goes on even with no time elapsed, so markers at 0 still fire.
  if (dt <= 0.0f && !fresh_) return;
  float from = time_;
  bool includeStart = fresh_;
  fresh_ = false;
  float to = time_ + dt;
  if (to < duration) {
    time_ = to;
    FireMarkers(from, to, includeStart);
    return;
  }
  FireMarkers(from, duration, includeStart);
  if (state_ != State::Playing) return;
  switch (wrapMode) {
    case WrapMode::None:
      Stop();
      break;
    case WrapMode::Hold:
      // Later steps span duration to duration with the start excluded, so no marker fires again.
      time_ = duration;
      break;
    case WrapMode::Loop: {
      // With duration 2, time 1.9 and a 0.3 step, markers up to 2 have fired and the new pass
      // covers 0 to 0.2.
      float rest = duration > 0.0f ? std::fmod(to - duration, duration) : 0.0f;
      time_ = rest;
      FireMarkers(0.0f, rest, true);
      break;
    }
  }
}

}  // namespace platform
