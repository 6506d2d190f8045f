/*
 * Puts the kit's tag before each message and writes it to the platform log at the level of the
 * method called.
 */
#include "services/utils/sdk_logger.h"

#include <string>
#include <typeinfo>

#include "platform/log.h"
#include "platform/type_name.h"

namespace {

void WriteTagged(platform::LogLevel level, std::string_view message) {
    std::string line;
    line.reserve(SdkLogger::k_Tag.size() + 1 + message.size());
    line.append(SdkLogger::k_Tag).append(" ").append(message);
    platform::Log::Write(level, line);
}

} // namespace

void SdkLogger::Log(std::string_view message) { WriteTagged(platform::LogLevel::Info, message); }

void SdkLogger::LogWarning(std::string_view message) {
    WriteTagged(platform::LogLevel::Warning, message);
}

void SdkLogger::LogError(std::string_view message) { WriteTagged(platform::LogLevel::Error, message); }

void SdkLogger::LogException(const std::exception& exception) {
    // typeid on a reference to a polymorphic class gives the dynamic type, so the line names the
    // derived exception, provided it was not sliced by a catch by value.
    std::string text = platform::FullTypeName(typeid(exception)) + ": " + exception.what();
    WriteTagged(platform::LogLevel::Exception, text);
}
