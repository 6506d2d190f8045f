#pragma once
// AssetRoot: the folder that holds the game's shipped files (data/ with its tables, sprites and
// sounds). Read-only at run time; the player's own files live in the DataFolder instead.
//
//     std::filesystem::path sprites = platform::AssetRoot::Resolve("data/sprites");
//
// Order: SetOverride (tests, tools), then the environment variable CARDGAME_ASSETS, then the
// source tree the program was built from.

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace platform {

class AssetRoot {
public:
    // The root folder (absolute).
    static std::filesystem::path Path();
    // `relative` below the root, e.g. "data/cards".
    static std::filesystem::path Resolve(std::string_view relative);
    // Replaces the root until cleared with an empty path.
    static void SetOverride(std::filesystem::path root);
    // The whole text of a shipped file (any path); NotFound or Io errors name the file.
    [[nodiscard]] static Result<std::string> ReadText(const std::filesystem::path& path);
};

}  // namespace platform
