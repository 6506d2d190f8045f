// RunnerSteering: the sideways steering of the runner's card by the held pointer, over plain
// values. The pointer's distance from the screen's centre sets the target offset: full deflection
// (limitX) a quarter of the screen width from the centre; the offset then follows the target at
// sidewaySpeed per second, never beyond limitX either way.
//
//   card.finalPos = RunnerSteering::Target(pointerX, Screen::Width(), limitX);   // while held
//   card.currentPos = RunnerSteering::Follow(card.currentPos, card.finalPos, dt, speed, limitX);
#pragma once

namespace RunnerSteering {

// limitX x clamp(2 (x - W div 2) / (W x 0.5), -1, 1); 0 for a screen without width.
float Target(float pointerX, int screenWidth, float limitX);
// current + (target - current) x dt x sidewaySpeed, clamped to [-limitX, limitX].
float Follow(float current, float target, float deltaTime, float sidewaySpeed, float limitX);
// The model's roll in degrees for an offset: -offset x angle (added to its start roll).
float Roll(float offset, float angle);

}  // namespace RunnerSteering
