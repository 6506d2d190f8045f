// Tolm::Worker: work run in a loop on a thread of its own until it is asked to stop, with a
// progress value and a report when it has stopped. Tolm::WorkerBehaviour (worker_behaviour.h)
// watches one from the main thread and hands it back there when it is done.
//
//   class Indexer : public Tolm::Worker {
//       void Begin() override { ... }                     // once, on the worker's thread
//       void DoWork() override { ...; Progress(done / total); if (done == total) Stop(); }
//   };
//   auto worker = std::make_shared<Indexer>();            // workers are shared: make_shared
//   Tolm::WorkerBehaviour::StartWorker(worker, [](std::shared_ptr<Tolm::Worker> w) { ... });
//
// The thread runs Begin, then DoWork while Stopping is false (checked before each call, so a
// Stop lets at most the call in progress finish), then SetStopped, which marks the worker
// stopped and runs OnStopped on the worker's thread. An exception thrown by Begin or DoWork ends
// the loop the same way: it is caught (an exception leaving a thread would end the process),
// the worker is marked stopping, and it is kept in Error() for the main thread to report.
//
// Locks: `stopLock` guards stopping, stopped and the error; `progressLock` guards progress.
// The two are never held together, and none is held while OnStopped runs. The thread keeps
// the worker alive until it ends; a worker dropped by everyone else runs on to its stop.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Tolm {

class Worker : public std::enable_shared_from_this<Worker> {
public:
    virtual ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Run once on the worker's thread after the loop has ended; set before StartWorker.
    std::function<void()> OnStopped;

    bool Stopping() const;
    bool Stopped() const;
    float Progress() const;
    void Progress(float value);
    // What Begin or DoWork threw, if anything; read it once Stopped is true.
    std::exception_ptr Error() const;

    // Asks the loop to stop; any thread may call it.
    void Stop();

    // One unit of work, called again and again by the loop.
    virtual void DoWork() = 0;
    // Run once on the worker's thread before the first DoWork.
    virtual void Begin() = 0;
    // Starts the thread running the body. Once per worker: a second call throws
    // std::logic_error, as does a worker not owned by a std::shared_ptr.
    virtual void StartWorker();
    // Marks the worker stopped, then runs OnStopped (outside the lock).
    virtual void SetStopped();

protected:
    Worker() = default;

    mutable std::mutex stopLock;
    mutable std::mutex progressLock;
    bool stopping = false;
    bool stopped = false;
    float progress = 0.0f;

private:
    void Run();

    std::exception_ptr error_;
    std::thread thread_;
};

}  // namespace Tolm
