/*
 * Links a worker's thread to the main thread by polling. StartWorker creates the component and Run
 * starts the thread; Update then checks Stopped until it can report the result and destroy the
 * object.
 */
#include "framework/routines/worker_behaviour.h"

#include <stdexcept>
#include <utility>

#include "platform/game_object.h"
#include "platform/log.h"

namespace Tolm {

WorkerBehaviour* WorkerBehaviour::StartWorker(std::shared_ptr<Worker> worker, FinishedCallback finishedCallback) {
    if (!worker || !finishedCallback)
        throw std::invalid_argument("WorkerBehaviour::StartWorker: a worker and a finished callback are required");
    platform::GameObject* object = platform::GameObject::Create("worker");
    auto* behaviour = object->AddComponent<WorkerBehaviour>();
    behaviour->Run(std::move(worker), std::move(finishedCallback));
    return behaviour;
}

void WorkerBehaviour::Run(std::shared_ptr<Worker> worker_, FinishedCallback finishedCallback_) {
    // Checked again because Run can be called directly, and before anything is stored.
    if (!worker_ || !finishedCallback_)
        throw std::invalid_argument("WorkerBehaviour::Run: a worker and a finished callback are required");
    worker = std::move(worker_);
    finishedCallback = std::move(finishedCallback_);
    worker->StartWorker();
}

void WorkerBehaviour::Update() {
    if (!worker || !worker->Stopped()) return;
    // Taking the worker out of the member first makes later updates return early, while the local
    // pointer keeps it alive through the callback.
    std::shared_ptr<Worker> finished = std::move(worker);
    worker = nullptr;
    if (std::exception_ptr error = finished->Error()) {
        platform::Log::Error("a worker stopped with an error");
        platform::Log::Exception(error);
    }
    // Calling a copy keeps the running function intact if it replaces finishedCallback.
    FinishedCallback callback = finishedCallback;
    callback(finished);
    platform::Destroy(&gameObject());
}

}  // namespace Tolm
