// Tolm::WorkerBehaviour: a scene component that watches a Tolm::Worker (worker.h) from the main
// thread and hands the finished worker to a main-thread callback.
//
//   Tolm::WorkerBehaviour::StartWorker(worker, [](std::shared_ptr<Tolm::Worker> done) {
//       if (done->Error()) ShowFailure(); else UseResult(done);
//   });
//
// StartWorker makes a scene object named "worker" with this component and starts the worker.
// Every frame the component checks Stopped; on the first frame it is true, the component logs
// the worker's error when it has one, calls the callback with the worker, lets go of it and
// destroys its own object. A missing worker or callback is the caller's mistake:
// std::invalid_argument, and nothing starts. Destroying the object earlier (a scene load) drops
// the watch; the worker runs on to its stop and no callback runs.
#pragma once

#include <functional>
#include <memory>

#include "framework/routines/worker.h"
#include "platform/component.h"

namespace Tolm {

class WorkerBehaviour : public platform::Component {
public:
    using FinishedCallback = std::function<void(std::shared_ptr<Worker>)>;

    std::shared_ptr<Worker> worker;    // none when idle
    FinishedCallback finishedCallback;

    // A new object "worker" with a WorkerBehaviour running `worker`; returns the component.
    static WorkerBehaviour* StartWorker(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback);
    // Stores both and starts the worker.
    void Run(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback);

    void Update() override;
};

}  // namespace Tolm
