/*
 * Exercises a static table that maps topic names to sets of callbacks, each called with an
 * optional value on a notification. The table is shared by all callers and lasts as long as the
 * engine, so each test creates an engine first.
 */
#include "framework/events/observer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"

namespace {

using Tolm::Observer;
using Trace = std::vector<std::string>;

TEST(ObserverTest, NotifiesEachCallbackOnceWithTheValue) {
    platform::Engine engine;
    Trace trace;
    // Kept in a variable because the same callback has to be handed to Add twice and then to
    // Remove.
    Observer::CallBackObserver gold = [&](const std::any& data) {
        trace.push_back(data.has_value() ? std::to_string(std::any_cast<int>(data)) : "none");
    };
    Observer::Add("Gold", gold);
    Observer::Add("Gold", gold);  // a set: not twice
    Observer::Notify("Gold", 250);
    // A notification without a value passes an empty std::any, so a callback must test has_value()
    // before casting.
    Observer::Notify("Gold");
    EXPECT_EQ(trace, (Trace{"250", "none"}));
    Observer::Remove("Gold", gold);
    Observer::Notify("Gold", 1);
    EXPECT_EQ(trace.size(), 2u);
}

TEST(ObserverTest, TopicsWithoutEntriesGetEmptyOnesAndRemoveAllEmptiesTheTable) {
    platform::Engine engine;
    // Even removing from or notifying an unknown topic creates its entry, with an empty set.
    Observer::Remove("Never", [](const std::any&) {});
    Observer::Notify("Quiet");
    EXPECT_TRUE(Observer::dictObserver.contains("Never"));
    EXPECT_TRUE(Observer::dictObserver.at("Quiet").empty());
    Observer::RemoveAllListeners();
    EXPECT_TRUE(Observer::dictObserver.empty());
}

// Regression: a callback that changes the topic's set used to end the notification with an error.
TEST(ObserverTest, ACallbackMayChangeTheSetWhileItIsNotified) {
    platform::Engine engine;
    Trace trace;
    Observer::CallBackObserver added = [&](const std::any&) { trace.push_back("added"); };
    Observer::CallBackObserver removed = [&](const std::any&) { trace.push_back("removed"); };
    Observer::CallBackObserver changer = [&](const std::any&) {
        trace.push_back("changer");
        Observer::Add("Topic", added);
        Observer::Remove("Topic", removed);
    };
    Observer::Add("Topic", changer);
    Observer::Add("Topic", removed);
    // The callbacks to consider are those present when the notification starts, and each must
    // still be registered when its turn comes.
    EXPECT_NO_THROW(Observer::Notify("Topic"));
    EXPECT_EQ(trace, (Trace{"changer"}));  // the one removed meanwhile is skipped, the new one waits
    trace.clear();
    Observer::Notify("Topic");
    EXPECT_EQ(trace, (Trace{"changer", "added"}));

    Observer::CallBackObserver clearer = [&](const std::any&) { Observer::RemoveAllListeners(); };
    Observer::Add("Other", clearer);
    Observer::Add("Other", added);
    trace.clear();
    EXPECT_NO_THROW(Observer::Notify("Other"));
    // The clearer empties the table before the turn of the second callback, which is therefore
    // skipped.
    EXPECT_TRUE(trace.empty());
}

TEST(ObserverTest, TheTableStartsEmptyWithTheNextEngine) {
    {
        // The inner scope ends the first engine, and with it the table's contents, before the next
        // one is created.
        platform::Engine engine;
        Observer::Add("Left", [](const std::any&) {});
    }
    platform::Engine next;
    EXPECT_FALSE(Observer::dictObserver.contains("Left"));
}

}  // namespace
