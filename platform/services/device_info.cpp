/*
 * Answers questions about the machine, with a test override taking precedence over each measured
 * or default value. The overrides are plain globals without a lock, and they last until they are
 * reset.
 */
#include "platform/services/device_info.h"

#include <unistd.h>

#include <cstdlib>
#include <optional>

namespace platform {

namespace {

std::optional<std::int64_t> memoryOverride;
std::optional<double> refreshOverride;
std::optional<std::string> cultureOverride;

const char* LocaleVariable() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty counts as unset, so the search moves on to the next
        // name.
        if (value && *value) return value;
    }
    return "";
}

}  // namespace

std::int64_t DeviceInfo::SystemMemoryMb() {
    if (memoryOverride) return *memoryOverride;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // sysconf gives -1 when it cannot tell; the result is then 0, meaning unknown.
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying, so a 32-bit long cannot overflow: 2097152 pages of 4096 bytes
    // give 8192.
    return static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024);
}

double DeviceInfo::RefreshRateHz() { return refreshOverride.value_or(60.0); }

std::string DeviceInfo::CultureName() {
    if (cultureOverride) return *cultureOverride;
    return CultureFromLocale(LocaleVariable());
}

void DeviceInfo::SetSystemMemoryMb(std::int64_t megabytes) { memoryOverride = megabytes; }
void DeviceInfo::SetRefreshRateHz(double hertz) { refreshOverride = hertz; }
void DeviceInfo::SetCultureName(std::string name) { cultureOverride = std::move(name); }

void DeviceInfo::Reset() {
    memoryOverride.reset();
    refreshOverride.reset();
    cultureOverride.reset();
}

std::string DeviceInfo::CultureFromLocale(const std::string& locale) {
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    // Checked after the suffix is cut, so "C.UTF-8" also gives an empty name.
    if (name.empty() || name == "C" || name == "POSIX") return "";
    for (char& c : name) {
        if (c == '_') c = '-';
    }
    return name;
}

}  // namespace platform
