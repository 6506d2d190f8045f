// The state-machine base and the pattern samples: changes with their guard and log, pause and
// ExitState, the prototype pool's order and clean-up, the state components, and the printed lines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "framework/patterns/factory_method_sample.h"
#include "framework/patterns/prototype.h"
#include "framework/patterns/state_machine.h"
#include "framework/patterns/state_pattern_sample.h"
#include "framework/patterns/strategy_sample.h"
#include "platform/capturing_log_sink.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace {

// Each call is appended as name and method to a vector shared by several states, so the order of
// calls across states can be compared. The vector is held by reference and must outlive the
// recorder.
struct Recorder : IStateMachine {
    explicit Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void Enter() override { log.push_back(name + ".Enter"); }
    void Tick() override { log.push_back(name + ".Tick"); }
    void FixedTick() override { log.push_back(name + ".FixedTick"); }
    void Exit() override { log.push_back(name + ".Exit"); }
    std::vector<std::string>& log;
    std::string name;
};
// Two distinct types are needed because the machine logs the type's name, not the recorder's own:
// "walk" appears in the calls, "Walking" in the log.
struct Walking : Recorder { using Recorder::Recorder; };
struct Running : Recorder { using Recorder::Recorder; };

// Adds nothing, so the tests see the base's own behaviour.
class Machine : public StateMachine {};

int Count(const platform::CapturingLogSink& logs, const std::string& fragment) {
    int n = 0;
    // The comparison adds 1 or 0, so a line holding the fragment twice still counts once.
    for (const auto& line : logs.Lines()) n += line.message.find(fragment) != std::string::npos;
    return n;
}

TEST(StateMachineTest, ChangesExitThenEnterAndLogTheNewStatesName) {
    platform::Engine engine;
    platform::CapturingLogSink logs;
    auto* machine = platform::GameObject::Create("M")->AddComponent<Machine>();
    std::vector<std::string> calls;
    Walking walk(calls, "walk");
    Running run(calls, "run");
    machine->ChangeState(&walk);
    machine->ChangeState(&walk);  // the current state: nothing, no log line
    machine->ChangeState(&run);
    EXPECT_EQ(calls, (std::vector<std::string>{"walk.Enter", "walk.Exit", "run.Enter"}));
    EXPECT_EQ(machine->PreviousState(), &walk);
    // One line for three changes: the repeat logged nothing, and the change to run does not
    // mention the state it left.
    EXPECT_EQ(Count(logs, "Walking"), 1);
    // Null is refused while a state is running; with no current state the same call is ignored, as
    // the next test shows.
    EXPECT_THROW(machine->ChangeState(nullptr), std::invalid_argument);
}

TEST(StateMachineTest, PauseStopsBothTicksAndExitStateDropsTheStateWithoutItsExit) {
    platform::Engine engine;
    platform::CapturingLogSink logs;
    auto* machine = platform::GameObject::Create("M")->AddComponent<Machine>();
    std::vector<std::string> calls;
    Walking walk(calls, "walk");
    machine->ChangeState(&walk);
    engine.Step(0.1);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "walk.Tick"), calls.end());
    machine->SetPause(true);
    // Clearing after the pause means any Tick or FixedTick from the next step would show up in an
    // otherwise empty list.
    calls.clear();
    engine.Step(0.1);
    EXPECT_TRUE(calls.empty());
    machine->ExitState();
    EXPECT_EQ(machine->CurrentState(), nullptr);
    EXPECT_EQ(machine->PreviousState(), nullptr);
    // The list is still empty, so ExitState did not call walk.Exit, unlike a change to another
    // state.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Count(logs, "Exit Current State Walking"), 1);
    machine->ChangeState(nullptr);  // no state runs: ignored
}

TEST(PrototypeTest, ThePoolHandsBackTheLastReturnedAndATemplateTakesItsPooledComponentsAlong) {
    platform::Engine engine;
    platform::CapturingLogSink logs;
    platform::GameObject* parent = platform::GameObject::Create("Parent");
    platform::GameObject* templ = platform::GameObject::Create("Bullet");
    templ->transform().SetParent(&parent->transform());
    templ->transform().SetLocalPosition({1, 2, 3});
    auto* prototype = templ->AddComponent<Tolm::Prototype>();
    // The template becomes inactive only once a frame has run, so the check comes after a step.
    engine.Step(0.02);
    EXPECT_FALSE(templ->ActiveSelf());  // a template hides itself

    // The pool is empty at this point, so both calls make new objects; they take the template's
    // parent and local position and are active although the template is hidden.
    auto* a = prototype->Instantiate<Tolm::Prototype>();
    auto* b = prototype->Instantiate<Tolm::Prototype>();
    EXPECT_EQ(a->transform().Parent(), &parent->transform());
    EXPECT_EQ(a->transform().LocalPosition(), platform::Vector3(1, 2, 3));
    EXPECT_TRUE(a->gameObject().ActiveSelf());
    int returned = 0;
    // Only b is subscribed, so a count of 1 also shows that returning a does not fire b's event.
    b->OnReturnToPool.Add(Tolm::Delegate<>([&] { ++returned; }));
    // The order matters: a goes in first and b second, so a last-in, first-out pool must hand out
    // b next, where a queue would give a.
    a->ReturnToPool();
    b->ReturnToPool();
    EXPECT_EQ(returned, 1);
    EXPECT_FALSE(b->gameObject().ActiveSelf());
    // Taking b out leaves a as the one pooled instance when the template goes away below.
    EXPECT_EQ(prototype->Instantiate<Tolm::Prototype>(), b);

    prototype->ReturnToPool();  // a template cannot return: logged, and it goes away
    EXPECT_EQ(Count(logs, "Can't return to pool because the original prototype doesn't exist."), 1);
    // A Ref turns false once its target is destroyed. Holding the component and its object
    // separately tells the removal of one from the removal of both.
    platform::Ref<Tolm::Prototype> pooled(a);
    platform::Ref<platform::GameObject> pooledObject(&a->gameObject());
    engine.Step(0.02);
    engine.Step(0.02);
    EXPECT_FALSE(pooled);       // its component went with the template
    EXPECT_TRUE(pooledObject);  // its object stays
}

TEST(StatePatternTest, TheManagerFollowsTheFlagsAndKeepsItsStateForNone) {
    platform::Engine engine;
    platform::GameObject* object = platform::GameObject::Create("States");
    auto* idle = object->AddComponent<Tolm::IdleState>();
    auto* chase = object->AddComponent<Tolm::ChaseState>();
    auto* attack = object->AddComponent<Tolm::AttackState>();
    // The states form a ring, idle to chase to attack and back to idle, each holding a pointer to
    // its successor.
    idle->chaseState = chase;
    chase->attackState = attack;
    attack->idleState = idle;
    auto* manager = object->AddComponent<Tolm::StateManager>();
    manager->SwitchState(idle);
    engine.Step(0.02);
    EXPECT_EQ(manager->currentState.Get(), idle);
    // Both flags are set before the step, yet the manager moves one state per frame: chase after
    // the first step, attack after the second.
    idle->isChase = true;
    chase->ableAttack = true;
    engine.Step(0.02);
    EXPECT_EQ(manager->currentState.Get(), chase);
    engine.Step(0.02);
    EXPECT_EQ(manager->currentState.Get(), attack);
    attack->isIde = true;
    // With the flag set and the successor cleared, attack answers with null, and the manager must
    // not take that as its new state.
    attack->idleState = nullptr;  // a none answer keeps the state
    engine.Step(0.02);
    EXPECT_EQ(manager->currentState.Get(), attack);
}

TEST(PatternSamplesTest, PrintTheirLinesInOrder) {
    // One character is enough to end the wait for input; the second run gives an empty stream and
    // must print the same two lines.
    std::istringstream in("x");
    std::ostringstream out;
    Tolm::MainApp::Run(in, out);
    EXPECT_EQ(out.str(), "Created ConcreteProductA\nCreated ConcreteProductB\n");
    std::istringstream empty;
    std::ostringstream again;
    Tolm::MainApp::Run(empty, again);  // the end of input ends the wait
    EXPECT_EQ(again.str(), out.str());

    std::ostringstream strategies;
    Tolm::Strategy::MainApp::Main(strategies);
    EXPECT_EQ(strategies.str(),
              "ConcreteStrategyA.AlgorithmInterface()\nConcreteStrategyB.AlgorithmInterface()\nConcreteStrategyC.AlgorithmInterface()\n");
}

}  // namespace
