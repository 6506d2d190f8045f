// PathCreator: the scene object that holds a track's path (RunnerPath) and tells its listeners
// when the path is replaced.
//
//   creator->SetPath(RunnerPath({{0, 0, 0}, {0, 0, 80}}));   // listeners hear it
#pragma once

#include <functional>
#include <vector>

#include "minigames/runner/runner_path.h"
#include "platform/component.h"

class PathCreator : public platform::Component {
public:
    PathCreator() = default;
    // A copy keeps the path, not the listeners (they belong to the original's components).
    PathCreator(const PathCreator& other) : Component(other), path_(other.path_) {}

    const RunnerPath& path() const { return path_; }
    void SetPath(RunnerPath path);
    // `listener` runs after every SetPath.
    void AddPathUpdated(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

private:
    RunnerPath path_;
    std::vector<std::function<void()>> listeners_;
};
