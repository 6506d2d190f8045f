// RunnerTrackLayout: what stands along each of the runner's six tracks: star pick-ups, gates (in
// pairs across the track, or alone), saws and obstacles, by their distance from the start and
// their side offset. Tracks 1 and 2 are the ones of the first two runner levels: gentle, more
// gains than losses; 3 to 6 mix in saws, obstacles and loss gates.
#pragma once

#include <cstdint>
#include <vector>

#include "minigames/runner/operation_type.h"

struct RunnerTrackItem {
    enum class Kind { Star, Gate, Saw, Obstacle };
    Kind kind = Kind::Star;
    float z = 0.0f;  // distance from the start
    float x = 0.0f;  // side offset (a saw shuttles across the whole track)
    OperationType operation = OperationType::addition;
    int32_t value = 0;
};

namespace RunnerTrackLayout {

inline constexpr int32_t kTracks = 6;
inline constexpr float kFinishZ = 62.0f;
inline constexpr float kTrackWidth = 5.0f;
inline constexpr float kLimitX = 1.8f;

// The items of track `track` (1 to 6; another number gives track 1's).
std::vector<RunnerTrackItem> Items(int32_t track);

}  // namespace RunnerTrackLayout
