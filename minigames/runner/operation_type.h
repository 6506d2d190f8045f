// OperationType: what a runner gate does to the card that passes it. The values are scene data of
// the track variants.
#pragma once

#include <cstdint>

enum class OperationType : int32_t {
    addition = 0,
    difference = 1,
    multiplication = 2,
    division = 3,
};
