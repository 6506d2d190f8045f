/*
 * Reads the held pointer into a target offset, eases the current offset towards it, then writes
 * the model's roll and the pivot's position.
 */
#include "minigames/runner/player_movement.h"

#include "minigames/runner/runner_steering.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/time.h"

void PlayerMovement::OnEnable() {
    if (playerModel) _startRotation = playerModel->LocalEulerAngles();
}

void PlayerMovement::MovePlayer() {
    if (platform::Input::GetMouseButton(0)) {
        // On release the last target stays, so the card completes its slide instead of returning
        // to the centre.
        _finalPos = RunnerSteering::Target(platform::Input::MousePosition().x, platform::Screen::Width(), limitX);
    }
    _currentPos = RunnerSteering::Follow(_currentPos, _finalPos, platform::Time::DeltaTime(), sidewaySpeed, limitX);
    if (playerModel) {
        // Built from the start rotation each time, so the roll does not accumulate.
        playerModel->SetLocalEulerAngles(
            {_startRotation.x, _startRotation.y, _startRotation.z + RunnerSteering::Roll(_currentPos, angle)});
    }
    if (playerModelPivot) playerModelPivot->SetLocalPosition({0.0f, _currentPos, 0.0f});
}

void PlayerMovement::RemapReferences(const platform::CloneMap& map) {
    map.Remap(playerModel);
    map.Remap(playerModelPivot);
}
