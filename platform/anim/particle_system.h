#pragma once
// ParticleSystem: a stand-in for a particle effect: it plays for its duration (or loops), emits
// particles at a rate (and a burst at the start) that live for a lifetime, and can be stopped,
// cleared and sped up. Nothing is drawn headless; the state and particle count are kept so game
// code and tests can follow the effect.
//
//     auto* fx = card->AddComponent<ParticleSystem>();
//     fx->duration = 1.0f; fx->loop = false;
//     fx->Play();             // and every particle system on the children
//     fx->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
//
// Time: each Update advances by the frame's scaled time (real time with useUnscaledTime) times
// simulationSpeed. A system that does not loop stops emitting after its duration and stops
// playing once its last particle has died. With playOnAwake (the default) a system starts when
// it is enabled. "WithChildren" means the systems on this object and on its active descendants.

#include <vector>

#include "platform/component.h"

namespace platform {

class ParticleSystem : public Component {
 public:
  enum class StopBehavior { StopEmitting, StopEmittingAndClear };

  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  float simulationSpeed = 1.0f;
  bool useUnscaledTime = false;
  float startLifetime = 1.0f;  // seconds a particle lives
  float emissionRate = 10.0f;  // particles per second while emitting
  int burstCount = 0;          // particles emitted at once when playing starts
  int maxParticles = 1000;

  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Pause(bool withChildren = true);
  // Removes every living particle (the system keeps playing).
  void Clear(bool withChildren = true);
  // Emits `count` particles now.
  void Emit(int count);

  // Playing: started, not paused nor stopped, and (not looping) emitting or with particles alive.
  bool IsPlaying() const { return playing_ && !paused_; }
  bool IsPaused() const { return paused_; }
  bool IsStopped() const { return !playing_ && !paused_; }
  bool IsEmitting() const { return playing_ && !paused_ && emitting_; }
  // Emitting or with particles alive.
  bool IsAlive() const { return IsEmitting() || !particles_.empty(); }
  // Seconds played in the current cycle.
  float Time() const { return time_; }
  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void OnEnable() override;
  void Update() override;

 private:
  std::vector<ParticleSystem*> Family(bool withChildren);
  void Step(float seconds);

  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  float time_ = 0.0f;
  float emitCarry_ = 0.0f;
  std::vector<float> particles_;  // ages in seconds
};

}  // namespace platform
