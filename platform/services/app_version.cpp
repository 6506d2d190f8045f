/*
 * Keeps one version text per process, built from the default on first use; Set and Reset overwrite
 * it in place.
 */
#include "platform/services/app_version.h"

namespace platform {
namespace {

std::string& Version() {
    static std::string version(AppVersion::kDefault);
    return version;
}

} // namespace

const std::string& AppVersion::Current() { return Version(); }
void AppVersion::Set(std::string_view version) { Version() = std::string(version); }
void AppVersion::Reset() { Version() = std::string(kDefault); }

} // namespace platform
