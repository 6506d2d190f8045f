// QuarnEngine::Timer::DependTime: whether a clock follows the global frame clock or a group.
// Kept for scene data; no field of the timer library reads it.
#pragma once

#include <cstdint>

namespace QuarnEngine::Timer {

enum class DependTime : std::int32_t { Global = 0, Group = 1 };

}  // namespace QuarnEngine::Timer
