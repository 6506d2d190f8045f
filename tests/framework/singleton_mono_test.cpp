/*
 * Checks which object Instance() returns: a cached live one first, then the first active copy in
 * the scene, and otherwise a new bare object named after the class. The tests place copies, hide
 * them, destroy them or switch scenes, then compare the returned pointer or its clipName.
 * Instance() is static and takes no engine, so every test builds its Engine before calling it.
 */
#include "framework/singleton_mono.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"

namespace {

using platform::Engine;
using platform::GameObject;

namespace game {
// A manager with a scene-supplied field; in a namespace to show the object name drops it.
class ScoreManager : public Tolm::SingletonMono<ScoreManager> {
public:
    std::string clipName;  // set by the scene; empty on a made instance
};
}  // namespace game
using game::ScoreManager;

// Inherits Instance() from ScoreManager, so the lookup is still for ScoreManager and has to accept
// this subclass too.
class SpecialScoreManager : public ScoreManager {};

TEST(SingletonMonoTest, MakesANamedBareInstanceOnceWhenTheSceneHasNone) {
    Engine engine;
    ScoreManager* first = ScoreManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().Name(), "ScoreManager");
    EXPECT_TRUE(first->clipName.empty());
    EXPECT_EQ(ScoreManager::Instance(), first);
    // Passing true counts inactive objects as well, so 1 proves that the second Instance() call
    // made nothing.
    EXPECT_EQ(engine.FindObjectsOfType<ScoreManager>(true).size(), 1u);
}

TEST(SingletonMonoTest, FindsTheFirstActiveCopyAndSkipsInactiveOnes) {
    Engine engine;
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->AddComponent<ScoreManager>()->clipName = "hidden";
    // Hidden is created first and then switched off, so a search that ignored the active state
    // would return "hidden".
    hidden->SetActive(false);
    GameObject* placed = GameObject::Create("Placed");
    placed->AddComponent<SpecialScoreManager>()->clipName = "placed";  // a subclass counts
    GameObject::Create("Second")->AddComponent<ScoreManager>()->clipName = "second";

    EXPECT_EQ(ScoreManager::Instance()->clipName, "placed");
    // A second copy is never detected or removed; the cached one keeps being returned.
    EXPECT_EQ(engine.FindObjectsOfType<ScoreManager>(true).size(), 3u);
}

TEST(SingletonMonoTest, AnInactiveCopyIsNotFoundSoABareOneIsMade) {
    Engine engine;
    GameObject* hidden = GameObject::Create("Hidden");
    ScoreManager* inactive = hidden->AddComponent<ScoreManager>();
    inactive->clipName = "scene data";
    hidden->SetActive(false);

    ScoreManager* made = ScoreManager::Instance();
    EXPECT_NE(made, inactive);
    EXPECT_TRUE(made->clipName.empty());
    EXPECT_EQ(made->gameObject().Name(), "ScoreManager");
    // Activating the scene copy later changes nothing: the cache holds.
    hidden->SetActive(true);
    EXPECT_EQ(ScoreManager::Instance(), made);
}

TEST(SingletonMonoTest, ADestroyedInstanceCountsAsMissing) {
    Engine engine;
    ScoreManager* first = ScoreManager::Instance();
    platform::Destroy(&first->gameObject());
    engine.Step(0.016);  // the end of the frame removes it

    GameObject::Create("Replacement")->AddComponent<ScoreManager>()->clipName = "replacement";
    // The first call cached an object that is now destroyed, so this passes only if a dead cache
    // entry leads to a new search.
    EXPECT_EQ(ScoreManager::Instance()->clipName, "replacement");
}

TEST(SingletonMonoTest, AfterASceneLoadTheNewScenesCopyIsFound) {
    Engine engine;
    auto sceneWith = [](std::string clip) {
        // The inner lambda keeps its own copy of clip because LoadScene runs it after sceneWith
        // has returned.
        return [clip](platform::Scene&) { GameObject::Create("Managers")->AddComponent<ScoreManager>()->clipName = clip; };
    };
    engine.Scenes().Register("Splash", sceneWith("splash"));
    engine.Scenes().Register("Main", sceneWith("main"));
    engine.Scenes().Register("Empty", [](platform::Scene&) {});

    ASSERT_TRUE(engine.Scenes().LoadScene("Splash"));
    EXPECT_EQ(ScoreManager::Instance()->clipName, "splash");
    ASSERT_TRUE(engine.Scenes().LoadScene("Main"));
    EXPECT_EQ(ScoreManager::Instance()->clipName, "main");
    ASSERT_TRUE(engine.Scenes().LoadScene("Empty"));
    // Main's copy went away with its scene, so neither the cache nor the search has anything to
    // give.
    ScoreManager* bare = ScoreManager::Instance();
    EXPECT_TRUE(bare->clipName.empty());
    EXPECT_EQ(bare->gameObject().Name(), "ScoreManager");
}

}  // namespace
