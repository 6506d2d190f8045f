#pragma once
// AsyncOperation: a handle to work that finishes on a later frame (an asynchronous scene load, an
// asynchronous instantiate). Copies share one state. A routine can wait on it (`co_yield op;`) and
// resumes on the frame it is done; callers can also poll IsDone/Progress or add a completion callback.
//
// The producer (scene manager, templates) moves the progress forward and calls Complete or Fail;
// completion callbacks run once, at that moment, in the order they were added. An operation can fail
// (an unknown scene, an asset that cannot be built): it is then done, Failed() is true and Error()
// says why.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AsyncOperation {
public:
    // An empty handle: not Valid, reports done and failed so a waiting routine does not hang.
    AsyncOperation() = default;

    // A new pending operation with progress 0.
    static AsyncOperation Create();

    bool Valid() const { return state_ != nullptr; }
    bool IsDone() const { return !state_ || state_->done; }
    // 0..1; a scene load runs 0 to 0.9 while loading and reaches 1 when it is done.
    float Progress() const { return state_ ? state_->progress : 0.0f; }
    bool Failed() const { return !state_ || state_->failed; }
    const std::string& Error() const;

    // Whether a scene load may switch to the loaded scene once it is ready (default true). While
    // false the load stops at progress 0.9.
    bool AllowSceneActivation() const { return !state_ || state_->allowSceneActivation; }
    void SetAllowSceneActivation(bool allow);

    // Runs `callback` once when the operation is done (at once when it already is).
    void OnCompleted(std::function<void(const AsyncOperation&)> callback);

    // Producer side.
    void SetProgress(float progress);
    void Complete();
    void Fail(std::string error);

    friend bool operator==(const AsyncOperation& a, const AsyncOperation& b) { return a.state_ == b.state_; }

private:
    struct State {
        float progress = 0.0f;
        bool done = false;
        bool failed = false;
        bool allowSceneActivation = true;
        std::string error;
        std::vector<std::function<void(const AsyncOperation&)>> completed;
    };
    void Finish();
    std::shared_ptr<State> state_;
};

}  // namespace platform
