// Tolm::RotateAsix: spins its object about one of its own axes at a steady speed of game time;
// the same behaviour as Tolm::Rotator under the second name scenes carry.
#pragma once

#include "framework/effects/decor/rotator.h"

namespace Tolm {

class RotateAsix : public Rotator {};

}  // namespace Tolm
