// Particle system stand-in: play, stop, clear with children, duration and simulation speed.

#include <gtest/gtest.h>

#include "platform/anim/particle_system.h"
#include "platform/engine.h"
#include "platform/transform.h"

namespace platform {
namespace {

// Runs a parent and a child particle system through fixed frames and checks when they emit, hold
// particles and stop. The frame length is a binary fraction, so eight frames add up to exactly the
// 1 s duration.
constexpr double kFrame = 0.125;

class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* root = GameObject::Create("fx");
    fx = root->AddComponent<ParticleSystem>();
    GameObject* child = GameObject::Create("sparks");
    child->transform().SetParent(&root->transform());
    sparks = child->AddComponent<ParticleSystem>();
    // At 8 particles a second, a 0.125 s frame emits about one, and each lives for four frames.
    for (ParticleSystem* p : {fx, sparks}) {
      p->loop = false;
      p->duration = 1.0f;
      p->startLifetime = 0.5f;
      p->emissionRate = 8;
    }
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.Step(kFrame);
  }

  // Constructed before SetUp runs, which creates objects and so needs the engine.
  Engine engine;
  ParticleSystem* fx = nullptr;
  ParticleSystem* sparks = nullptr;
};

TEST_F(ParticleSystemTest, PlaysOnAwakeForItsDurationThenDiesOut) {
  EXPECT_TRUE(fx->IsPlaying());  // play on awake
  Steps(8);
  EXPECT_FALSE(fx->IsEmitting());
  EXPECT_TRUE(fx->IsPlaying());  // the last particles still live
  EXPECT_GT(fx->ParticleCount(), 0);
  // Four frames are 0.5 s, the full lifetime of the last particles.
  Steps(4);
  EXPECT_FALSE(fx->IsPlaying());
  EXPECT_EQ(fx->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, StopAndClearReachTheChildren) {
  Steps(2);
  fx->Stop();
  // After Stop this is false at once, although particles remain; when the duration merely runs out
  // it stays true until they die.
  EXPECT_FALSE(sparks->IsPlaying());
  EXPECT_TRUE(sparks->IsAlive());  // stopping lets particles finish
  fx->Clear();
  EXPECT_EQ(sparks->ParticleCount(), 0);
  EXPECT_FALSE(fx->IsAlive());
  fx->Play(false);
  EXPECT_TRUE(fx->IsPlaying());
  EXPECT_FALSE(sparks->IsPlaying());
  fx->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(fx->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, SimulationSpeedScalesItsClock) {
  sparks->simulationSpeed = 2;
  Steps(2);
  EXPECT_FLOAT_EQ(fx->Time(), 0.25f);
  EXPECT_FLOAT_EQ(sparks->Time(), 0.5f);
  // By now sparks has run 4 * 0.125 * 2 = 1 s, its whole duration, and fx only 0.5 s.
  Steps(2);
  EXPECT_FALSE(sparks->IsEmitting());
  EXPECT_TRUE(fx->IsEmitting());
}

}  // namespace
}  // namespace platform
