/*
 * Steps clocks, the groups they follow and the routines waiting on them, and checks the time each
 * clock reports. A clock with a parent clock repeats that parent's step; otherwise it multiplies
 * its own scale by the step of the group whose index it holds, or by the frame step if the index
 * is 0 or unknown. Indexes come from the order in which groups are registered with the shared
 * keeper, so the order of the Group calls decides what a clock's number means. A wait adds up its
 * clock's steps until the requested seconds are reached.
 */
#include "framework/timers/time_controller_element.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "framework/timers/time_control_behavior.h"
#include "framework/timers/time_controller.h"
#include "framework/timers/time_keeper.h"
#include "platform/engine.h"

namespace {

using platform::Engine;
using platform::GameObject;
using platform::Routine;
using QuarnEngine::Timer::TimeControlBehavior;
using QuarnEngine::Timer::TimeController;
using QuarnEngine::Timer::TimeControllerElement;
using QuarnEngine::Timer::TimeKeeper;

// Waits on a clock, then counts the frame it woke in.
class Sleeper : public platform::Component {
public:
    // -1 means not woken yet; 0 is a real result, for a wait that ends before the first frame.
    int wokeInFrame = -1;
    // The wait is taken by value so that the suspended routine owns its copy; the callers pass a
    // temporary, which a reference would outlive.
    Routine Sleep(TimeControllerElement::WaitCustom wait, float seconds) {
        co_yield wait.WaitForSeconds(seconds);
        wokeInFrame = static_cast<int>(platform::Engine::Current().Time().FrameCount());
    }
};

class TimeControllerElementTest : public ::testing::Test {
protected:
    TimeController* Group(const char* name, int parent, float scale) {
        auto* group = GameObject::Create(name)->AddComponent<TimeController>();
        group->nameGroup = name;
        group->_parent = parent;
        group->timScale = scale;
        // The first group registered in a test gets index 1, because 0 stands for the root.
        TimeKeeper::Instance()->addTimerGroup(group);
        return group;
    }
    TimeControllerElement* Clock(int group, float scale) {
        auto* clock = GameObject::Create("Clock")->AddComponent<TimeControllerElement>();
        // Despite its name the field holds a group index, not text.
        clock->_groupName = group;
        clock->timeScale = scale;
        return clock;
    }

    Engine engine;
};

TEST_F(TimeControllerElementTest, ClockStepFollowsItsGroupOrItsParentClock) {
    Group("Global", 0, 0.5f);
    Group("Stopped", 0, 0.0f);
    TimeControllerElement* inGlobal = Clock(1, 3.0f);
    TimeControllerElement* underRoot = Clock(0, 2.0f);
    TimeControllerElement* unknownGroup = Clock(5, 2.0f);  // no such group: the frame step
    TimeControllerElement* stopped = Clock(2, 4.0f);
    TimeControllerElement* follower = Clock(0, 10.0f);
    follower->timeLineParent = inGlobal;  // runs exactly as its parent, its own scale unused
    engine.Step(0.125);
    // 0.125 * 0.5 (group) * 3 (clock) = 0.1875.
    EXPECT_FLOAT_EQ(inGlobal->deltaTime(), 0.1875f);
    EXPECT_FLOAT_EQ(underRoot->deltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(unknownGroup->deltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(stopped->deltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(follower->deltaTime(), inGlobal->deltaTime());
}

TEST_F(TimeControllerElementTest, ParentClockCycleIsRefused) {
    TimeControllerElement* a = Clock(0, 1.0f);
    TimeControllerElement* b = Clock(0, 1.0f);
    a->timeLineParent = b;
    b->timeLineParent = a;
    // The step is looked up through the parents, and this chain has no end, so the call throws
    // instead of recursing until the stack runs out.
    EXPECT_THROW(a->deltaTime(), std::logic_error);
}

TEST_F(TimeControllerElementTest, WaitCountsTheClockStepAtTheEndOfEachFrame) {
    struct Case {
        const char* label;
        float clockScale;
        float seconds;
        int wakeFrame;  // frames of 0.125 s
    };
    // At scale 2 a frame adds 0.25 s, so 1 s is reached in frame 4. At scale 1 the sum is 0.25
    // after two frames and 0.375 after three, so 0.3 s ends in frame 3.
    const Case cases[] = {
        {"scale 2: one second takes half a second of frames", 2.0f, 1.0f, 4},
        {"scale 1: ends in the first frame whose sum reaches the time", 1.0f, 0.3f, 3},
        {"no wait ends at once", 1.0f, 0.0f, 0},
        {"negative wait ends at once", 1.0f, -1.0f, 0},
    };
    std::vector<Sleeper*> sleepers;
    for (const Case& c : cases) {
        auto* sleeper = GameObject::Create("Sleeper")->AddComponent<Sleeper>();
        // The routine runs up to its wait inside this call, which is how a wait of zero or less
        // can record frame 0.
        sleeper->StartRoutine(sleeper->Sleep({Clock(0, c.clockScale)}, c.seconds));
        sleepers.push_back(sleeper);
    }
    for (int frame = 0; frame < 8; ++frame) engine.Step(0.125);
    for (std::size_t i = 0; i < sleepers.size(); ++i)
        EXPECT_EQ(sleepers[i]->wokeInFrame, cases[i].wakeFrame) << cases[i].label;
}

TEST_F(TimeControllerElementTest, WaitEndsWhenItsClockIsDestroyed) {
    TimeControllerElement* clock = Clock(0, 1.0f);
    auto* sleeper = GameObject::Create("Sleeper")->AddComponent<Sleeper>();
    // 100 s would take 800 frames, so waking within three can only come from the loss of the
    // clock.
    sleeper->StartRoutine(sleeper->Sleep({clock}, 100.0f));
    engine.Step(0.125);
    platform::Destroy(&clock->gameObject());
    engine.Step(0.125);
    engine.Step(0.125);
    // The clock still lives in frame 1, so waking then would be wrong; which later frame it is
    // stays open.
    EXPECT_GE(sleeper->wokeInFrame, 2);
}

TEST_F(TimeControllerElementTest, BehaviourFindsOrAddsItsClock) {
    // Registered first so that "Global" gets index 2. At index 1 the check could not tell a found
    // name from the fallback for unknown names, which is also 1.
    Group("Other", 0, 1.0f);
    Group("Global", 0, 1.0f);

    auto* bare = GameObject::Create("Bare")->AddComponent<TimeControlBehavior>();
    TimeControllerElement* added = bare->time();
    EXPECT_EQ(added->_groupName, 2);  // follows "Global"
    EXPECT_EQ(bare->time(), added);

    GameObject* withClock = GameObject::Create("WithClock");
    auto* existing = withClock->AddComponent<TimeControllerElement>();
    auto* behaviour = withClock->AddComponent<TimeControlBehavior>();
    EXPECT_EQ(behaviour->time(), existing);

    auto* raw = GameObject::Create("Raw");
    raw->AddComponent<TimeControllerElement>();
    auto* rawBehaviour = raw->AddComponent<TimeControlBehavior>();
    TimeControllerElement* fresh = rawBehaviour->timeRaw();
    EXPECT_EQ(raw->GetComponents<TimeControllerElement>().size(), 2u);  // the existing clock is not looked for
    // A clock added by timeRaw() stays on the root, unlike the one time() adds.
    EXPECT_EQ(fresh->_groupName, 0);
    // time() now returns the clock made by timeRaw(), not the one that was on the object before.
    EXPECT_EQ(rawBehaviour->time(), fresh);
}

}  // namespace
