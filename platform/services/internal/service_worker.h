#pragma once
// ServiceWorker: the worker thread of an outside-service stand-in, with a clock of its own that
// only moves through AdvanceTime.
//
// A stand-in schedules each answer with a delay: 0 runs it on the worker at once, a positive
// delay once that much AdvanceTime has passed, no delay never (as when the device never
// answers). Jobs run one at a time, in due order (equal due times keep their order), outside
// the worker's lock, so a job may call back into its service or schedule more jobs. A job that
// throws is logged and the worker lives on. WaitIdle blocks until every delivered job has run,
// so a test decides exactly when an answer has arrived.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform::internal {

class ServiceWorker {
public:
    // `name` starts the log line of a job that throws.
    explicit ServiceWorker(std::string name);
    ~ServiceWorker();  // Shutdown()
    ServiceWorker(const ServiceWorker&) = delete;
    ServiceWorker& operator=(const ServiceWorker&) = delete;

    // Runs `job` on the worker after `delay` seconds of AdvanceTime (0 or less: at once; empty:
    // never). Ignored after Shutdown.
    void Schedule(std::optional<double> delay, std::function<void()> job);
    // Lets time pass; hands the jobs that are due to the worker.
    void AdvanceTime(double seconds);
    // Blocks until every job handed to the worker has run.
    void WaitIdle();
    // Stops the worker; jobs not yet run are dropped. Idempotent; not from a job.
    void Shutdown();

private:
    struct Pending {
        double dueAt;
        std::function<void()> job;
    };

    void Post(std::function<void()> job);  // under lock
    void Loop();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    std::vector<Pending> waiting_;
    double now_ = 0;
    bool running_ = false;
    bool stopped_ = false;
    std::thread thread_;
};

} // namespace platform::internal
