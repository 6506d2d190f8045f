#pragma once
// The engine's records of started routines and pending delayed calls (shared by its .cpp files).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace platform {

struct Engine::RoutineEntry {
    Routine root;
    std::vector<Routine> nested;  // routines the root is waiting on, innermost last
    Component* host = nullptr;
    std::uint64_t id = 0;

    // The wait in progress (an index of Routine::Wait) and what it needs.
    std::size_t kind = 0;
    std::int64_t dueTicks = 0;
    std::uint64_t waitFrame = 0;  // frame the wait began in
    bool waitBeganInEndPass = false;
    std::function<bool()> predicate;
    AsyncOperation operation;

    bool running = false;        // inside MoveNext: stopping must wait until the step returns
    bool stopRequested = false;
    bool dead = false;
};

struct Engine::DelayedCall {
    Component* owner = nullptr;
    std::string name;
    std::int64_t dueTicks = 0;
    bool realtime = false;
    std::function<void()> call;
    bool dead = false;
};

namespace internal {
// Runs `f`, logging instead of letting an exception from game code end the frame.
template <class F>
void Guarded(const char* where, F&& f);
}  // namespace internal

}  // namespace platform

#include "platform/log.h"

namespace platform::internal {
template <class F>
void Guarded(const char* where, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("exception in ") + where);
        Log::Exception(e);
    } catch (...) {
        Log::Error(std::string("unknown exception in ") + where);
    }
}
}  // namespace platform::internal
