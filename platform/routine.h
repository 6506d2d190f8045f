#pragma once
// Routine: a step function written as a C++20 coroutine that yields a wait between its steps.
//
//     Routine Blink(Image* image) {          // parameters by value: the frame keeps them
//         for (int i = 0; i < 3; ++i) {
//             image->SetVisible(false);
//             co_yield WaitForSeconds{0.2f};  // scaled time; frozen at time scale 0
//             image->SetVisible(true);
//             co_yield NextFrame{};           // `co_yield nullptr;` means the same
//         }
//         co_yield OtherRoutine();            // nested: runs to its end, then this one goes on
//         co_yield engine.Scenes().LoadSceneAsync("Main");   // resumes on the frame it is done
//     }
//     RoutineHandle h = component->StartRoutine(Blink(image));
//
// Waits: NextFrame, WaitForSeconds (scaled; a wait of 0 still yields to the next frame),
// WaitForSecondsRealtime (unscaled), WaitUntil / WaitWhile (a predicate checked once a frame, first on
// the next frame), WaitForEndOfFrame (after rendering of this frame), a nested Routine, an
// AsyncOperation. Where each is resumed in the frame is written at Engine::Step.
//
// A routine started on a component runs its first step at once (inside StartRoutine), and stops when
// the component's object is deactivated or destroyed (or by StopRoutine / StopAllRoutines). A routine
// can also be advanced by hand: MoveNext runs one step and Current() is the wait it yielded; code that
// drives routines itself (a routine runner with pause and stop) re-yields TakeCurrent().
//
// Lambdas that are coroutines must not capture (the captures die with the lambda object); pass what
// the routine needs as parameters. A member-function routine may use `this`: it stops with its host.
// GCC 12 destroys twice the by-value captures of a lambda written inside a `co_yield` expression:
// build such a nested routine in a local first, then `co_yield std::move(local);`.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <variant>

#include "platform/async_operation.h"

namespace platform {

struct NextFrame {};
struct WaitForSeconds {
    float seconds = 0.0f;
};
struct WaitForSecondsRealtime {
    float seconds = 0.0f;
};
struct WaitUntil {
    std::function<bool()> predicate;
};
struct WaitWhile {
    std::function<bool()> predicate;
};
struct WaitForEndOfFrame {};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Holds a coroutine frame.
    bool Valid() const { return static_cast<bool>(handle_); }
    // Ran to its end (or holds nothing).
    bool Done() const;

    // Runs one step. True when the routine yielded a wait (read it with Current), false when it has
    // ended. An exception thrown by the body comes out of MoveNext, and the routine is then done.
    bool MoveNext();

    // The wait of the last step (NextFrame before the first step and after the end).
    struct Wait;
    Wait& Current();
    // Moves the last wait out (a nested Routine in it can only be owned once).
    Wait TakeCurrent();

private:
    Handle handle_;
    explicit Routine(Handle handle) : handle_(handle) {}
};

// What a routine step yielded. Index order is stable: the scheduler switches on it.
struct Routine::Wait
    : std::variant<NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitUntil, WaitWhile, WaitForEndOfFrame,
                   Routine, AsyncOperation> {
    using variant::variant;
};

// One started routine, for StopRoutine. A default handle refers to nothing.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool Valid() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

struct Routine::promise_type {
    Wait current;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    std::suspend_always yield_value(std::nullptr_t) {
        current = NextFrame{};
        return {};
    }
    template <class W>
        requires std::is_constructible_v<Wait, W&&>
    std::suspend_always yield_value(W&& wait) {
        current = Wait(std::forward<W>(wait));
        return {};
    }
};

inline Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

inline Routine::~Routine() {
    if (handle_) handle_.destroy();
}

inline bool Routine::Done() const { return !handle_ || handle_.done(); }

}  // namespace platform
