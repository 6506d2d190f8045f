/*
 * Keeps one package name per process in a function-local static; a reference from PackageName sees
 * later changes to it.
 */
#include "platform/services/app_identity.h"

namespace platform {
namespace {

std::string& Name() {
    static std::string name(AppIdentity::kDefault);
    return name;
}

} // namespace

const std::string& AppIdentity::PackageName() { return Name(); }
void AppIdentity::SetPackageName(std::string_view packageName) { Name() = std::string(packageName); }
void AppIdentity::Reset() { Name() = std::string(kDefault); }

} // namespace platform
