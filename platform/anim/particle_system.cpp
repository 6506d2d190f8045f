/*
 * Simulates a particle effect as a bare list of particle ages. Update scales the frame time and
 * hands it to Step, which ages and removes particles, emits new ones and decides when playing
 * ends. Play, Stop, Pause and Clear act on each system that Family returns.
 */
#include "platform/anim/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/time.h"

namespace platform {

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
  if (!withChildren) return {this};
  return gameObject().GetComponentsInChildren<ParticleSystem>(false);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren)) {
    // A paused system only resumes, keeping its time and particles, with no second burst.
    if (p->paused_) {
      p->paused_ = false;
      continue;
    }
    if (p->playing_ && p->emitting_) continue;
    p->playing_ = true;
    p->emitting_ = true;
    p->time_ = 0.0f;
    p->emitCarry_ = 0.0f;
    p->Emit(p->burstCount);
  }
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
  for (ParticleSystem* p : Family(withChildren)) {
    p->emitting_ = false;
    p->paused_ = false;
    if (behavior == StopBehavior::StopEmittingAndClear) p->particles_.clear();
    // Particles in flight finish their lives (IsAlive) while the system counts as stopped.
    p->playing_ = false;
    p->time_ = 0.0f;
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren))
    if (p->playing_) p->paused_ = true;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* p : Family(withChildren)) {
    p->particles_.clear();
    // Once emission has ended, only the particles just removed kept the system playing.
    if (!p->emitting_) p->playing_ = false;
  }
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) particles_.push_back(0.0f);
}

void ParticleSystem::Update() {
  // A stopped system still steps while particles remain, so they can age out.
  if (paused_ || (!playing_ && particles_.empty())) return;
  float dt = useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  Step(dt * simulationSpeed);
}

void ParticleSystem::Step(float seconds) {
  if (seconds <= 0.0f) return;
  for (float& age : particles_) age += seconds;
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [&](float age) { return age >= startLifetime; }),
                   particles_.end());
  if (playing_ && emitting_) {
    float emitFor = seconds;
    time_ += seconds;
    if (time_ >= duration) {
      if (loop && duration > 0.0f) {
        time_ = std::fmod(time_, duration);
      } else {
        // With duration 1, time 0.9 and a step of 0.3, time reaches 1.2, so only 0.1 seconds still
        // emit.
        emitFor -= time_ - duration;
        time_ = duration;
        emitting_ = false;
      }
    }
    // The fraction carries over so short frames lose nothing: at rate 10, steps of 0.0625 give
    // 0.625, then 1.25, which emits 1 and keeps 0.25.
    emitCarry_ += emissionRate * std::max(emitFor, 0.0f);
    int whole = static_cast<int>(std::floor(emitCarry_));
    emitCarry_ -= static_cast<float>(whole);
    Emit(whole);
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace platform
