#pragma once
// DataFolderLock: one copy of the game per data folder. Two copies on one folder would each keep
// their own settings in memory and overwrite each other's progress at every commit, so the second
// copy is refused at start instead.
//
//   auto lock = platform::DataFolderLock::Acquire(platform::DataFolder::Path());
//   if (!lock) { std::cerr << lock.error().message << "\n"; return 1; }   // held until exit
//
// The lock is an advisory lock (flock) on "<folder>/.lock", released by the system when the
// process ends however it ends, so a killed copy never leaves the folder locked.

#include <filesystem>
#include <memory>

#include "platform/result.h"

namespace platform {

class DataFolderLock {
 public:
  static constexpr const char* kFileName = ".lock";

  // Locks `folder`, or says why not: another process holds it, or the lock file cannot be made.
  static Result<std::unique_ptr<DataFolderLock>> Acquire(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_;
};

}  // namespace platform
