// PlayerMovement: the sideways steering of the runner's card by the held pointer, every frame
// whatever the runner's state (RunnerSteering holds the rule). The pivot moves along its local y
// (the track builder turns its parent so that y is the track's side); the model rolls with the
// offset.
#pragma once

#include "platform/component.h"
#include "platform/math/vector3.h"
#include "platform/object.h"
#include "platform/transform.h"

class PlayerMovement : public platform::Component {
public:
    // ---- scene data ----
    float limitX = 0.0f;
    float sidewaySpeed = 0.0f;
    platform::Ref<platform::Transform> playerModel;
    platform::Ref<platform::Transform> playerModelPivot;
    float angle = 10.0f;

    // ---- state ----
    float _finalPos = 0.0f;
    float _currentPos = 0.0f;
    platform::Vector3 _startRotation;

    PlayerMovement() = default;
    PlayerMovement(const PlayerMovement& other) = default;

    void OnEnable() override;
    void Update() override { MovePlayer(); }
    void MovePlayer();

    void RemapReferences(const platform::CloneMap& map) override;
};
