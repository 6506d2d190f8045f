#pragma once
// Animator: a stand-in for skeletal/keyframe animation playback: named states with lengths on
// layers, parameters (bool, int, float, triggers), transitions between states, cross-fades, and
// animation events that call named handlers. Nothing is drawn; the animator keeps each layer's
// current state and its normalised time (0 at the start, 1 at the end of one pass; it goes on
// growing past 1 while a state holds or loops), so game code and tests can follow the animation.
//
//     auto* anim = pack->AddComponent<Animator>();
//     anim->AddState("idle", 1.0f).loop = true;           // the first state of a layer is its default
//     anim->AddState("open", 1.2f).speedParameter = "speed";
//     anim->AddEvent("open", 0.5f, "SpawnCards");
//     anim->SetEventHandler("SpawnCards", [&](const AnimationEvent&) { ... });
//     anim->SetFloat("speed", 0);
//     anim->Play("open", 0, 0.2f);                        // held at 20 % while "speed" is 0
//
// A state with a motion (an AnimationClip) poses the object's transforms at the end of each
// Update, layer by layer (a later layer's pose wins), also at speed 0.
//
// Time: each Update advances the current states by the frame's scaled time (unscaled with
// SetUpdateMode(Unscaled)) times the animator's speed, the state's speed and its speed parameter
// (when named). An event fires once per pass of its state: when the normalised time passes its time
// going forward (an event at 0 fires as the state starts), again on every loop; jumps made by Play
// or CrossFade fire nothing in between. A disabled animator holds where it is.
//
// Cross-fades switch the current state at once (this stand-in blends nothing) and report
// IsInTransition until the fade's time has passed.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/animation_clip.h"
#include "platform/component.h"

namespace platform {

struct AnimationEvent {
  float time = 0.0f;  // normalised time in the state
  std::string function;
  float floatParameter = 0.0f;
  int intParameter = 0;
  std::string stringParameter;
};

struct AnimatorState {
  std::string name;
  // The poses the state plays (none: the state only keeps time). Each Update poses the object at
  // the state's normalised time (wrapped for a looping state, held at the end otherwise).
  std::shared_ptr<const AnimationClip> motion;
  float length = 1.0f;  // seconds of one pass at speed 1
  bool loop = false;
  float speed = 1.0f;
  std::string speedParameter;  // a float parameter multiplying the speed, when named
  int layer = 0;
  std::vector<AnimationEvent> events;
};

// A condition on a parameter, for transitions.
struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
  Mode mode = Mode::If;  // If: a bool is true or a trigger is set; IfNot: a bool is false
  std::string parameter;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  std::string from;  // empty: from any state of the target's layer
  std::string to;
  std::vector<AnimatorCondition> conditions;  // all must hold; triggers used are reset
  bool hasExitTime = false;
  float exitTime = 1.0f;   // normalised time of `from` from which the transition may run
  float duration = 0.0f;   // of the fade, as a fraction of the target state's length
};

enum class AnimatorUpdateMode { Normal, Unscaled };

class Animator : public Component {
 public:
  Animator() = default;
  // A copy (clone) takes the states, transitions, parameters and the playing position, not the
  // event handlers (they belong to the original's components).
  Animator(const Animator& other);

  // ---- set-up (what a scene or template declares) ----
  // Adds a state (a second state of the same name replaces the first's settings).
  AnimatorState& AddState(std::string name, float lengthSeconds, int layer = 0);
  AnimatorState* FindState(const std::string& name);
  const AnimatorState* FindState(const std::string& name) const;
  void SetDefaultState(const std::string& name);
  void AddEvent(const std::string& state, float normalizedTime, std::string function);
  void AddEvent(const std::string& state, const AnimationEvent& event);
  void AddTransition(AnimatorTransition transition);
  // The handler that events naming `function` call (one per name; null removes it).
  void SetEventHandler(const std::string& function, std::function<void(const AnimationEvent&)> handler);
  // The clips of the states (their motions), in state order, each once.
  std::vector<std::shared_ptr<const AnimationClip>> AnimationClips() const;

  // ---- parameters (a parameter first set is created; an unknown one reads as false/0) ----
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool GetTrigger(const std::string& name) const;
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;

  // ---- playback ----
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  AnimatorUpdateMode UpdateMode() const { return updateMode_; }
  void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

  // Puts `state` on its layer (or `layer` when given, as long as the state lives there) at
  // `normalizedTime`; without a time a new state starts at 0 and the current one keeps its time.
  // An unknown state is refused with a warning.
  void Play(const std::string& state, int layer = -1, float normalizedTime = kKeepTime);
  // Switches to `state` with a fade of `normalizedDuration` of its length, starting it at
  // `normalizedOffset`.
  void CrossFade(const std::string& state, float normalizedDuration, int layer = -1, float normalizedOffset = 0.0f);
  // The same with the fade in seconds and the start offset in seconds.
  void CrossFadeInFixedTime(const std::string& state, float seconds, int layer = -1, float offsetSeconds = 0.0f);
  // Back to each layer's default state at time 0, parameters cleared.
  void Rebind();

  // The current state's name on `layer` ("" before any state exists).
  std::string CurrentStateName(int layer = 0) const;
  bool IsCurrentState(const std::string& name, int layer = 0) const { return CurrentStateName(layer) == name; }
  float CurrentNormalizedTime(int layer = 0) const;
  bool IsInTransition(int layer = 0) const;
  int LayerCount() const;

  void Update() override;

  static constexpr float kKeepTime = -1.0e30f;

 private:
  struct Layer {
    std::string state;  // current
    float time = 0.0f;  // normalised
    bool fresh = true;  // started and not yet advanced: events at 0 still due
    float fadeLeft = 0.0f;  // seconds
  };
  Layer& LayerAt(int layer);
  const AnimatorState* Resolve(const std::string& state, int& layer) const;
  void Enter(Layer& layer, const AnimatorState& state, float normalizedTime, float fadeSeconds);
  void FireEvents(const AnimatorState& state, float from, float to, bool includeStart);
  bool ConditionsHold(const std::vector<AnimatorCondition>& conditions) const;
  void ConsumeTriggers(const std::vector<AnimatorCondition>& conditions);
  void RunTransitions(int layerIndex);

  std::vector<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
  std::map<int, std::string> defaults_;  // default state by layer
  std::map<std::string, std::function<void(const AnimationEvent&)>> handlers_;
  std::map<std::string, float> floats_;
  std::map<std::string, int> ints_;
  std::map<std::string, bool> bools_;
  std::map<std::string, bool> triggers_;
  std::vector<Layer> layers_;
  float speed_ = 1.0f;
  AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
};

}  // namespace platform
