// Needle: the spin wheel's pointer. Each new peg that passes it kicks it up towards _upAngle and
// it falls back to _downAngle. The wheel reports the pegs (OnPegContact with the peg's number); a
// peg reported twice in a row is one contact. Runs after the frame's other updates.
#pragma once

#include <optional>

#include "platform/component.h"

class Needle : public platform::Component {
public:
    float _upAngle = 45.0f;
    float _downAngle = 0.0f;
    bool _rotationStarted = false;
    bool _returnStarted = false;

    // Starts a kick (for scene bindings).
    void _StartRotation();
    // Starts the fall back (for scene bindings).
    void _Return();
    // A peg touched the needle: a different peg than the last one starts a kick.
    void OnPegContact(int peg);

    // One frame of the needle from `angle` (degrees): the new angle, and the flags updated.
    struct Motion {
        float angle = 0.0f;
        bool rotating = false;
        bool returning = false;
    };
    static Motion Step(Motion now, float deltaTime, float upAngle, float downAngle);

    void LateUpdate() override;

private:
    std::optional<int> _lastCollider;
};
