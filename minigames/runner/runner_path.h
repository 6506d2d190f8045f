// RunnerPath: the line the runner's card follows, a polyline through world points, with the
// queries the path follower needs: the point and rotation at a distance along it, the fraction of
// its length at a distance, and the distance of the point on it closest to a given point. Past
// either end a distance is held at the end (Stop) or wrapped round (Loop).
//
//   RunnerPath path({{0, 0, 0}, {0, 0, 40}, {3, 0, 60}});
//   Vector3 at = path.GetPointAtDistance(12.5f, EndOfPathInstruction::Stop);
//   Quaternion facing = path.GetRotationAtDistance(12.5f, EndOfPathInstruction::Stop);  // along the line
#pragma once

#include <vector>

#include "platform/math/quaternion.h"
#include "platform/math/vector3.h"

enum class EndOfPathInstruction { Stop, Loop };

class RunnerPath {
public:
    RunnerPath() = default;
    // Repeated points are dropped; a path of fewer than two distinct points has length 0.
    explicit RunnerPath(std::vector<platform::Vector3> points);

    const std::vector<platform::Vector3>& Points() const { return points_; }
    float Length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }

    platform::Vector3 GetPointAtDistance(float distance, EndOfPathInstruction end) const;
    // Facing along the segment at that distance, world up kept up.
    platform::Quaternion GetRotationAtDistance(float distance, EndOfPathInstruction end) const;
    // The fraction of the length covered at that distance (0 to 1).
    float GetTimeAtDistance(float distance, EndOfPathInstruction end) const;
    float GetClosestDistanceAlongPath(platform::Vector3 point) const;

private:
    float Wrap(float distance, EndOfPathInstruction end) const;
    // The segment holding `distance` (already wrapped) and the fraction along it.
    size_t Segment(float distance, float& along) const;

    std::vector<platform::Vector3> points_;
    std::vector<float> cumulative_;  // distance at each point
};
