/*
 * Lists what stands on each track as plain data, building a fresh vector on each call and keeping
 * no state. Items picks a track by number and fills the list through small helpers, which set the
 * kind, the place and, for gates, the operation. Each track is written in order of distance, and
 * its last item stands short of kFinishZ: the furthest is track 3's last star, at 56 against 62.
 */
#include "minigames/runner/runner_track_layout.h"

namespace RunnerTrackLayout {

namespace {

using Kind = RunnerTrackItem::Kind;
constexpr float kLeft = -1.25f;
constexpr float kRight = 1.25f;

// The operation and value only fill the struct here, as for saws and obstacles;
// RunnerTriggerRule::Apply reads them for gates alone.
RunnerTrackItem Star(float z, float x) { return {Kind::Star, z, x, OperationType::addition, 0}; }
RunnerTrackItem Gate(float z, float x, OperationType op, int32_t value) { return {Kind::Gate, z, x, op, value}; }
RunnerTrackItem Saw(float z) { return {Kind::Saw, z, 0.0f, OperationType::addition, 0}; }
RunnerTrackItem Block(float z, float x) { return {Kind::Obstacle, z, x, OperationType::addition, 0}; }

// Three stars in a line at z, z + 1.5, z + 3.
void Stars(std::vector<RunnerTrackItem>& out, float z, float x) {
    // Stars(out, 8, x) gives 8, 9.5 and 11, so a row takes up 3 units of track; leave that much
    // room before the next item.
    for (int i = 0; i < 3; ++i) out.push_back(Star(z + 1.5f * static_cast<float>(i), x));
}

// A pair of gates across the track.
void Gates(std::vector<RunnerTrackItem>& out, float z, OperationType left, int32_t leftValue, OperationType right,
           int32_t rightValue) {
    // Both gates share one z, so they stand side by side. Values are written as positive amounts
    // even for a loss, since the operation carries the direction.
    out.push_back(Gate(z, kLeft, left, leftValue));
    out.push_back(Gate(z, kRight, right, rightValue));
}

}  // namespace

std::vector<RunnerTrackItem> Items(int32_t track) {
    using Op = OperationType;
    std::vector<RunnerTrackItem> out;
    switch (track) {
        case 2:
            Stars(out, 8, kRight);
            Gates(out, 16, Op::difference, 1, Op::addition, 2);
            Stars(out, 23, kLeft);
            out.push_back(Block(30, kRight));
            Gates(out, 37, Op::addition, 3, Op::multiplication, 2);
            Stars(out, 44, 0.0f);
            Gates(out, 52, Op::addition, 1, Op::difference, 2);
            break;
        case 3:
            Stars(out, 8, 0.0f);
            out.push_back(Saw(17));
            Gates(out, 25, Op::addition, 2, Op::difference, 2);
            Stars(out, 32, kRight);
            out.push_back(Block(40, kLeft));
            Gates(out, 47, Op::division, 2, Op::addition, 3);
            Stars(out, 53, kLeft);
            break;
        case 4:
            Gates(out, 9, Op::addition, 1, Op::addition, 2);
            Stars(out, 15, kLeft);
            out.push_back(Saw(23));
            Stars(out, 29, kRight);
            out.push_back(Block(37, 0.0f));
            Gates(out, 44, Op::difference, 3, Op::addition, 2);
            out.push_back(Saw(52));
            break;
        case 5:
            Stars(out, 8, kLeft);
            Gates(out, 16, Op::multiplication, 3, Op::addition, 2);
            out.push_back(Block(23, kLeft));
            // Same z as the block before it, so the two stand on opposite sides at once.
            out.push_back(Block(23, kRight));
            Stars(out, 29, 0.0f);
            out.push_back(Saw(37));
            Gates(out, 45, Op::addition, 4, Op::difference, 1);
            Stars(out, 51, kRight);
            break;
        case 6:
            out.push_back(Saw(10));
            Stars(out, 16, kRight);
            Gates(out, 24, Op::difference, 2, Op::addition, 3);
            Stars(out, 31, kLeft);
            out.push_back(Saw(39));
            out.push_back(Block(46, kRight));
            Gates(out, 53, Op::addition, 2, Op::division, 3);
            break;
        // Track 1 has no case of its own: it lands here along with any number outside 2 to 6, so
        // the list is never empty.
        default:
            Stars(out, 8, 0.0f);
            Gates(out, 16, Op::addition, 2, Op::difference, 1);
            Stars(out, 23, kLeft);
            Stars(out, 31, kRight);
            Gates(out, 39, Op::multiplication, 2, Op::addition, 1);
            Stars(out, 46, 0.0f);
            out.push_back(Block(53, kLeft));
            break;
    }
    return out;
}

}  // namespace RunnerTrackLayout
