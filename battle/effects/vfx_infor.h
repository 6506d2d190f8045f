// VFXInfor: one fixed battle effect (buff, debuff, heal, show-up): its particle effect template
// (an asset address; empty means none) and the local pose it takes under the card.
#pragma once

#include <string>

#include "platform/math/vector3.h"

struct VFXInfor {
    std::string Vfx;                        // template address of the particle effect
    platform::Vector3 Position;             // local position
    platform::Vector3 AngleRotation;        // local Euler angles, degrees
    platform::Vector3 Scale{1.0f, 1.0f, 1.0f};  // local scale
};
