// The worker thread and its main-thread watch. The tests wait for the worker's own report
// (OnStopped) instead of sleeping, then step the engine to let the watch react.

#include "framework/routines/worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "framework/routines/worker_behaviour.h"
#include "platform/capturing_log_sink.h"
#include "platform/engine.h"

namespace {

using Tolm::Worker;
using Tolm::WorkerBehaviour;

// Counts one unit per DoWork call and asks to stop on reaching the target, so the final count
// shows how often the base class called it. The flags are atomic because the worker thread writes
// them while the test thread may read them.
class CountingWorker : public Worker {
public:
    explicit CountingWorker(int target, bool throwOnFirst = false) : target_(target), throwOnFirst_(throwOnFirst) {}

    void Begin() override { began = true; }
    void DoWork() override {
        // Thrown before the count goes up, so a failing worker never reaches its own Stop call and
        // has to be stopped by the base class.
        if (throwOnFirst_) throw std::runtime_error("work failed");
        ++done;
        // The cast keeps the division in floating point: 25 of 50 reports 0.5, where whole numbers
        // would give 0 until the last unit.
        Progress(static_cast<float>(done) / target_);
        if (done == target_) Stop();
    }

    std::atomic<bool> began{false};
    std::atomic<int> done{0};

private:
    int target_;
    bool throwOnFirst_;
};

// Makes the worker's stop waitable.
std::future<void> WhenStopped(Worker& worker) {
    // A std::promise can only be moved, so sharing it keeps the lambda copyable, and keeps the
    // promise alive after this function returns. A second set_value would throw, so the callback
    // must run once per worker.
    auto promise = std::make_shared<std::promise<void>>();
    worker.OnStopped = [promise] { promise->set_value(); };
    return promise->get_future();
}

TEST(WorkerTest, RunsOffTheMainThreadAndHandsTheResultBackOnIt) {
    platform::Engine engine;
    auto worker = std::make_shared<CountingWorker>(50);
    // Hooked up before the start; a short job could otherwise finish before anyone listens, and
    // the wait would never end.
    std::future<void> stopped = WhenStopped(*worker);
    std::shared_ptr<Worker> received;
    std::thread::id callbackThread;
    WorkerBehaviour::StartWorker(worker, [&](std::shared_ptr<Worker> w) {
        received = w;
        callbackThread = std::this_thread::get_id();
    });
    stopped.wait();
    EXPECT_TRUE(worker->Stopped());
    EXPECT_EQ(received, nullptr);  // only a frame hands it over
    engine.Step(0.016);
    EXPECT_EQ(received, worker);
    EXPECT_EQ(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(worker->done, 50);
    EXPECT_FLOAT_EQ(worker->Progress(), 1.0f);
    EXPECT_EQ(worker->Error(), nullptr);
    // One more frame lets the watch object disappear after it has delivered its result.
    engine.Step(0.016);
    EXPECT_TRUE(engine.FindObjectsOfType<WorkerBehaviour>(true).empty());
}

// Regression: an exception in the work used to escape the thread and end the process.
TEST(WorkerTest, AWorkerWhoseWorkThrowsStopsAndReportsOnTheMainThread) {
    platform::Engine engine;
    // In place before the worker starts, so that the exception logged for it is captured.
    platform::CapturingLogSink log;
    auto worker = std::make_shared<CountingWorker>(5, /*throwOnFirst=*/true);
    std::future<void> stopped = WhenStopped(*worker);
    std::shared_ptr<Worker> received;
    WorkerBehaviour::StartWorker(worker, [&](std::shared_ptr<Worker> w) { received = w; });
    stopped.wait();
    EXPECT_TRUE(worker->Stopped());
    EXPECT_TRUE(worker->Stopping());
    engine.Step(0.016);
    ASSERT_EQ(received, worker);
    // Must be an ASSERT: rethrowing a null exception_ptr is undefined behaviour, so the test has
    // to end here if no error was kept.
    ASSERT_NE(worker->Error(), nullptr);
    EXPECT_THROW(std::rethrow_exception(worker->Error()), std::runtime_error);
    EXPECT_FALSE(log.Messages(platform::LogLevel::Exception).empty());
}

TEST(WorkerTest, AStopBeforeTheFirstCallStillRunsBegin) {
    auto worker = std::make_shared<CountingWorker>(1000);
    // The stop request comes before any thread exists. The worker still runs Begin and reports
    // OnStopped, but skips DoWork, hence a count of 0 out of 1000.
    worker->Stop();
    std::future<void> stopped = WhenStopped(*worker);
    worker->StartWorker();
    stopped.wait();
    EXPECT_TRUE(worker->began);
    EXPECT_EQ(worker->done, 0);
    EXPECT_THROW(worker->StartWorker(), std::logic_error);  // once per worker
}

TEST(WorkerTest, MisuseIsRefusedBeforeAnythingStarts) {
    platform::Engine engine;
    auto worker = std::make_shared<CountingWorker>(1);
    EXPECT_THROW(WorkerBehaviour::StartWorker(worker, nullptr), std::invalid_argument);
    EXPECT_THROW(WorkerBehaviour::StartWorker(nullptr, [](std::shared_ptr<Worker>) {}), std::invalid_argument);
    // The worker never began and no watch object exists, so both arguments are checked before
    // either is created.
    EXPECT_FALSE(worker->began);
    EXPECT_TRUE(engine.FindObjectsOfType<WorkerBehaviour>(true).empty());
    CountingWorker onStack(1);
    EXPECT_THROW(onStack.StartWorker(), std::logic_error);  // not shared: refused
}

}  // namespace
