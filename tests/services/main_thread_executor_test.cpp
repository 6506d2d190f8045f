/*
 * Queues actions from worker threads and from the test's own thread, then steps the engine to see
 * when, where and in what order they run. The queue is static and accepts work at any time, but it
 * is drained by an executor component during an engine frame. One drain takes the actions present
 * when it begins; anything added meanwhile waits for the next frame. The tests therefore queue
 * first, check that nothing has run, and then step.
 */
#include "services/core/main_thread_executor.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/capturing_log_sink.h"
#include "platform/engine.h"

namespace {

using platform::Engine;
using platform::GameObject;

class MainThreadExecutorTest : public ::testing::Test {
protected:
    // Runs after the engine_ member is constructed, so the executor object has an engine to live
    // in.
    void SetUp() override { GameObject::Create("MainThreadExecutor")->AddComponent<MainThreadExecutor>(); }
    void Frame() { engine_.Step(1.0 / 60); }

    Engine engine_;
};

TEST_F(MainThreadExecutorTest, ActionsFromManyThreadsRunOnTheMainThreadInQueueOrder) {
    // Each thread queues its own numbers in order; across threads the queue order is whatever
    // order they entered it, which the recorded sequence must follow exactly.
    std::vector<int> ran;
    std::vector<std::thread::id> threads;
    std::mutex enqueueMutex;
    std::vector<int> enqueued;
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while the threads run. Values do not
        // repeat across threads: t = 2 and i = 7 give 2007.
        producers.emplace_back([&, t] {
            for (int i = 0; i < 50; ++i) {
                int value = t * 1000 + i;
                std::lock_guard lock(enqueueMutex);  // records the order the queue sees
                enqueued.push_back(value);
                // Called while the lock is held; otherwise another thread could slip in between
                // the two steps and enqueued would no longer match the queue's order. The action
                // itself needs no lock, since it runs after the threads are joined.
                MainThreadExecutor::Execute([&, value] {
                    ran.push_back(value);
                    threads.push_back(std::this_thread::get_id());
                });
            }
        });
    }
    for (auto& p : producers) p.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs before the next drain";
    Frame();
    EXPECT_EQ(ran, enqueued);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(MainThreadExecutor::PendingCount(), 0u);
}

TEST_F(MainThreadExecutorTest, ActionQueuedDuringADrainRunsNextFrame) {
    std::vector<std::string> ran;
    MainThreadExecutor::Execute([&] {
        ran.push_back("first");
        MainThreadExecutor::Execute([&] { ran.push_back("queued by first"); });
    });
    MainThreadExecutor::Execute([&] { ran.push_back("second"); });
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "queued by first"}));
}

TEST_F(MainThreadExecutorTest, FailingActionDoesNotDropTheRestOfItsBatch) {
    platform::CapturingLogSink log;
    std::vector<int> ran;
    MainThreadExecutor::Execute([&] { ran.push_back(1); });
    MainThreadExecutor::Execute([] { throw std::runtime_error("sink refused"); });
    MainThreadExecutor::Execute([&] { ran.push_back(3); });
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Exception, "sink refused"));
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[SDK] MainThreadExecutor:"));
    // A failure must not leave the executor stuck either, so a later batch has to run as usual.
    MainThreadExecutor::Execute([&] { ran.push_back(4); });
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
}

TEST_F(MainThreadExecutorTest, ActionOfAGoneTargetIsSkippedAndEmptyActionsIgnored) {
    // The producer took its Refs on the main thread earlier; one target is gone by the drain.
    GameObject* gone = GameObject::Create("Gone");
    platform::Ref<platform::Object> goneRef(gone);
    platform::Ref<platform::Object> keptRef(GameObject::Create("Kept"));
    platform::Destroy(gone);
    Frame();  // removed at the end of this frame
    ASSERT_FALSE(goneRef);

    int ran = 0;
    // The two actions add different amounts, so the sum names the one that ran: 10 is the kept
    // target alone, 11 would be both.
    MainThreadExecutor::Execute(goneRef, [&] { ++ran; });
    MainThreadExecutor::Execute(keptRef, [&] { ran += 10; });
    MainThreadExecutor::Execute(nullptr);
    MainThreadExecutor::Invoke(nullptr);
    // The action of the gone target still counts as pending, so it is dropped at the drain and not
    // when queued. The two null calls add nothing.
    EXPECT_EQ(MainThreadExecutor::PendingCount(), 2u);
    Frame();
    EXPECT_EQ(ran, 10);
}

TEST_F(MainThreadExecutorTest, InvokeRaisesTheEventOnTheMainThread) {
    auto event = std::make_shared<SdkEvent<>>();
    int raised = 0;
    event->Subscribe([&] { ++raised; });
    MainThreadExecutor::Invoke(event);
    EXPECT_EQ(raised, 0);
    Frame();
    EXPECT_EQ(raised, 1);
}

// Uses no fixture, because the fixture's SetUp would create the executor first.
TEST(MainThreadExecutorQueueTest, ActionsQueuedBeforeTheExecutorExistsWaitForItsFirstDrain) {
    Engine engine;
    int ran = 0;
    MainThreadExecutor::Execute([&] { ++ran; });
    engine.Step(0.016);
    EXPECT_EQ(ran, 0);
    GameObject::Create("MainThreadExecutor")->AddComponent<MainThreadExecutor>();
    engine.Step(0.016);
    EXPECT_EQ(ran, 1);
}

} // namespace
