#pragma once
// A fresh, empty temporary data folder for one test: it becomes the DataFolder override while
// the object lives; the folder and its contents are removed afterwards and the earlier
// override is restored.
//
//   platform::ScopedDataFolder folder;
//   auto store = platform::SqliteSettingsStore::OpenInDataFolder();   // inside folder.Path()

#include <filesystem>

namespace platform {

class ScopedDataFolder {
 public:
  ScopedDataFolder();
  ~ScopedDataFolder();
  ScopedDataFolder(const ScopedDataFolder&) = delete;
  ScopedDataFolder& operator=(const ScopedDataFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace platform
