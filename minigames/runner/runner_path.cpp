/*
 * Stores a polyline with the running distance at each point, so a query by distance becomes a
 * search in that table. Point and rotation queries pass through Wrap and then Segment, while the
 * fraction needs Wrap alone. The two vectors are filled together and must stay equal in length.
 */
#include "minigames/runner/runner_path.h"

#include <algorithm>
#include <cmath>
#include <limits>

RunnerPath::RunnerPath(std::vector<platform::Vector3> points) {
    for (const platform::Vector3& p : points) {
        // Near-equal neighbours would make segments without length, which the division and the
        // normalising below cannot use. Only consecutive repeats go, so a path may return to an
        // earlier point.
        if (!points_.empty() && platform::Vector3::Distance(points_.back(), p) <= 1e-6f) continue;
        cumulative_.push_back(points_.empty() ? 0.0f : cumulative_.back() + platform::Vector3::Distance(points_.back(), p));
        points_.push_back(p);
    }
}

float RunnerPath::Wrap(float distance, EndOfPathInstruction end) const {
    const float length = Length();
    if (length <= 0.0f) return 0.0f;
    if (end == EndOfPathInstruction::Loop) {
        // fmod keeps the sign: on a length of 40, -5 stays -5 and becomes 35, while exactly 40
        // becomes 0.
        const float wrapped = std::fmod(distance, length);
        return wrapped < 0.0f ? wrapped + length : wrapped;
    }
    return std::clamp(distance, 0.0f, length);
}

size_t RunnerPath::Segment(float distance, float& along) const {
    along = 0.0f;
    if (points_.size() < 2) return 0;
    // Finds the first point beyond the distance; the segment starts one before it. With points at
    // 0, 40 and 60, distance 40 gives segment 1 at fraction 0. Distance 60 gives index 2, which is
    // held to segment 1 at fraction 1.
    const auto upper = std::upper_bound(cumulative_.begin(), cumulative_.end(), distance);
    size_t i = upper == cumulative_.begin() ? 0 : static_cast<size_t>(upper - cumulative_.begin()) - 1;
    i = std::min(i, points_.size() - 2);
    const float span = cumulative_[i + 1] - cumulative_[i];
    along = span > 0.0f ? std::clamp((distance - cumulative_[i]) / span, 0.0f, 1.0f) : 0.0f;
    return i;
}

platform::Vector3 RunnerPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    if (points_.empty()) return platform::Vector3::zero;
    if (points_.size() == 1) return points_.front();
    float along = 0.0f;
    const size_t i = Segment(Wrap(distance, end), along);
    return platform::Vector3::LerpUnclamped(points_[i], points_[i + 1], along);
}

platform::Quaternion RunnerPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
    if (points_.size() < 2) return platform::Quaternion::identity;
    float along = 0.0f;
    const size_t i = Segment(Wrap(distance, end), along);
    return platform::Quaternion::LookRotation(platform::Vector3::Normalize(points_[i + 1] - points_[i]));
}

float RunnerPath::GetTimeAtDistance(float distance, EndOfPathInstruction end) const {
    const float length = Length();
    return length > 0.0f ? Wrap(distance, end) / length : 0.0f;
}

float RunnerPath::GetClosestDistanceAlongPath(platform::Vector3 point) const {
    float best = 0.0f;
    float bestSq = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        const platform::Vector3 a = points_[i];
        const platform::Vector3 ab = points_[i + 1] - a;
        // Projects the point onto the segment's line and holds the result between the segment's
        // ends.
        const float t = std::clamp(platform::Vector3::Dot(point - a, ab) / ab.sqrMagnitude(), 0.0f, 1.0f);
        const float sq = (a + ab * t - point).sqrMagnitude();
        // On a tie the earlier segment wins.
        if (sq < bestSq) {
            bestSq = sq;
            best = cumulative_[i] + (cumulative_[i + 1] - cumulative_[i]) * t;
        }
    }
    return best;
}
