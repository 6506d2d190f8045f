// Tolm::Observer: a process-wide table from a topic name to a set of callbacks taking one value.
//
//   Tolm::Observer::Add("GoldChanged", {this, &Hud::OnGoldChanged});
//   Tolm::Observer::Notify("GoldChanged", 250);   // each callback receives std::any holding 250
//   Tolm::Observer::Notify("Refresh");            // each callback receives an empty std::any
//
// A callback stands in a topic's set at most once (Tolm::Delegate equality); the set is called
// in the order callbacks were added. Every operation naming a topic creates the topic's empty
// entry when it has none. A notification calls the callbacks that were in the set when it began,
// skipping any removed meanwhile, so a callback may add or remove callbacks of the topic (or
// clear the table) while it runs; one added meanwhile is first called by the next notification.
// The table lives for the whole run; scene loads do not clear it. Main thread only.
#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "framework/events/delegate.h"
#include "framework/singleton_mono.h"

namespace Tolm {

class Observer : public SingletonMono<Observer> {
public:
    using CallBackObserver = Delegate<const std::any&>;

    // Topic name -> its callbacks, in the order they were added.
    static inline std::map<std::string, std::vector<CallBackObserver>> dictObserver;

    // Adds the callback to the topic's set; a callback already there is not added twice.
    static void Add(const std::string& topicName, const CallBackObserver& callbackObserver);
    // Removes the callback from the topic's set when present.
    static void Remove(const std::string& topicName, const CallBackObserver& callbackObserver);
    // Removes every topic from the table.
    static void RemoveAllListeners();
    // Calls the topic's callbacks with an empty value.
    static void Notify(const std::string& topicName);
    // Calls the topic's callbacks with `Data`.
    template <class OData>
    static void Notify(const std::string& topicName, const OData& Data) {
        NotifyWith(topicName, std::any(Data));
    }

protected:
    // The topic's set, created empty when missing.
    static std::vector<CallBackObserver>& CreateListObserverForTopic(const std::string& topicName);

private:
    static void NotifyWith(const std::string& topicName, const std::any& data);
};

}  // namespace Tolm
