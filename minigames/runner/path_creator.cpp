/*
 * Stores the new path before calling a copy of the listener list, so a callback may add listeners.
 */
#include "minigames/runner/path_creator.h"

void PathCreator::SetPath(RunnerPath path) {
    path_ = std::move(path);
    const std::vector<std::function<void()>> listeners = listeners_;
    for (const auto& listener : listeners) {
        if (listener) listener();
    }
}
