/*
 * Carries the outcome of work from its producer to the code waiting on it, through one State
 * shared by all copies of a handle. Complete and Fail settle that state and go through Finish,
 * which runs the waiting callbacks; a later Complete, Fail or SetProgress changes nothing. The
 * mutators tolerate an empty handle.
 */
#include "platform/async_operation.h"

#include <algorithm>

namespace platform {

AsyncOperation AsyncOperation::Create() {
    AsyncOperation op;
    op.state_ = std::make_shared<State>();
    return op;
}

const std::string& AsyncOperation::Error() const {
    static const std::string kEmptyHandle = "empty operation";
    static const std::string kNone;
    if (!state_) return kEmptyHandle;
    return state_->failed ? state_->error : kNone;
}

void AsyncOperation::SetAllowSceneActivation(bool allow) {
    if (state_) state_->allowSceneActivation = allow;
}

void AsyncOperation::OnCompleted(std::function<void(const AsyncOperation&)> callback) {
    if (!callback) return;
    if (IsDone()) {
        callback(*this);
        return;
    }
    state_->completed.push_back(std::move(callback));
}

void AsyncOperation::SetProgress(float progress) {
    if (state_ && !state_->done) state_->progress = std::clamp(progress, 0.0f, 1.0f);
}

void AsyncOperation::Complete() {
    if (!state_ || state_->done) return;
    state_->progress = 1.0f;
    Finish();
}

void AsyncOperation::Fail(std::string error) {
    if (!state_ || state_->done) return;
    state_->failed = true;
    state_->error = std::move(error);
    Finish();
}

void AsyncOperation::Finish() {
    // Set first, so a callback that calls OnCompleted has its new callback run at once, and one
    // that calls Complete or Fail again returns early.
    state_->done = true;
    // Callbacks may add callbacks or drop the last handle: run from a local list and keep the state.
    auto keep = state_;
    auto callbacks = std::move(keep->completed);
    keep->completed.clear();
    for (auto& callback : callbacks) callback(*this);
}

}  // namespace platform
