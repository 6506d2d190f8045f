/*
 * Steps an engine in 10 ms frames and reads the game clock to check when a two-panel curtain opens
 * and shuts, and when a scene change happens behind it. A panel is open at x scale 0 and shut at x
 * scale 1. A change shuts the curtain, starts the load once the shutting time has passed, and
 * opens the curtain shortly after the new scene is in. The changer, its curtain and its spinner
 * outlive the load, while each scene builds a tween engine of its own. The curtain's open flag
 * flips when a movement begins, so the tests wait longer before they look at the panels.
 */
#include "framework/transition/scene_changer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/transition/blinders.h"
#include "framework/tween/tweener.h"
#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/time.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Vector3;
using Tolm::Blinders;
using Tolm::SceneChanger;

constexpr double kFrame = 0.01;

// Whether the active scene has a root object of that name.
bool HasRoot(Engine& engine, const std::string& name) {
    // Only root objects are searched, so a match under a parent does not count.
    for (GameObject* root : engine.Scenes().ActiveScene().GetRootGameObjects()) {
        if (root->Name() == name) return true;
    }
    return false;
}

// Runs frames until `done` or `limit` seconds have passed; returns the game time it became true.
template <class Pred>
double StepUntil(Engine& engine, Pred done, double limit = 5.0) {
    // The frame runs before the test, so at least one frame passes even if the condition already
    // holds. On timeout the result is -1, which callers can tell from a real time because game
    // time is not negative. A predicate that is always false turns this into a plain wait: a limit
    // of 0.5 runs about 50 frames.
    for (double t = 0; t < limit; t += kFrame) {
        engine.Step(kFrame);
        if (done()) return platform::Time::TimeAsDouble();
    }
    return -1;
}

// A curtain of two panels, left by the scene at the open scale, built as a scene builds it (its
// data set before it wakes).
Blinders* MakeCurtain(GameObject* parent, bool startsOpen) {
    // The scope stays open until the function returns, so the panels and the starting state are in
    // place before the component wakes. Without it the curtain could wake with no panels set.
    Engine::ConstructionScope scope(Engine::Current());
    GameObject* object = GameObject::Create("Blinders");
    if (parent) object->transform().SetParent(&parent->transform());
    auto* blinders = object->AddComponent<Blinders>();
    GameObject* left = GameObject::Create("Left");
    GameObject* right = GameObject::Create("Right");
    left->transform().SetParent(&object->transform());
    right->transform().SetParent(&object->transform());
    blinders->left = &left->transform();
    blinders->right = &right->transform();
    // Both panels are left at the open scale whatever startsOpen says, so a shut panel seen after
    // the first frame was shut by the curtain itself.
    left->transform().SetLocalScale(Vector3(0, 1, 1));
    right->transform().SetLocalScale(Vector3(0, 1, 1));
    blinders->startsOpen = startsOpen;
    return blinders;
}

TEST(BlindersTest, AClosedCurtainOpensHalfASecondAfterStartAndReportsAt60PercentOfTheTween) {
    Engine engine;
    // The curtain moves through this tween engine; without one it would jump to its end state at
    // once and the timings below would not hold.
    GameObject::Create("Tweener")->AddComponent<Tolm::Tweener>();
    Blinders* blinders = MakeCurtain(nullptr, false);
    // A value of -1 means not reported yet, since the event stores a game time of zero or more.
    double completedAt = -1;
    blinders->openCompleted.AddListener([&] { completedAt = platform::Time::TimeAsDouble(); });

    engine.Step(kFrame);  // Start
    EXPECT_FALSE(blinders->isOpen);
    EXPECT_EQ(blinders->left->LocalScale(), Vector3(1, 1, 1));
    const double startedAt = platform::Time::TimeAsDouble();

    // The flag turns true as the opening starts, not when it ends. The completion event follows
    // 0.18 s later, which is 60% of a 0.3 s tween.
    const double openedAt = StepUntil(engine, [&] { return blinders->isOpen; });
    EXPECT_NEAR(openedAt - startedAt, 0.5, 1e-6);
    StepUntil(engine, [&] { return completedAt >= 0; });
    EXPECT_NEAR(completedAt - openedAt, 0.18, 1e-6);

    // The event comes before the tween is over, so the remaining 40% needs more frames before the
    // panels can be compared with 0.
    StepUntil(engine, [] { return false; }, 0.5);
    EXPECT_NEAR(blinders->left->LocalScale().x, 0.0f, 1e-3f);
    EXPECT_NEAR(blinders->right->LocalScale().x, 0.0f, 1e-3f);
    EXPECT_EQ(blinders->right->LocalScale().y, 1.0f);
}

TEST(BlindersTest, StartsOpenOrStaysShutAsTheSceneSays) {
    struct Case {
        const char* label;
        bool startsOpen;
        bool openAtStart;
        bool openAfterASecond;
    };
    // The first case asks an already open curtain to open at start, and the second never asks.
    // Neither makes a movement, so no completion event may come in either.
    for (const Case& c : {Case{"starts open", true, true, true}, Case{"stays shut", false, false, false}}) {
        SCOPED_TRACE(c.label);
        Engine engine;
        GameObject::Create("Tweener")->AddComponent<Tolm::Tweener>();
        Blinders* blinders = MakeCurtain(nullptr, c.startsOpen);
        blinders->openAtStart = c.openAtStart;
        int events = 0;
        blinders->openCompleted.AddListener([&] { ++events; });
        StepUntil(engine, [] { return false; }, 1.0);
        EXPECT_EQ(blinders->isOpen, c.openAfterASecond);
        EXPECT_EQ(events, 0);
    }
}

TEST(BlindersTest, CloseOnAClosedCurtainIsIgnoredWhileOpenOnAnOpenOneRunsAgain) {
    Engine engine;
    GameObject::Create("Tweener")->AddComponent<Tolm::Tweener>();
    Blinders* blinders = MakeCurtain(nullptr, true);
    int opened = 0, closed = 0;
    blinders->openCompleted.AddListener([&] { ++opened; });
    blinders->closeCompleted.AddListener([&] { ++closed; });
    engine.Step(kFrame);

    // The first call marks the curtain closed at once, so the second, made in the same frame,
    // finds nothing to do and only one close event arrives.
    blinders->Close();
    blinders->Close();  // already closed: nothing
    StepUntil(engine, [] { return false; }, 0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_NEAR(blinders->left->LocalScale().x, 1.0f, 1e-3f);

    // Open has no such guard. The first call really opens the curtain, the second runs on an open
    // one, and each reports, which gives the count of 2. The half second between them lets the
    // first report arrive.
    blinders->Open();
    StepUntil(engine, [] { return false; }, 0.5);
    blinders->Open();  // already open: tweens and reports again
    StepUntil(engine, [] { return false; }, 0.5);
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(blinders->isOpen);
}

// Two registered scenes, each with its own tween engine and a changer of its own; the second also
// has a marker to show it loaded.
class SceneChangerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder runs on each load of its scene, so loading First a second time creates
        // another FirstChanger, which has to give way to the one already kept.
        engine.Scenes().Register("First", [this](platform::Scene&) { BuildScene("FirstChanger", ""); });
        engine.Scenes().Register("Second", [this](platform::Scene&) {
            BuildScene("SecondChanger", "");
            GameObject::Create("SecondMarker");
        });
        engine.Scenes().LoadScene("First");
        // The instance is read straight after the load, before any frame, so waking during the
        // load must already have stored it. The step that follows runs the Start methods.
        changer = SceneChanger::Instance();
        engine.Step(kFrame);  // starts
    }
    // The curtain and spinner are children of the changer's object and so travel with it into the
    // next scene. The tween engine is a separate root object and stays with its scene, which is
    // why each scene needs one.
    void BuildScene(const std::string& changerName, const std::string& atStart) {
        GameObject::Create("Tweener")->AddComponent<Tolm::Tweener>();
        GameObject* root = GameObject::Create(changerName);
        auto* c = root->AddComponent<SceneChanger>();
        c->sceneToLoadAtStart = atStart;
        // The curtain starts open so that a scene change has to shut it first.
        c->blinders = MakeCurtain(root, true);
        GameObject* spinner = GameObject::Create("Spinner");
        spinner->transform().SetParent(&root->transform());
        spinner->transform().SetLocalScale(Vector3(0, 0, 0));
        c->spinner = &spinner->transform();
    }
    bool SecondLoaded() { return HasRoot(engine, "SecondMarker"); }

    Engine engine;
    // Not owned: the object belongs to the engine. The pointer can still be used after a load
    // because the first changer is the one that is kept.
    SceneChanger* changer = nullptr;
};

TEST_F(SceneChangerTest, LoadsOnceTheCurtainIsShutAndOpensItATenthAfterTheLoad) {
    ASSERT_NE(changer, nullptr);
    const double calledAt = platform::Time::TimeAsDouble();
    changer->ChangeScene("Second");
    EXPECT_FALSE(changer->blinders->isOpen);

    // The operation handle becomes valid when the load starts, one curtain duration after the
    // call. By then the spinner has grown from 0 to full size.
    const double loadStartedAt = StepUntil(engine, [&] { return changer->operation.Valid(); });
    EXPECT_NEAR(loadStartedAt - calledAt, changer->blinders->duration, 1e-6);
    EXPECT_NEAR(changer->spinner->LocalScale().x, 1.0f, 1e-3f);

    const double loadedAt = StepUntil(engine, [&] { return SecondLoaded(); });
    ASSERT_GT(loadedAt, 0);
    // The handle is already cleared in the frame where the new scene is first seen, so a valid
    // handle means a load is under way.
    EXPECT_FALSE(changer->operation.Valid());
    // The curtain waits 0.1 s, ten frames, after the load before it opens.
    const double openedAt = StepUntil(engine, [&] { return changer->blinders->isOpen; });
    EXPECT_NEAR(openedAt - loadedAt, 0.1, 1e-6);

    StepUntil(engine, [] { return false; }, 0.5);
    EXPECT_NEAR(changer->spinner->LocalScale().x, 0.0f, 1e-3f);
}

TEST_F(SceneChangerTest, TheFirstChangerSurvivesTheLoadAndTheSecondRemovesItself) {
    changer->ChangeScene("Second");
    StepUntil(engine, [&] { return SecondLoaded(); });
    // The second changer removes itself while its scene loads, but a destroyed object may linger
    // until the frame ends, so one more frame runs before the count.
    engine.Step(kFrame);
    auto changers = platform::FindObjectsOfType<SceneChanger>(true);
    ASSERT_EQ(changers.size(), 1u);
    EXPECT_EQ(changers[0], changer);
    EXPECT_EQ(SceneChanger::Instance(), changer);
    EXPECT_FALSE(HasRoot(engine, "SecondChanger"));
}

TEST_F(SceneChangerTest, AnUnknownSceneLogsAndOpensTheCurtainOverTheCurrentScene) {
    // The sink has to exist before the change is requested, or the error line would be missed.
    platform::CapturingLogSink log;
    changer->ChangeScene("Nowhere");
    // The failed load must not leave the curtain shut: it opens again and First stays active.
    const double openedAt = StepUntil(engine, [&] { return changer->blinders->isOpen; });
    EXPECT_GT(openedAt, 0);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "Nowhere"));
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "First");
}

TEST_F(SceneChangerTest, AChangeDuringAChangeLoadsEachSceneInTurn) {
    changer->ChangeScene("Second");
    engine.Step(kFrame);
    changer->ChangeScene("First");  // curtain already shut; one more load is scheduled
    // The newer request replaces the target name at once, even though the earlier change is still
    // running.
    EXPECT_EQ(changer->sceneToLoad, "First");
    StepUntil(engine, [&] { return changer->blinders->isOpen; });
    // The curtain may open after the first load while the second is still to come, so another
    // second passes before the final scene is checked.
    StepUntil(engine, [] { return false; }, 1.0);
    EXPECT_EQ(engine.Scenes().ActiveScene().Name(), "First");
    EXPECT_FALSE(changer->operation.Valid());
}

TEST(SceneChangerStartTest, ASceneNamedForStartLoadsBehindAShutCurtainThatOpensEvenWithoutATweenEngine) {
    Engine engine;
    platform::CapturingLogSink log;
    engine.Scenes().Register("Bare", [](platform::Scene&) { GameObject::Create("BareMarker"); });
    GameObject::Create("Tweener")->AddComponent<Tolm::Tweener>();
    GameObject* root = GameObject::Create("Changer");
    auto* changer = root->AddComponent<SceneChanger>();
    // The curtain is set to start open, yet its own Start must not undo the closing that the
    // changer has already asked for.
    changer->blinders = MakeCurtain(root, true);
    // Start runs in the first stepped frame, so fields set after AddComponent are still in time
    // for it.
    changer->sceneToLoadAtStart = "Bare";

    // The changer's Start ran before the curtain's: the curtain must still be shut for the load.
    StepUntil(engine, [&] { return changer->operation.Valid(); });
    EXPECT_FALSE(changer->blinders->isOpen);
    StepUntil(engine, [&] { return HasRoot(engine, "BareMarker"); });
    // The new scene has no tween engine: the curtain still opens, at once.
    StepUntil(engine, [&] { return changer->blinders->isOpen; });
    // The comparison is exact because without a tween the scale is set directly to its end value.
    EXPECT_EQ(changer->blinders->left->LocalScale(), Vector3(0, 1, 1));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "no Tweener"));
}

}  // namespace
