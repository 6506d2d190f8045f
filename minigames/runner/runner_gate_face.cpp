/*
 * Maps a gate's operation to its label text and to the index of its look.
 */
#include "minigames/runner/runner_gate_face.h"

namespace RunnerGateFace {

std::string Label(OperationType operation, int32_t value) {
    // Covers a stored value outside the enum, which matches no case.
    const char* sign = "+";
    switch (operation) {
        case OperationType::addition: sign = "+"; break;
        case OperationType::difference: sign = "-"; break;
        case OperationType::multiplication: sign = "x"; break;
        // UTF-8 bytes keep the sign independent of the source file's encoding.
        case OperationType::division: sign = "\xC3\xB7"; break;  // ÷
    }
    return sign + std::to_string(value);
}

int32_t MaterialIndex(OperationType operation) {
    return operation == OperationType::addition || operation == OperationType::multiplication ? 0 : 1;
}

}  // namespace RunnerGateFace
