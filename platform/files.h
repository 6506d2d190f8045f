#pragma once
// Files in the player's data folder, named by paths relative to it ("am_user", "cached/x.txt").
//
//   platform::Status saved = platform::Files::WriteText("am_user", "abc");
//   platform::Result<std::string> text = platform::Files::ReadText("am_user");
//   if (!text && text.error().code == platform::ErrorCode::NotFound) { ... }
//
// A path must stay inside the folder: empty paths, absolute paths and paths with a ".."
// component are refused (ErrorCode::InvalidPath) without touching the disk.
// Writes are atomic: the bytes go to a temporary file beside the target, are synced, and the
// temporary file is renamed over the target, so a reader sees the old content or the new,
// never a part. Missing parent folders are created. Every failure comes back as an Error;
// nothing here throws or logs.
// Thread-safe as far as the file system is (two writers of one file: the last rename wins).

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace platform {

class Files {
 public:
  // The absolute path of `relativePath` inside the data folder, or InvalidPath.
  [[nodiscard]] static Result<std::filesystem::path> Resolve(std::string_view relativePath);

  [[nodiscard]] static Result<std::string> ReadText(std::string_view relativePath);
  [[nodiscard]] static Result<std::vector<std::uint8_t>> ReadBytes(std::string_view relativePath);

  // Creates or replaces the file atomically.
  [[nodiscard]] static Status WriteText(std::string_view relativePath, std::string_view text);
  [[nodiscard]] static Status WriteBytes(std::string_view relativePath, std::span<const std::uint8_t> bytes);

  // Whether a regular file exists there (false for an invalid path).
  [[nodiscard]] static bool Exists(std::string_view relativePath);
  // Deletes the file; NotFound when there is none (nothing changes on disk).
  [[nodiscard]] static Status Delete(std::string_view relativePath);
  // Names of the entries of a folder in the data folder ("" for the data folder itself),
  // sorted; NotFound when the folder does not exist. Temporary files of unfinished writes
  // are left out.
  [[nodiscard]] static Result<std::vector<std::string>> List(std::string_view relativeFolder = {});
};

}  // namespace platform
