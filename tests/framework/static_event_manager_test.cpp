/*
 * Checks the order and timing of event handlers that are registered by string id. Handlers push to
 * a trace or raise a counter, so the tests can compare who ran and in what order after Notify. All
 * access goes through static calls on EventManager, and every test creates an Engine before it
 * subscribes.
 */
#include "framework/events/static_event_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"

namespace {

using Tolm::EventManager;
using Trace = std::vector<std::string>;

// Handlers receive the base type, so one that needs points has to cast. The reference form of
// dynamic_cast throws if another event type arrives.
struct Scored : Tolm::IGameEvent {
    int points = 0;
};

TEST(StaticEventManagerTest, HandlersRunInOrderAndUnsubscribeRemovesTheLastOccurrence) {
    platform::Engine engine;
    Trace trace;
    int sender = 0;
    EventManager::Handler first = [&](const void* from, const Tolm::IGameEvent& e) {
        // The sender is passed through as a bare address, so only its identity is compared.
        EXPECT_EQ(from, &sender);
        trace.push_back("first" + std::to_string(dynamic_cast<const Scored&>(e).points));
    };
    EventManager::Handler second = [&](const void*, const Tolm::IGameEvent&) { trace.push_back("second"); };
    EventManager::Subscribe("score", first);
    EventManager::Subscribe("score", second);
    EventManager::Subscribe("score", first);
    Scored event;
    event.points = 20;
    EventManager::Notify("score", &sender, event);
    EXPECT_EQ(trace, (Trace{"first20", "second", "first20"}));

    trace.clear();
    // The list is first, second, first. Removing the earlier entry would leave second before
    // first, so the order below shows which one went.
    EventManager::Unsubscribe("score", first);
    EventManager::Notify("score", &sender, event);
    EXPECT_EQ(trace, (Trace{"first20", "second"}));
}

TEST(StaticEventManagerTest, AnIdWithNoHandlersLeftDoesNothing) {
    platform::Engine engine;
    int calls = 0;
    EventManager::Handler handler = [&](const void*, const Tolm::IGameEvent&) { ++calls; };
    EventManager::Notify("unknown", nullptr, Scored{});
    EventManager::Subscribe("id", handler);
    EventManager::Unsubscribe("id", handler);
    EventManager::Notify("id", nullptr, Scored{});
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(EventManager::HasEntry("id"));  // the entry stays
}

TEST(StaticEventManagerTest, ANotificationCallsTheHandlersSubscribedWhenItBegan) {
    platform::Engine engine;
    Trace trace;
    EventManager::Handler late = [&](const void*, const Tolm::IGameEvent&) { trace.push_back("late"); };
    EventManager::Handler tail = [&](const void*, const Tolm::IGameEvent&) { trace.push_back("tail"); };
    // Changes the list while it is being called. In this round tail still runs although it was
    // removed, and late does not although it was added.
    EventManager::Handler head = [&](const void*, const Tolm::IGameEvent&) {
        trace.push_back("head");
        EventManager::Subscribe("e", late);
        EventManager::Unsubscribe("e", tail);
    };
    EventManager::Subscribe("e", head);
    EventManager::Subscribe("e", tail);
    EventManager::Notify("e", nullptr, Scored{});
    EXPECT_EQ(trace, (Trace{"head", "tail"}));
}

}  // namespace
