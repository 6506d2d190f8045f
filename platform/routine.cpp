/*
 * Steps a coroutine by hand: each resume runs to the next yield, whose wait stays in the promise
 * until taken.
 */
#include "platform/routine.h"

namespace platform {

bool Routine::MoveNext() {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    // The exchange clears the stored exception, so it is thrown once and later calls return false.
    if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
    if (handle_.done()) {
        handle_.promise().current = NextFrame{};
        return false;
    }
    return true;
}

Routine::Wait& Routine::Current() {
    static Wait none;
    if (!handle_) {
        none = NextFrame{};
        return none;
    }
    return handle_.promise().current;
}

Routine::Wait Routine::TakeCurrent() {
    Wait taken = std::move(Current());
    Current() = NextFrame{};
    return taken;
}

}  // namespace platform
