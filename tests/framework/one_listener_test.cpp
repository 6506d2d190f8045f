/*
 * Exercises a callback list that holds each callback once and calls them in the order of their
 * latest addition. Removing a callback only empties its slot, and a later call-out drops the empty
 * slots, which lets callbacks change the list while it runs. Delegate equality decides which entry
 * an Add or Remove refers to.
 */
#include "framework/events/one_listener.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Trace = std::vector<std::string>;

// Listeners with member callbacks, so that equality is by object and function.
struct Recorder {
    std::string name;
    // Not owned; the trace must outlive the recorder and any list entry bound to it.
    Trace* trace;
    void OnEvent() { trace->push_back(name); }
    void OnValue(int v) { trace->push_back(name + std::to_string(v)); }
};

// Walks the raw slots, including the emptied ones that Count() leaves out.
std::size_t SlotCount(const OneListener<>& list) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& slot : list) ++n;
    return n;
}

TEST(OneListenerTest, ReAddingMovesACallbackToTheEndUnlessItIsTheOnlyOne) {
    Trace trace;
    Recorder a{"A", &trace}, b{"B", &trace};
    OneListener<> list;
    list.Add({&a, &Recorder::OnEvent});
    list.Add({&a, &Recorder::OnEvent});  // the only live one: unchanged
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(SlotCount(list), 1u);

    list.Add({&b, &Recorder::OnEvent});
    // The slots go from A, B to empty, B, A, so B is now called first.
    list.Add({&a, &Recorder::OnEvent});
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(SlotCount(list), 3u);  // A's old slot stays empty until the call-out
    list.Invoke();
    EXPECT_EQ(trace, (Trace{"B", "A"}));
    EXPECT_EQ(SlotCount(list), 2u);
}

TEST(OneListenerTest, ChangesDuringTheCallOutTakeEffectAsDescribed) {
    Trace trace;
    OneListener<int> list;
    // Declared empty first and assigned below, because the lambda has to name the delegate that
    // holds it in order to remove itself.
    Tolm::Delegate<int> self;
    Tolm::Delegate<int> late = [&](int v) { trace.push_back("late" + std::to_string(v)); };
    Tolm::Delegate<int> second = [&](int v) { trace.push_back("second" + std::to_string(v)); };
    // Removes itself, removes `second` before its turn and adds `late`.
    self = [&](int v) {
        trace.push_back("self" + std::to_string(v));
        list.Remove(self);
        list.Remove(second);
        list.Add(late);
    };
    list.Add(self);
    list.Add(second);
    list.Invoke(1);
    EXPECT_EQ(trace, (Trace{"self1"}));
    EXPECT_EQ(list.Count(), 1);
    // Only late is left. It was added during the first call-out and so waited for this one.
    list.Invoke(2);
    EXPECT_EQ(trace, (Trace{"self1", "late2"}));

    // RemoveAll inside a call-out ends it.
    Tolm::Delegate<int> clearer = [&](int) { list.RemoveAll(); };
    list.Add(clearer);
    list.Add(second);
    trace.clear();
    // The order is late, clearer, second: late runs, clearer empties the list, and second is not
    // reached.
    list.Invoke(3);
    EXPECT_EQ(trace, (Trace{"late3"}));
    EXPECT_EQ(list.Count(), 0);
}

TEST(OneListenerTest, RemovalAndEmptyListsCallNothing) {
    Trace trace;
    Recorder a{"A", &trace}, b{"B", &trace};
    OneListener<int> list;
    list.Remove({&a, &Recorder::OnValue});  // never added
    EXPECT_EQ(list.Count(), 0);
    list.Add({&a, &Recorder::OnValue});
    list.Remove({&a, &Recorder::OnValue});
    EXPECT_FALSE(list.Contains({&a, &Recorder::OnValue}));
    list.Invoke(1);  // Count 0 with an empty slot left: nothing runs
    EXPECT_TRUE(trace.empty());
    list.Add({&b, &Recorder::OnValue});
    list.Invoke(5);
    EXPECT_EQ(trace, (Trace{"B5"}));
}

TEST(OneListenerTest, AThrowingCallbackEndsTheCallOut) {
    Trace trace;
    OneListener<> list;
    Tolm::Delegate<> removed = [&] { trace.push_back("removed"); };
    list.Add(removed);
    list.Add([&] {
        list.Remove(removed);
        throw std::runtime_error("fails");
    });
    list.Add([&] { trace.push_back("behind"); });
    EXPECT_THROW(list.Invoke(), std::runtime_error);
    // The first callback ran before the second one removed it; the exception then kept the third
    // from running.
    EXPECT_EQ(trace, (Trace{"removed"}));
    // The removal made before the throw holds, which leaves the throwing callback and the one
    // behind it.
    EXPECT_EQ(list.Count(), 2);
}

TEST(DelegateTest, EqualityIsByTargetAndFunction) {
    Trace trace;
    Recorder a{"A", &trace}, b{"B", &trace};
    using D = Tolm::Delegate<>;
    EXPECT_EQ(D(&a, &Recorder::OnEvent), D(&a, &Recorder::OnEvent));
    EXPECT_FALSE(D(&a, &Recorder::OnEvent) == D(&b, &Recorder::OnEvent));
    auto lambda = [] {};
    // A copy shares the identity of its source, so a lambda can be removed later only through a
    // kept delegate or a copy of it.
    D first = lambda, copy = first;
    EXPECT_EQ(first, copy);
    EXPECT_FALSE(first == D(lambda));  // another delegate of the same callable is another identity
    EXPECT_EQ(D(), D(nullptr));
    EXPECT_FALSE(D() == first);
}

}  // namespace
