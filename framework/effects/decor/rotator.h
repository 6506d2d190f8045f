// Tolm::Rotator: spins its object about one of its own axes at a steady speed of game time.
#pragma once

#include <cstdint>

#include "platform/component.h"

namespace Tolm {

class Rotator : public platform::Component {
public:
    enum class Asix : std::int32_t { X = 0, Y = 1, Z = 2 };

    // Degrees per second.
    float speed = 100.0f;
    // Turn the negative way.
    bool isInvert = true;
    // The object's own axis to turn about.
    Asix asix = Asix::X;

    void Update() override;
};

}  // namespace Tolm
