/*
 * Holds the non-template part of the logger, ending in three writers that forward to the platform
 * log.
 */
#include "framework/custom_debug.h"

#include "platform/log.h"

namespace Tolm {

void CustomDebug::LogException(const std::exception& _exception) {
    if (!isLog) return;
    platform::Log::Exception(_exception);
}

void CustomDebug::PauseEditor() {
    if (!isLog) return;
    WriteInfo("_Log: Pause Editor");
}

// The writers don't test isLog; their callers do so first.
void CustomDebug::WriteInfo(const std::string& line) { platform::Log::Info(line); }
void CustomDebug::WriteWarning(const std::string& line) { platform::Log::Warning(line); }
void CustomDebug::WriteError(const std::string& line) { platform::Log::Error(line); }

}  // namespace Tolm
