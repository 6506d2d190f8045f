#include "platform/input/input.h"

#include <limits>

#include "platform/engine.h"
#include "platform/internal/engine_service.h"

namespace platform {
namespace {

struct EngineInput {
    explicit EngineInput(Engine& engine) {
        // Last of the frame: everything that reads this frame's edges has run.
        engine.AddFrameHook(FramePhase::EndOfFrame, std::numeric_limits<int>::max(),
                            [this] { state.EndFrame(); });
    }
    InputState state;
};

}  // namespace

InputState& Input::State() { return internal::EngineService<EngineInput>::Current().state; }

}  // namespace platform
