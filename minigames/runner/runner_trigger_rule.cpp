/*
 * Turns one touched tag into a change of the card's level plus a list of effects for the caller to
 * play. Apply chooses the branch, the card reports what its level change caused, and Gain or Loss
 * turns that report into sounds and a flip. Only the card keeps state between calls; each outcome
 * starts empty.
 */
#include "minigames/runner/runner_trigger_rule.h"

namespace RunnerTriggerRule {

namespace {

void Gain(RunnerCardLevel& card, int32_t levels, RunnerTriggerOutcome& out) {
    const RunnerLevelChange change = card.AddLevel(levels);
    if (change.levelUpSound) out.sounds.emplace_back(RunnerSounds::kLevelUp);
    if (change.rarityChanged) {
        // A rarity change shows the flip in place of the star sound, never both.
        out.flip = true;
    } else {
        out.sounds.emplace_back(RunnerSounds::kReceiveStar);
    }
}

void Loss(RunnerCardLevel& card, int32_t levels, RunnerTriggerOutcome& out) {
    const RunnerLevelChange change = card.DeeLevel(levels);
    if (change.lossSound) out.sounds.emplace_back(RunnerSounds::kBlueFence);
    if (change.rarityChanged) out.flip = true;
}

}  // namespace

RunnerTriggerOutcome Apply(RunnerCardLevel& card, std::string_view tag, OperationType operation, int32_t value) {
    RunnerTriggerOutcome out;
    if (tag == RunnerTags::kSize) {
        const RunnerLevelChange change = card.AddLevel(1);
        if (change.levelUpSound) out.sounds.emplace_back(RunnerSounds::kLevelUp);
        if (change.rarityChanged) {
            out.vfxUp = true;
            out.flip = true;
        } else {
            out.sounds.emplace_back(RunnerSounds::kReceiveStar);
        }
        out.shrinkPickup = true;
    } else if (tag == RunnerTags::kGate) {
        if (operation == OperationType::difference) {
            out.vfxDown = true;
            out.sounds.emplace_back(RunnerSounds::kBlueFence);
            // DeeLevel takes a negative amount, so the gate's positive value is negated: a
            // difference gate of 2 passes -2.
            Loss(card, -value, out);
        } else if (operation == OperationType::addition) {
            out.vfxUp = true;
            Gain(card, value, out);
        }
        out.destroyGate = true;
    } else if (tag == RunnerTags::kSaw || tag == RunnerTags::kObstacle) {
        out.sounds.emplace_back(RunnerSounds::kRedFence);
        // kTrapLoss is already negative, so unlike a gate's value it goes in unchanged.
        Loss(card, kTrapLoss, out);
    }
    if (tag == RunnerTags::kFinish) out.finish = true;
    return out;
}

}  // namespace RunnerTriggerRule
