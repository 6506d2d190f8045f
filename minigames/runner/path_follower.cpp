/*
 * Advances a distance on each frame of play and poses the object from it; a replaced path derives
 * that distance again from where the object stands.
 */
#include "minigames/runner/path_follower.h"

#include "minigames/runner/card_evolution.h"
#include "platform/time.h"

void PathFollower::Start() {
    if (!pathCreator) return;
    // The creator keeps this callback, so it holds a Ref and tests it before use.
    platform::Ref<PathFollower> self(this);
    pathCreator->AddPathUpdated([self] {
        if (self) self->OnPathChanged();
    });
}

void PathFollower::Update() {
    if (!pathCreator || !runner || !runner->isPlaying()) return;
    const RunnerPath& path = pathCreator->path();
    // The total is not limited here: the path queries apply the end instruction, so under Stop it
    // can run past the length.
    distanceTravelled += speed * platform::Time::DeltaTime();
    transform().SetPosition(path.GetPointAtDistance(distanceTravelled, endOfPathInstruction));
    transform().SetRotation(path.GetRotationAtDistance(distanceTravelled, endOfPathInstruction));
    pathProgress_ = path.GetTimeAtDistance(distanceTravelled, endOfPathInstruction);
}

void PathFollower::OnPathChanged() {
    if (pathCreator) distanceTravelled = pathCreator->path().GetClosestDistanceAlongPath(transform().Position());
}

void PathFollower::RemapReferences(const platform::CloneMap& map) {
    map.Remap(pathCreator);
    map.Remap(runner);
}
