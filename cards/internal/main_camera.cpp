/*
 * Holds the last main camera found in a function-local static, so most of the cost of a scene
 * lookup is spared to callers that ask every frame.
 */
#include "cards/internal/main_camera.h"

#include <cstdint>

#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/time.h"

namespace cards_internal {

platform::Camera* MainCamera() {
    struct Cache {
        const platform::Engine* engine = nullptr;
        std::uint64_t frame = 0;
        platform::Ref<platform::Camera> camera;
    };
    static Cache cache;
    const platform::Engine* engine = platform::Engine::CurrentOrNull();
    const std::uint64_t frame = platform::Time::FrameCount();
    constexpr std::uint64_t kRecheckFrames = 60;
    const bool stale = !cache.camera || !cache.camera->IsActiveAndEnabled() ||
                       !cache.camera->gameObject().CompareTag("MainCamera");
    // A frame count below the cached one means the count started over. A camera found at frame 100
    // is looked up again at frame 160 even if still valid; with none found, each call looks again.
    if (cache.engine != engine || stale || frame < cache.frame || frame >= cache.frame + kRecheckFrames) {
        cache.engine = engine;
        cache.frame = frame;
        cache.camera = platform::Camera::Main();
    }
    return cache.camera.Get();
}

}  // namespace cards_internal
