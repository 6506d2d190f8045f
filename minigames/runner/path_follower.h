// PathFollower: carries the runner's card along its track while the run is playing: every frame
// the distance travelled grows by speed x frame time, and the object takes the path's point and
// rotation at that distance. Before the start button and once the result is in it stands still;
// during the finish duel the run is still playing and it goes on to the path's end.
#pragma once

#include "minigames/runner/path_creator.h"
#include "minigames/runner/runner_path.h"
#include "platform/component.h"
#include "platform/object.h"

class CardEvolution;

class PathFollower : public platform::Component {
public:
    // ---- scene data ----
    platform::Ref<PathCreator> pathCreator;
    EndOfPathInstruction endOfPathInstruction = EndOfPathInstruction::Stop;
    float speed = 5.0f;
    // The runner of this track (whose isPlaying gates the motion).
    platform::Ref<CardEvolution> runner;

    // ---- state ----
    float distanceTravelled = 0.0f;

    PathFollower() = default;
    PathFollower(const PathFollower& other) = default;

    float pathProgress() const { return pathProgress_; }

    void Start() override;
    void Update() override;
    // The distance along the path closest to where the object stands.
    void OnPathChanged();

    void RemapReferences(const platform::CloneMap& map) override;

private:
    float pathProgress_ = 0.0f;
};
