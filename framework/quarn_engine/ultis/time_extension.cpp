#include "framework/quarn_engine/ultis/time_extension.h"

#include "platform/engine.h"

namespace QuarnEngine::Ultis {

platform::DateTime TimeExtension::UnixTimeStampToDateTime(double unixTimeStamp, const platform::Clock& clock) {
    const platform::DateTime epoch(platform::DateTime::UnixEpochTicks, platform::DateTimeKind::Utc);
    return clock.ToLocal(epoch.AddSeconds(unixTimeStamp));
}

platform::DateTime TimeExtension::UnixTimeStampToDateTime(double unixTimeStamp) {
    return UnixTimeStampToDateTime(unixTimeStamp, platform::Engine::Current().Clock());
}

}  // namespace QuarnEngine::Ultis
