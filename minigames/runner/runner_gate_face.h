// RunnerGateFace: how a runner gate shows its operation: the label (the operation's sign and the
// value, "+2", "-1", "x3", "÷2") and which of its two looks it wears (0: a gain, 1: a loss).
#pragma once

#include <cstdint>
#include <string>

#include "minigames/runner/operation_type.h"

namespace RunnerGateFace {

std::string Label(OperationType operation, int32_t value);
// 0 for addition and multiplication, 1 for difference and division.
int32_t MaterialIndex(OperationType operation);

}  // namespace RunnerGateFace
