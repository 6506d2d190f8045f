/*
 * Locates the asset directory and reads files as text. Path takes the override first, then a
 * non-empty CARDGAME_ASSETS environment variable, then the compiled-in CARDGAME_ASSET_ROOT.
 */
#include "platform/asset_root.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#ifndef CARDGAME_ASSET_ROOT
#define CARDGAME_ASSET_ROOT "."
#endif

namespace platform {
namespace {
std::filesystem::path& Override() {
    static std::filesystem::path root;
    return root;
}
}  // namespace

std::filesystem::path AssetRoot::Path() {
    if (!Override().empty()) return Override();
    if (const char* env = std::getenv("CARDGAME_ASSETS"); env != nullptr && *env != '\0') {
        return std::filesystem::absolute(env);
    }
    return std::filesystem::absolute(CARDGAME_ASSET_ROOT);
}

std::filesystem::path AssetRoot::Resolve(std::string_view relative) { return Path() / relative; }

void AssetRoot::SetOverride(std::filesystem::path root) {
    // An empty path stays empty, which clears the override; others are made absolute now, so a
    // later change of working directory doesn't move them.
    Override() = root.empty() ? root : std::filesystem::absolute(root);
}

Result<std::string> AssetRoot::ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return Error{ErrorCode::NotFound, path.string() + ": cannot be opened (" + std::strerror(errno) + ")"};
    }
    std::ostringstream text;
    // An empty file sets failbit on text, not on in, so it yields an empty string rather than an
    // error.
    text << in.rdbuf();
    if (in.bad()) return Error{ErrorCode::Io, path.string() + ": read failed"};
    return text.str();
}

}  // namespace platform
