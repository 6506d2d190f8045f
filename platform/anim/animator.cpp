/*
 * Runs one state machine per layer, each holding a current state and its time counted in passes of
 * that state, where 1 is one full length. Update advances a layer's time, fires the events it
 * passed and then tests its transitions; poses follow once all layers are done. Play, the
 * cross-fades and the transitions all switch state through Enter. Adding states or layers can move
 * the stored ones, so pointers and references to them must not be kept across such calls.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/time.h"

namespace platform {

// handlers_ is not in this list, so the copy starts without the source's event handlers and needs
// its own SetEventHandler calls.
Animator::Animator(const Animator& other)
    : Component(other),
      states_(other.states_),
      transitions_(other.transitions_),
      defaults_(other.defaults_),
      floats_(other.floats_),
      ints_(other.ints_),
      bools_(other.bools_),
      triggers_(other.triggers_),
      layers_(other.layers_),
      speed_(other.speed_),
      updateMode_(other.updateMode_) {}

// ---- set-up ----

AnimatorState& Animator::AddState(std::string name, float lengthSeconds, int layer) {
  if (layer < 0) layer = 0;
  // State names are unique across layers: adding a known name updates that state's length and
  // layer and keeps its events.
  AnimatorState* state = FindState(name);
  if (!state) {
    states_.push_back(AnimatorState{});
    state = &states_.back();
    state->name = name;
  }
  state->length = lengthSeconds > 0.0f ? lengthSeconds : 0.0f;
  state->layer = layer;
  Layer& l = LayerAt(layer);
  // The first state added to a layer becomes its default, and it also starts playing when the
  // layer has no current state.
  if (!defaults_.count(layer)) defaults_[layer] = name;
  if (l.state.empty()) {
    l.state = name;
    l.time = 0.0f;
    l.fresh = true;
  }
  return *state;
}

AnimatorState* Animator::FindState(const std::string& name) {
  for (AnimatorState& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimatorState* Animator::FindState(const std::string& name) const {
  for (const AnimatorState& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

void Animator::SetDefaultState(const std::string& name) {
  // This changes where Rebind returns to, while the state now playing goes on. An unknown name is
  // ignored.
  if (const AnimatorState* s = FindState(name)) defaults_[s->layer] = name;
}

void Animator::AddEvent(const std::string& state, float normalizedTime, std::string function) {
  AnimationEvent e;
  e.time = normalizedTime;
  e.function = std::move(function);
  AddEvent(state, e);
}

void Animator::AddEvent(const std::string& state, const AnimationEvent& event) {
  AnimatorState* s = FindState(state);
  if (!s) {
    Log::Warning("Animator: no state '" + state + "' to hold the event '" + event.function + "'");
    return;
  }
  s->events.push_back(event);
  // FireEvents walks this list in order, so sorting here is what makes handlers run in time order
  // within a pass. Events at equal times keep the order they were added in.
  std::stable_sort(s->events.begin(), s->events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void Animator::AddTransition(AnimatorTransition transition) { transitions_.push_back(std::move(transition)); }

void Animator::SetEventHandler(const std::string& function, std::function<void(const AnimationEvent&)> handler) {
  if (handler) handlers_[function] = std::move(handler);
  else handlers_.erase(function);
}

// ---- parameters ----

void Animator::SetTrigger(const std::string& name) { triggers_[name] = true; }
void Animator::ResetTrigger(const std::string& name) { triggers_[name] = false; }
bool Animator::GetTrigger(const std::string& name) const {
  auto it = triggers_.find(name);
  return it != triggers_.end() && it->second;
}
void Animator::SetBool(const std::string& name, bool value) { bools_[name] = value; }
bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}
void Animator::SetInteger(const std::string& name, int value) { ints_[name] = value; }
int Animator::GetInteger(const std::string& name) const {
  auto it = ints_.find(name);
  return it == ints_.end() ? 0 : it->second;
}
void Animator::SetFloat(const std::string& name, float value) { floats_[name] = value; }
float Animator::GetFloat(const std::string& name) const {
  // The lookup must not create an entry, because ConditionsHold takes a name's presence in floats_
  // to mean that the parameter is a float.
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

// ---- playback ----

Animator::Layer& Animator::LayerAt(int layer) {
  if (layer < 0) layer = 0;
  // Asking for layer 2 when only layer 0 exists also creates layer 1, which stays without a state
  // and is skipped by Update.
  if (static_cast<std::size_t>(layer) >= layers_.size()) layers_.resize(static_cast<std::size_t>(layer) + 1);
  return layers_[static_cast<std::size_t>(layer)];
}

const AnimatorState* Animator::Resolve(const std::string& state, int& layer) const {
  const AnimatorState* s = FindState(state);
  if (!s) {
    Log::Warning("Animator: no state '" + state + "' on '" + Name() + "'");
    return nullptr;
  }
  // A negative layer accepts the state wherever it lives and is then set to that layer for the
  // caller. A layer given explicitly must match the state's own.
  if (layer >= 0 && layer != s->layer) {
    Log::Warning("Animator: the state '" + state + "' is not on layer " + std::to_string(layer));
    return nullptr;
  }
  layer = s->layer;
  return s;
}

void Animator::Enter(Layer& layer, const AnimatorState& state, float normalizedTime, float fadeSeconds) {
  layer.state = state.name;
  layer.time = normalizedTime;
  layer.fresh = true;
  // The fade is only a countdown that IsInTransition reports; poses come from the new state alone
  // from the next posing on.
  layer.fadeLeft = fadeSeconds > 0.0f ? fadeSeconds : 0.0f;
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  const AnimatorState* s = Resolve(state, layer);
  if (!s) return;
  Layer& l = LayerAt(layer);
  // With kKeepTime a repeated Play of the current state changes nothing, whereas an explicit 0
  // restarts it. Any other state then starts at 0.
  if (normalizedTime == kKeepTime) {
    if (l.state == state) return;  // already playing: it goes on
    normalizedTime = 0.0f;
  }
  Enter(l, *s, normalizedTime, 0.0f);
  // A jump into the middle of a pass does not replay the events before it.
  l.fresh = normalizedTime <= 0.0f;
}

void Animator::CrossFade(const std::string& state, float normalizedDuration, int layer, float normalizedOffset) {
  const AnimatorState* s = Resolve(state, layer);
  if (!s) return;
  // The duration is a fraction of the target's length: 0.25 into a 2 second state fades for 0.5
  // seconds.
  Enter(LayerAt(layer), *s, normalizedOffset, normalizedDuration * s->length);
  LayerAt(layer).fresh = normalizedOffset <= 0.0f;
}

void Animator::CrossFadeInFixedTime(const std::string& state, float seconds, int layer, float offsetSeconds) {
  const AnimatorState* s = Resolve(state, layer);
  if (!s) return;
  // Enter wants passes, not seconds: 0.5 seconds into a 2 second state is 0.25. A state of zero
  // length starts at 0, which avoids the division.
  float offset = s->length > 0.0f ? offsetSeconds / s->length : 0.0f;
  Enter(LayerAt(layer), *s, offset, seconds);
  LayerAt(layer).fresh = offset <= 0.0f;
}

void Animator::Rebind() {
  floats_.clear();
  ints_.clear();
  bools_.clear();
  triggers_.clear();
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    auto it = defaults_.find(static_cast<int>(i));
    Layer& l = layers_[i];
    // Assigning a new Layer drops the running time and fade; a layer with no default is left
    // without a state.
    l = Layer{};
    if (it != defaults_.end()) l.state = it->second;
  }
}

std::string Animator::CurrentStateName(int layer) const {
  if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return {};
  return layers_[static_cast<std::size_t>(layer)].state;
}

float Animator::CurrentNormalizedTime(int layer) const {
  if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return 0.0f;
  // The value is not wrapped, so a looping state in its third pass reads between 2 and 3.
  return layers_[static_cast<std::size_t>(layer)].time;
}

bool Animator::IsInTransition(int layer) const {
  if (layer < 0 || static_cast<std::size_t>(layer) >= layers_.size()) return false;
  return layers_[static_cast<std::size_t>(layer)].fadeLeft > 0.0f;
}

int Animator::LayerCount() const { return static_cast<int>(layers_.size()); }

// ---- stepping ----

bool Animator::ConditionsHold(const std::vector<AnimatorCondition>& conditions) const {
  // All conditions must hold, and an empty list passes, which lets a transition depend on its exit
  // time alone.
  for (const AnimatorCondition& c : conditions) {
    bool holds = false;
    bool isFloat = floats_.count(c.parameter) > 0;
    // A float hides an integer of the same name, and a parameter never set reads as 0, so Less
    // with a threshold of 1 holds for it.
    float value = isFloat ? GetFloat(c.parameter) : static_cast<float>(GetInteger(c.parameter));
    switch (c.mode) {
      case AnimatorCondition::Mode::If: holds = GetBool(c.parameter) || GetTrigger(c.parameter); break;
      case AnimatorCondition::Mode::IfNot: holds = !GetBool(c.parameter); break;
      case AnimatorCondition::Mode::Greater: holds = value > c.threshold; break;
      case AnimatorCondition::Mode::Less: holds = value < c.threshold; break;
      case AnimatorCondition::Mode::Equals: holds = value == c.threshold; break;
      case AnimatorCondition::Mode::NotEqual: holds = value != c.threshold; break;
    }
    if (!holds) return false;
  }
  return true;
}

void Animator::ConsumeTriggers(const std::vector<AnimatorCondition>& conditions) {
  // This runs after all conditions have held, so a trigger is not used up by a transition that
  // another condition blocks.
  for (const AnimatorCondition& c : conditions)
    if (c.mode == AnimatorCondition::Mode::If && GetTrigger(c.parameter)) triggers_[c.parameter] = false;
}

void Animator::RunTransitions(int layerIndex) {
  Layer& l = LayerAt(layerIndex);
  // Transitions from any state first, then from the current one; the first that may run does.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : transitions_) {
      bool fromAny = t.from.empty();
      if ((pass == 0) != fromAny) continue;
      if (!fromAny && t.from != l.state) continue;
      const AnimatorState* target = FindState(t.to);
      // Names are searched across layers, so this check stops a layer from entering a state that
      // belongs to another.
      if (!target || target->layer != layerIndex) continue;
      if (fromAny && t.to == l.state) continue;  // no endless re-entry from "any state"
      // Both times count passes since entry without wrapping: an exitTime of 1.5 waits for one and
      // a half passes.
      if (t.hasExitTime && l.time < t.exitTime) continue;
      if (!t.hasExitTime && t.conditions.empty()) continue;  // would fire at once, for ever
      if (!ConditionsHold(t.conditions)) continue;
      ConsumeTriggers(t.conditions);
      Enter(l, *target, 0.0f, t.duration * target->length);
      // A layer takes at most one transition per Update, so a chain of two needs two frames.
      return;
    }
  }
}

void Animator::FireEvents(const AnimatorState& stateRef, float from, float to, bool includeStart) {
  // A backward step fires nothing. Equal times go on, so a state just entered at 0 can fire its
  // event at 0 even when the step is zero.
  if (stateRef.events.empty() || to < from) return;
  // A copy: a handler may add states and move the one we walk.
  const AnimatorState state = stateRef;
  // Passes of the state between the two times; a state that does not loop has one pass.
  auto fire = [&](const AnimationEvent& e) {
    auto it = handlers_.find(e.function);
    if (it == handlers_.end()) return;
    auto handler = it->second;  // a copy: the handler may replace itself
    // A standard exception is logged and dropped here, so the remaining events and layers still
    // run this frame.
    try {
      handler(e);
    } catch (const std::exception& ex) {
      Log::Error("exception in the animation event '" + e.function + "' on '" + Name() + "'");
      Log::Exception(ex);
    }
  };
  if (!state.loop) {
    float end = std::min(to, 1.0f);
    for (const AnimationEvent& e : state.events) {
      // The start is left out unless the state was just entered, because the previous step
      // included its own end. An event at 0.5 thus fires once across the steps 0.2 to 0.5 and 0.5
      // to 0.8.
      bool passed = (includeStart ? e.time >= from : e.time > from) && e.time <= end;
      if (passed) fire(e);
    }
    return;
  }
  int first = static_cast<int>(std::floor(from));
  int last = static_cast<int>(std::floor(to));
  // A step from 0.9 to 2.1 visits passes 0, 1 and 2, and an event at 0.5 fires once, at 1.5. The
  // cap of 1000 passes bounds the work of one huge step.
  for (int k = first; k <= last && k - first < 1000; ++k)
    for (const AnimationEvent& e : state.events) {
      float at = static_cast<float>(k) + e.time;
      bool passed = (includeStart ? at >= from : at > from) && at <= to;
      if (passed) fire(e);
    }
}

void Animator::Update() {
  float dt = updateMode_ == AnimatorUpdateMode::Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  for (std::size_t i = 0; i < layers_.size(); ++i) {
    Layer& l = layers_[i];
    if (l.state.empty()) continue;
    const AnimatorState* state = FindState(l.state);
    if (!state) continue;
    // The fade runs on frame time alone and ignores the playback speed.
    if (l.fadeLeft > 0.0f) l.fadeLeft = std::max(0.0f, l.fadeLeft - dt);
    float rate = speed_ * state->speed * (state->speedParameter.empty() ? 1.0f : GetFloat(state->speedParameter));
    // Half a second at rate 1 in a 2 second state adds 0.25. A state of zero length completes a
    // whole pass per step, so its exit time can still be reached.
    float step = state->length > 0.0f ? dt * rate / state->length : (dt > 0.0f ? 1.0f : 0.0f);
    float from = l.time;
    bool fresh = l.fresh;
    // The new time is stored before any handler runs; storing it afterwards would overwrite the
    // time set by a handler that calls Play.
    l.time += step;
    l.fresh = false;
    float to = l.time;
    std::string before = l.state;
    // A handler may add layers (moving `l`) or switch the state; look the layer up again after.
    if (step > 0.0f || fresh) FireEvents(*state, from, to, fresh);
    // When a handler has switched to another state, transitions wait for the next frame, so that
    // state is not left at once.
    if (layers_[i].state == before) RunTransitions(static_cast<int>(i));
  }
  // Poses after the times and transitions of every layer have settled.
  for (const Layer& l : layers_) {
    // Layers are posed in index order, so a later layer overwrites an earlier one where both key
    // the same channel.
    const AnimatorState* state = FindState(l.state);
    if (!state || !state->motion) continue;
    float t = l.time;
    // A looping state at 2.25 poses at 0.25, while one that does not loop holds its last pose
    // after 1.
    t = state->loop ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
    // Scaling by the clip's own length stretches it to the state: a 1 second clip in a 2 second
    // state plays at half speed.
    state->motion->SampleAnimation(gameObject(), t * state->motion->length);
  }
}

std::vector<std::shared_ptr<const AnimationClip>> Animator::AnimationClips() const {
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  for (const AnimatorState& state : states_) {
    // Clips are compared by pointer, so one shared by several states is listed once, in order of
    // first use.
    if (state.motion && std::find(clips.begin(), clips.end(), state.motion) == clips.end()) clips.push_back(state.motion);
  }
  return clips;
}

}  // namespace platform
