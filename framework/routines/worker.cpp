#include "framework/routines/worker.h"

#include <stdexcept>
#include <utility>

namespace Tolm {

Worker::~Worker() {
    if (!thread_.joinable()) return;
    // The thread holds the worker, so the last owner is either the thread itself, at its very
    // end, or a main-thread owner after the thread has let go of it.
    if (thread_.get_id() == std::this_thread::get_id())
        thread_.detach();
    else
        thread_.join();
}

bool Worker::Stopping() const {
    std::lock_guard lock(stopLock);
    return stopping;
}

bool Worker::Stopped() const {
    std::lock_guard lock(stopLock);
    return stopped;
}

float Worker::Progress() const {
    std::lock_guard lock(progressLock);
    return progress;
}

void Worker::Progress(float value) {
    std::lock_guard lock(progressLock);
    progress = value;
}

std::exception_ptr Worker::Error() const {
    std::lock_guard lock(stopLock);
    return error_;
}

void Worker::Stop() {
    std::lock_guard lock(stopLock);
    stopping = true;
}

void Worker::StartWorker() {
    if (thread_.joinable()) throw std::logic_error("Worker::StartWorker: the worker was started already");
    std::shared_ptr<Worker> self = weak_from_this().lock();
    if (!self) throw std::logic_error("Worker::StartWorker: make the worker with std::make_shared");
    thread_ = std::thread([self = std::move(self)]() mutable {
        self->Run();
        self.reset();  // may destroy the worker here, on its own thread (the destructor detaches)
    });
}

void Worker::SetStopped() {
    {
        std::lock_guard lock(stopLock);
        stopped = true;
    }
    if (OnStopped) OnStopped();
}

void Worker::Run() {
    try {
        Begin();
        while (!Stopping()) DoWork();
    } catch (...) {
        std::lock_guard lock(stopLock);
        error_ = std::current_exception();
        stopping = true;
    }
    try {
        SetStopped();
    } catch (...) {
        // OnStopped threw: keep the first error, if any, and end the thread normally.
        std::lock_guard lock(stopLock);
        if (!error_) error_ = std::current_exception();
    }
}

}  // namespace Tolm
