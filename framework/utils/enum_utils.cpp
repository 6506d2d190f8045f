#include "framework/utils/enum_utils.h"

#include <optional>

#include "framework/internal/engine_services.h"

namespace Tolm::Utils {

platform::SeededRandom& EnumUtils::SharedRandom() {
    static std::optional<platform::SeededRandom> random;
    if (!random) {
        random.emplace(platform::SeededRandom::FromClock(internal::CurrentClock()));
        // Made from this engine's clock; the next engine makes its own.
        internal::ResetOnEngineShutdown([] { random.reset(); });
    }
    return *random;
}

}  // namespace Tolm::Utils
