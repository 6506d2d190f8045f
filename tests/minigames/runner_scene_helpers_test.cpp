// The runner scene's small helpers: the particle pool plays one child's effect where asked, and
// a persistent object outlives a scene load.
#include <gtest/gtest.h>

#include "minigames/runner/particle_manager.h"
#include "platform/anim/particle_system.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/transform.h"

namespace {

// Exercises two scene components inside a live engine, where creation, destruction and scene loads
// are followed by engine steps before their results are checked. The pool test gives a parent two
// child effects and picks one by index, then checks that the manager's shared instance pointer is
// cleared once the pool is gone. The persistence test loads two scenes in turn and compares a
// marked object with an unmarked one.
TEST(RunnerSceneHelpersTest, ThePoolPlaysTheChildOfTheIndexAtThePositionFromItsStart) {
    platform::Engine engine;
    platform::GameObject* pool = platform::GameObject::Create("Particles");
    auto* manager = pool->AddComponent<ParticleManager>();
    EXPECT_EQ(ParticleManager::instance, manager);
    platform::ParticleSystem* effects[2] = {};
    for (int i = 0; i < 2; ++i) {
        platform::GameObject* child = platform::GameObject::Create("Fx" + std::to_string(i));
        child->transform().SetParent(&pool->transform());
        effects[i] = child->AddComponent<platform::ParticleSystem>();
        // Stopped and emptied first, so that an effect found playing later was started by
        // PlayParticle.
        effects[i]->Stop(true, platform::ParticleSystem::StopBehavior::StopEmittingAndClear);
    }
    engine.Step(0.02);

    manager->PlayParticle(1, {3, 4, 5});
    EXPECT_TRUE(effects[1]->IsPlaying());
    EXPECT_FALSE(effects[0]->IsPlaying());
    const platform::Vector3 at = effects[1]->transform().Position();
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.y, 4);
    EXPECT_FLOAT_EQ(at.z, 5);
    manager->PlayParticle(2, {});   // out of range: nothing
    manager->PlayParticle(-1, {});
    platform::Destroy(pool);
    engine.Step(0.02);
    EXPECT_EQ(ParticleManager::instance, nullptr);
}

TEST(RunnerSceneHelpersTest, APersistentObjectOutlivesASceneLoad) {
    platform::Engine engine;
    // These references test false once their object is destroyed, so they can be checked after the
    // scene change.
    platform::Ref<platform::GameObject> kept, plain;
    engine.Scenes().Register("First", [&](platform::Scene&) {
        kept = platform::GameObject::Create("Kept");
        kept->AddComponent<PersistentObjects>();
        // Lacks the persistent component, so its loss proves that the second load really cleared
        // the first scene.
        plain = platform::GameObject::Create("Plain");
    });
    engine.Scenes().Register("Second", [](platform::Scene&) {});
    engine.Scenes().LoadScene("First");
    engine.Step(0.02);
    // The references are filled by the scene's builder; without this check, a builder that never
    // ran would let the final test on the plain object pass for nothing.
    ASSERT_TRUE(kept && plain);
    engine.Scenes().LoadScene("Second");
    engine.Step(0.02);
    engine.Step(0.02);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(plain);
}

}  // namespace
