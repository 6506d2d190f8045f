/*
 * Keeps callbacks by topic and calls them from a snapshot that is checked against the live table
 * at each step. Add, Remove and the notifications all fetch their set through
 * CreateListObserverForTopic, which also arms the clearing of the table at engine shutdown.
 */
#include "framework/events/observer.h"

#include <algorithm>

#include "framework/events/internal/engine_scoped_reset.h"

namespace Tolm {

namespace {

internal::EngineScopedReset& TableReset() {
    static internal::EngineScopedReset reset([] { Observer::dictObserver.clear(); });
    return reset;
}

bool Holds(const std::vector<Observer::CallBackObserver>& set, const Observer::CallBackObserver& callback) {
    return std::find(set.begin(), set.end(), callback) != set.end();
}

}  // namespace

// The returned reference stays valid while other topics are added, but not once this topic is
// erased.
std::vector<Observer::CallBackObserver>& Observer::CreateListObserverForTopic(const std::string& topicName) {
    TableReset().Arm();
    return dictObserver[topicName];
}

void Observer::Add(const std::string& topicName, const CallBackObserver& callbackObserver) {
    std::vector<CallBackObserver>& set = CreateListObserverForTopic(topicName);
    if (callbackObserver && !Holds(set, callbackObserver)) set.push_back(callbackObserver);
}

void Observer::Remove(const std::string& topicName, const CallBackObserver& callbackObserver) {
    std::vector<CallBackObserver>& set = CreateListObserverForTopic(topicName);
    std::erase(set, callbackObserver);
}

void Observer::RemoveAllListeners() {
    // The names are copied first, since erasing an entry inside a loop over the map would
    // invalidate the loop's iterator.
    std::vector<std::string> topics;
    for (const auto& [topic, set] : dictObserver) topics.push_back(topic);
    for (const std::string& topic : topics) dictObserver.erase(topic);
}

void Observer::Notify(const std::string& topicName) { NotifyWith(topicName, std::any()); }

void Observer::NotifyWith(const std::string& topicName, const std::any& data) {
    // A snapshot: the callbacks may change the set (or the table) while they run.
    const std::vector<CallBackObserver> snapshot = CreateListObserverForTopic(topicName);
    for (const CallBackObserver& callback : snapshot) {
        // Looked up again on each turn because the previous callback may have erased the topic.
        // With A, B, C in the snapshot, A removing B leaves C to be called, while A clearing the
        // table skips both.
        auto live = dictObserver.find(topicName);
        if (live == dictObserver.end() || !Holds(live->second, callback)) continue;  // removed meanwhile
        callback(data);
    }
}

}  // namespace Tolm
