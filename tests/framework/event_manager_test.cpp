/*
 * Checks how EventManager turns its list of numbered entries into a lookup table and fires from
 * it. The list is filled before the first engine step, since Start reads it then, and InvokeEvent
 * works from the table afterwards. Callbacks write to a shared trace, which shows what ran and in
 * which order.
 */
#include "framework/events/event_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/capturing_log_sink.h"
#include "platform/engine.h"

namespace {

using Trace = std::vector<std::string>;

// Gives the entry two calls, so a trace of "x.a", "x.b" proves that both ran in the order added.
// The calls hold the bare trace pointer, so the trace must outlive any invocation.
EventManager::EventData Entry(int number, Trace* trace, std::string what) {
    EventManager::EventData data;
    data.eventName = number;
    data.sceneEvent.persistentCalls.push_back([trace, what] { trace->push_back(what + ".a"); });
    data.sceneEvent.persistentCalls.push_back([trace, what] { trace->push_back(what + ".b"); });
    return data;
}

TEST(EventManagerTest, FiresTheNumberedEntryAfterStartAndWarnsForUnknownNumbers) {
    platform::Engine engine;
    Trace trace;
    auto* events = platform::GameObject::Create("Card")->AddComponent<EventManager>();
    events->events = {Entry(3, &trace, "open"), Entry(7, &trace, "throw")};
    engine.Step(0.016);  // Start builds the table
    events->events.clear();  // a later change does not reach it

    events->InvokeEvent(7);
    EXPECT_EQ(trace, (Trace{"throw.a", "throw.b"}));
    platform::CapturingLogSink log;
    events->InvokeEvent(4);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Event '4' not found!"));
    EXPECT_EQ(trace.size(), 2u);
}

// The third entry repeats number 1: the build logs one error and stops with 1 and 2 in the table.
// The first "one" is kept, and 5 is not reached, so invoking it adds nothing to the trace.
TEST(EventManagerTest, ARepeatedNumberStopsTheBuildThere) {
    platform::Engine engine;
    Trace trace;
    auto* events = platform::GameObject::Create("Card")->AddComponent<EventManager>();
    events->events = {Entry(1, &trace, "one"), Entry(2, &trace, "two"), Entry(1, &trace, "again"),
                      Entry(5, &trace, "five")};
    platform::CapturingLogSink log;
    engine.Step(0.016);
    EXPECT_EQ(log.Messages(platform::LogLevel::Error).size(), 1u);
    EXPECT_EQ(events->eventDictionary.size(), 2u);
    events->InvokeEvent(1);
    events->InvokeEvent(5);
    EXPECT_EQ(trace, (Trace{"one.a", "one.b"}));
}

}  // namespace
