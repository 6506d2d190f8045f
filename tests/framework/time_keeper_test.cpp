/*
 * Registers groups with the shared keeper and checks how they are found and how long a step each
 * reports after an engine frame. A group's index is its place in the keeper's list, counted from
 * 1, with 0 for the root. Parents are stored as such indexes, and a group's step is the frame step
 * times its own scale and those of its ancestors. Removing a group moves the later ones down, so
 * an index stored earlier may then mean another group.
 */
#include "framework/timers/time_keeper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/timers/time_controller.h"
#include "platform/engine.h"
#include "platform/time.h"

namespace {

using platform::Engine;
using platform::GameObject;
using QuarnEngine::Timer::TimeController;
using QuarnEngine::Timer::TimeKeeper;

class TimeKeeperTest : public ::testing::Test {
protected:
    TimeController* Group(const std::string& name, int parent, float scale) {
        auto* group = GameObject::Create(name)->AddComponent<TimeController>();
        group->nameGroup = name;
        // A plain index, not checked here, so it may name a group that is registered later or not
        // at all.
        group->_parent = parent;
        group->timScale = scale;
        TimeKeeper::Instance()->addTimerGroup(group);
        return group;
    }

    Engine engine;
};

TEST_F(TimeKeeperTest, WithoutGroupsOnlyTheRootIsNamedAndEveryNameFallsOnIndexOne) {
    TimeKeeper* keeper = TimeKeeper::Instance();
    EXPECT_EQ(keeper->getAllTimerName(), std::vector<std::string>{"Root"});
    EXPECT_EQ(keeper->getTimeLineIndex("Global"), 1);
    // Index 1 is also the answer for an unknown name, so a caller must still expect null when
    // looking it up.
    EXPECT_EQ(keeper->getTimeController(1), nullptr);
    EXPECT_EQ(keeper->getTimer("Global"), nullptr);
}

TEST_F(TimeKeeperTest, LooksGroupsUpByIndexAndName) {
    TimeController* global = Group("Global", 0, 1.0f);
    TimeController* enemies = Group("Enemies", 1, 0.5f);
    TimeKeeper* keeper = TimeKeeper::Instance();
    keeper->addTimerGroup(global);  // listed already: not added twice

    EXPECT_EQ(keeper->getAllTimerName(), (std::vector<std::string>{"Root", "Global", "Enemies"}));
    EXPECT_EQ(keeper->getTimeLineIndex("Enemies"), 2);
    EXPECT_EQ(keeper->getTimeLineIndex("Missing"), 1);
    EXPECT_EQ(keeper->getTimer("Enemies"), enemies);
    // The root has no controller to return, and 3 is one past the two listed groups.
    for (int index : {0, -1, 3}) EXPECT_EQ(keeper->getTimeController(index), nullptr) << index;
    EXPECT_EQ(keeper->getTimeController(2), enemies);
    EXPECT_EQ(enemies->customParent(7), 2);
    EXPECT_EQ(enemies->customParent(1), 1);

    keeper->removeTimerGroup(global);
    EXPECT_EQ(keeper->getTimeController(1), enemies);
}

TEST_F(TimeKeeperTest, KeeperLivesAcrossSceneLoadsAsOneInstance) {
    TimeKeeper* keeper = TimeKeeper::Instance();
    EXPECT_EQ(TimeKeeper::Instance(), keeper);
    auto* duplicate = GameObject::Create("Second")->AddComponent<TimeKeeper>();
    // The duplicate is gone after one frame. The Ref then tests false, while the raw pointer could
    // no longer be used.
    platform::Ref<TimeKeeper> duplicateRef = duplicate;
    engine.Step(1.0 / 60);
    EXPECT_FALSE(duplicateRef);
    EXPECT_EQ(TimeKeeper::Instance(), keeper);
}

TEST_F(TimeKeeperTest, GroupStepIsTheFrameStepTimesEveryScaleUpTheChain) {
    TimeController* global = Group("Global", 0, 2.0f);
    TimeController* slow = Group("Slow", 1, 0.25f);
    TimeController* frozen = Group("Frozen", 1, 0.0f);
    TimeController* belowFrozen = Group("BelowFrozen", 3, 4.0f);
    TimeController* orphan = Group("Orphan", 9, 3.0f);  // parent names no group: the root
    engine.Step(0.1);
    EXPECT_FLOAT_EQ(global->getDeltaTime(), 0.2f);
    // 0.1 * 0.25 * 2 = 0.05. For BelowFrozen the product contains Frozen's 0, so its own scale of
    // 4 cannot set it moving again.
    EXPECT_FLOAT_EQ(slow->getDeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(frozen->getDeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(belowFrozen->getDeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(orphan->getDeltaTime(), 0.3f);
    // deltaTime() gives the frame step without the group scales 0.25 and 2.
    EXPECT_FLOAT_EQ(slow->deltaTime(), 0.1f);

    platform::Time::SetTimeScale(0.5f);  // the root is the scaled frame clock
    engine.Step(0.1);
    // 0.1 * 0.5 (time scale) * 0.25 * 2 = 0.025.
    EXPECT_FLOAT_EQ(slow->getDeltaTime(), 0.025f);
}

TEST_F(TimeKeeperTest, ParentCycleIsRefusedInsteadOfRecursingForever) {
    // A names index 2, which B takes on the next line while pointing back to 1. Self gets index 3
    // and is its own parent, the shortest possible cycle.
    TimeController* a = Group("A", 2, 1.0f);
    Group("B", 1, 1.0f);
    TimeController* self = Group("Self", 3, 1.0f);
    engine.Step(0.1);
    EXPECT_THROW(a->getDeltaTime(), std::logic_error);
    EXPECT_THROW(self->getDeltaTime(), std::logic_error);
}

}  // namespace
