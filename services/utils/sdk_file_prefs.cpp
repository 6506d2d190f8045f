/*
 * Stores each text value in its own prefixed file, checking the key before any file access.
 */
#include "services/utils/sdk_file_prefs.h"

#include "platform/files.h"
#include "services/utils/sdk_logger.h"

namespace {

std::string FileName(std::string_view key) { return "am_" + std::string(key); }

}  // namespace

bool SdkFilePrefs::IsValidKey(std::string_view key) {
    // The explicit length 3 keeps the NUL in the search set; without it the view would end before
    // that character.
    return !key.empty() && key.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

std::string SdkFilePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    if (!IsValidKey(key)) {
        // Only the first 80 characters are logged, so a huge key cannot flood the log.
        SdkLogger::LogWarning("SdkFilePrefs: refused key '" + std::string(key.substr(0, 80)) + "'");
        return std::string(defaultValue);
    }
    platform::Result<std::string> text = platform::Files::ReadText(FileName(key));
    return text ? std::move(*text) : std::string(defaultValue);
}

bool SdkFilePrefs::SetString(std::string_view key, std::string_view value) {
    if (!IsValidKey(key)) {
        SdkLogger::LogWarning("SdkFilePrefs: refused key '" + std::string(key.substr(0, 80)) + "'");
        return false;
    }
    return platform::Files::WriteText(FileName(key), value).ok();
}
